/*
 * Pages the recorder page's brochure with swipes and taps, then follows its links in each
 * language. Each round opens the page, taps bt_ncl1 and reads the outcome from frames, shown
 * buttons or opened addresses. The brochure works without the popup lock and must stop taking
 * swipes once closed or left.
 */
#include "popups/popup_test.h"

namespace corvane {
namespace {

using enum Langue;
using Brochure = PopupTest;

TEST_F(Brochure, TurnsOnePageForEachSwipeOrTapAndStopsAtItsEnds)
{
    const auto expectPage = [this](int page) {
        // Page numbers equal frame numbers, read after three ticks. The back button must be gone
        // on page 1 and the forward button on page 4.
        app.tick(3);
        EXPECT_EQ(app.frame("clip_ncl_589/clip_ncl_en_590"), page);
        EXPECT_EQ(app.isShown("clip_ncl_589/bt_prev"), page > 1);
        EXPECT_EQ(app.isShown("clip_ncl_589/bt_next"), page < 4);
    };
    openPage("rec6");
    for (int opening = 0; opening < 2; ++opening) {
        app.tap("bt_ncl1");
        EXPECT_EQ(lock(), 0);
        app.swipe(Event::SwipeRight);
        expectPage(1);
        // The second 4 is a swipe on the last page, which must change nothing.
        for (const int page : {2, 3, 4, 4}) {
            app.swipe(Event::SwipeLeft);
            expectPage(page);
        }
        for (const int page : {3, 2, 1}) {
            app.tap("clip_ncl_589/bt_prev");
            expectPage(page);
        }
        app.swipe(Event::SwipeLeft);
        app.tap("clip_ncl_589/bt_next");
        expectPage(3);
        app.swipe(Event::SwipeRight);
        expectPage(2);

        app.tap("bt_ncl_close");
        EXPECT_FALSE(app.stage().swipe(Event::SwipeLeft));
    }

    // Going home with the brochure still open must also end its hold on swipes.
    app.tap("bt_ncl1");
    app.goHome();
    EXPECT_FALSE(app.stage().swipe(Event::SwipeLeft));
}

TEST_F(Brochure, LinksOpenTheAddressesOfItsLanguage)
{
    const std::vector<std::tuple<Langue, QString, QString, QString>> cases{
        {UkEnglish, "clip_ncl_en_590", "/pdfs/cctv/English-", "/uk"},
        {UsEnglish, "clip_ncl_en_590", "/pdfs/cctv/us/English_us_", "/"},
        {Spanish, "clip_ncl_es2_1019", "/pdfs/cctv/es/Spanish-", "/"},
        {French, "clip_ncl_fr2_722", "/pdfs/cctv/fr/French-", "/"},
        {Italian, "clip_ncl_it2_921", "/pdfs/cctv/it/Italian-", "/it"},
        {Dutch, "clip_ncl_nl2_823", "/pdfs/cctv/nl/Dutch-", "/nl"},
    };
    for (const auto& [langue, className, prefix, site] : cases) {
        openPage("rec6", langue);
        app.tap("bt_ncl1");
        // Two steps forward reach page 3, where the links are tapped.
        app.tap(className + "/bt_next");
        app.tap(className + "/bt_next");
        expectOpens("button_brochure_ncl", document(prefix + "ncl-brochure.pdf"));
        expectOpens("bt_ncl_access", document(prefix + "ncl-access.pdf"));
        expectOpens("bt_ncl_video", document(prefix + "ncl-video.pdf"));
        expectOpens("bt_ncl_orbis", document(prefix + "ncl-intrusion.pdf"));
        expectOpens("bt_nclweb", QString("http://") + hosts::cloudService + site);
    }
}

} // namespace
} // namespace corvane
