/*
 * Gives the popup tests one fixture that opens pages in a language, changes tabs by position,
 * reads the lock and overlays, and checks opened addresses.
 */
#pragma once

#include "testing.h"

#include "catalogue/hosts.h"

namespace corvane {

class PopupTest : public AppTest {
protected:
    void openPage(const QString& entryKey, Langue langue = Langue::UsEnglish)
    {
        app.chooseLanguage(langue);
        app.openPage(entryKey);
    }

    // The names of the tab buttons differ from page to page.
    void showTab(int tab) { app.tapAt(app.page().toStage().map(QPointF(24 + 145 * tab - 72, 118))); }

    int lock() const { return app.state().clip_lock; }

    // The two overlays must agree. EXPECT_EQ is used because a fatal assertion cannot stand in a
    // function that returns a value.
    bool overlaysShown() const
    {
        EXPECT_EQ(app.isShown("clp_onvif"), app.isShown("clp_onvif_logos"));
        return app.isShown("clp_onvif");
    }

    void expectOpens(const QString& button, const QString& address)
    {
        app.tap(button);
        EXPECT_THAT(app.takeOpened(), ElementsAre(address)) << button;
    }

    static QString document(const QString& path, const QString& scheme = "http")
    {
        return scheme + "://" + hosts::documentServer + path;
    }
};

} // namespace corvane
