#pragma once

#include "about/about_table.h"
#include "about/version_file.h"
#include "look/sheet.h"
#include "state/shared_state.h"

namespace corvane {

// The About button of one language's intro, with the About page, the update page and the version check.
class AboutClip final : public Clip {
public:
    AboutClip(SharedState& state, Block block);

    // English serves UK and US, whose regional sites differ.
    void followLanguage();

private:
    static constexpr int idleFrame = 1;
    static constexpr int aboutFrame = 10;
    static constexpr int updateFrame = 11;

    // Layout
    void layOut();
    Sheet& addPage(const QString& titleKey);
    void addCornerButton();
    void layOutAboutPage();
    void layOutLinks(Sheet& page);
    void layOutUpdatePage();
    void fitUpdatePage();
    QString word(const QString& key) const;

    // Scripts
    void frame1();
    void frame10();
    void frame11();
    void enterPage();
    void wireCornerButton(const QString& handlerName, int closedFrame);
    void showRegionalAddress();
    void wireLinks();
    void about_win();
    void Download_new();

    // The version check
    void startCheck();
    void xmlLoaded(int request, const QByteArray& body);
    bool offersUpdate() const;

    SharedState& m_state;
    Block m_block;
    const AboutVariant& m_variant;

    Ref<Button> btn_about;
    Ref<Button> btn_about_close;
    // The pressed About button in the top bar, on both pages.
    Ref<Button> btn_about_close2;
    Ref<Button> btn_about_close3;
    Ref<Button> btn_terms;
    Ref<Button> btn_privacy;
    Ref<Button> btn_corvane;
    Ref<Button> btn_web;
    Ref<Button> btn_download_new;
    Ref<Text> txt_instal;
    Ref<Text> txt_current;
    Ref<Text> txt_nouveau;
    Ref<Text> txt_url_web;
    // The page of the current frame.
    Ref<Sheet> m_page;
    Ref<Node> m_newsBox;
    Ref<Node> m_newsHeading;
    Ref<Node> m_updateFoot;
    Clip* clp_update = nullptr;

    bool isWindows = false;
    VersionFile verXML;
    int m_latestRequest = 0;
};

} // namespace corvane
