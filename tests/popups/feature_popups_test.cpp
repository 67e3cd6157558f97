/*
 * Opens the feature demonstrations of the camera pages and checks what they do to shared state:
 * the popup lock, the overlays and the frame of their own clip. Frame 1 is closed, and a tap on
 * the page's button leads to frame 2, from where some clips animate to a later frame. While the
 * lock is held no other demonstration opens. Closing normally frees it, but leaving the page does
 * not, so the next closed popup to appear has to. Further tests cover the layout of the sheets,
 * their links and the analytics tabs.
 */
#include "popups/popup_test.h"

#include "harness/audit.h"
#include "popups/features/demo_sheet.h"
#include "scene/text.h"
#include "scene/tree.h"

namespace corvane {
namespace {

using enum Langue;
using FeaturePopups = PopupTest;

// The table pairs an entry and a language with the class expected there, because one button leads
// to different classes by camera and by language.
TEST_F(FeaturePopups, EachClassTakesTheLockAndLeavesTheOverlaysByItsForm)
{
    struct Case {
        const char* entry;
        Langue langue;
        const char* button;
        const char* className;
        // The frame at which the clip comes to rest after opening: 2 for a still sheet, a later
        // one for an animation. It can differ between languages, as for bt_aio on cam38, which
        // rests at 2 in UsEnglish and at 40 in French.
        int openFrame;
        // Whether the overlays return on closing. False marks the forms that leave them hidden.
        bool overlaysAfter;
        // Applies to the rows that name no close button of their own.
        const char* close = "bt_fermer";
    };
    const std::vector<Case> cases{
        {"cam2", UsEnglish, "bt_wdr", "clip_wdr_268", 2, true, "bt_wdr_close"},
        {"cam2", Dutch, "bt_wdr", "clip_wdr_nl_784", 2, true, "bt_wdr_close"},
        {"cam21", Dutch, "bt_wdr", "clip_wdr_pvx_465", 2, false, "bt_wdr_close"},
        {"cam4", French, "bt_3dnr", "clip_noise_274", 2, true, "bt_noise_close"},
        {"cam4", Italian, "bt_3dnr", "clip_noise_it_844", 2, true, "bt_noise_close"},
        {"cam30", Italian, "bt_3dnr", "clip_noise_pvx_466", 2, false, "bt_noise_close"},
        {"cam14", Spanish, "bt_360", "clip_360_409", 2, true, "bt_360_close"},
        {"cam14", French, "bt_360", "clip_360_fr_667", 2, true, "bt_360_close"},
        {"cam37", French, "bt_360", "clip_360_PVX_534", 2, false, "bt_360_close"},
        {"cam2", UkEnglish, "bt_poe", "clip_3poe_320", 2, true},
        {"cam3", Spanish, "bt_poe", "clip_3poe_es_950", 2, true},
        {"cam5", French, "bt_poe", "clip_3poe_fr_641", 2, true},
        {"cam7", Italian, "bt_poe", "clip_3poe_it_853", 2, true},
        {"cam2", Dutch, "bt_poe", "clip_3poe_nl_755", 2, true},
        {"cam26", UsEnglish, "bt_h265", "clip_h265_381", 2, true},
        {"cam42", Spanish, "bt_h265", "clip_h265_es_971", 2, true},
        {"cam42", Dutch, "bt_ndaa", "clip_ndaa_551", 2, true, "bt_noise_close"},
        {"cam6", Italian, "bt_peoplec", "clp_peoplec_en_356", 2, true},
        {"cam27", French, "bt_pano", "clp_pano", 2, true},
        {"cam1", UsEnglish, "bt_analytics", "clip_analytics_en_280", 2, true, "bt_ana_close"},
        {"cam1", Spanish, "bt_analytics", "clip_analytics_es_943", 2, true, "bt_ana_close"},
        {"cam1", UsEnglish, "bt_screens", "clip_screen_size2mp_278", 16, true},
        {"cam5", UsEnglish, "bt_screens", "clip_screen_size4mp_351", 21, true},
        {"cam42", UsEnglish, "bt_screens", "clip_screen_size5mp_460", 23, true},
        {"cam2", UsEnglish, "bt_screens", "clip_screen_size8mp_335", 26, true},
        {"cam14", UsEnglish, "bt_screens", "clip_screen_size12mp_318", 29, true},
        {"cam30", French, "bt_screens", "clip_screen_size2mp_pvx_513", 16, false},
        {"cam22", French, "bt_screens", "clip_screen_size4mp_pvx_475", 21, false},
        {"cam21", French, "bt_screens", "clip_screen_size8mp_pvx_467", 26, false},
        {"cam21", Italian, "bt_aio", "clip_aio_468", 40, false},
        {"cam21", Spanish, "bt_aio", "clip_aio_es_979", 40, false},
        {"cam29", French, "bt_aio", "clip_aio_fr_678", 40, false},
        {"cam38", UsEnglish, "bt_aio", "clip_aio_soft_537", 2, false},
        {"cam38", French, "bt_aio", "clip_aio_soft_fr_699", 40, false},
    };
    for (const Case& each : cases) {
        // The expectations below carry no message, so the trace tells which row failed.
        SCOPED_TRACE(each.className);
        openPage(each.entry, each.langue);
        app.tap(each.button);
        // Read before time runs on, so an animated clip is caught on its first open frame. After
        // settle() it must have reached its last.
        EXPECT_EQ(app.frame(each.className), 2);
        app.settle();
        EXPECT_EQ(app.frame(each.className), each.openFrame);
        EXPECT_EQ(lock(), 1);
        EXPECT_FALSE(overlaysShown());

        app.tap(each.close);
        app.settle();
        EXPECT_EQ(app.frame(each.className), 1);
        EXPECT_EQ(lock(), 0);
        EXPECT_EQ(overlaysShown(), each.overlaysAfter);
    }
}

TEST_F(FeaturePopups, AnalogPagesKeepTheOverlaysHidden)
{
    for (const Langue langue : {UsEnglish, French, Dutch, Italian, Spanish}) {
        for (const Entry& camera : entries()) {
            // Only this family is checked, but in its entirety, so a newly added camera is covered
            // without a change here.
            if (camera.family != Family::Pvx)
                continue;
            openPage(camera.key, langue);
            EXPECT_FALSE(overlaysShown()) << camera.key << ' ' << app.root().currentLabel();
            // Not every such page has this button. Where it exists, closing its popup must not
            // bring the overlays back.
            if (app.isShown("bt_aio")) {
                app.tap("bt_aio");
                app.tap("bt_fermer");
                EXPECT_FALSE(overlaysShown()) << app.root().currentLabel();
            }
        }
    }
}

TEST_F(FeaturePopups, LeaveTheDocumentButtonsFree)
{
    openPage("cam16");
    for (const char* demo : {"bt_wdr", "bt_screens", "bt_analytics"}) {
        // The popup of the round before is never closed. Going to tab 3 removes it with its lock
        // still held, and coming back to tab 1 frees the lock; without this detour the next
        // demonstration would not open.
        showTab(3);
        showTab(1);
        app.tap(demo);
        // Both document buttons are tapped while the demonstration is open, so the lock must not
        // block them.
        expectOpens("bt_certif_ex", document("/pdfs/cctv/certificat_ex.pdf"));
        app.tap("bt_qr_mc_voni");
        // Only the number of opened addresses matters here, not which one it is.
        EXPECT_EQ(app.takeOpened().size(), 1) << demo;
    }
}

TEST_F(FeaturePopups, AnExplanationKeepsTheGapUnderThePicturesAndTheSheetsMarginAndSharesItsLinksMiddle)
{
    // The sheet ends at 626, and its sides are 20 from the words. Every demonstration ends at 550, in every
    // language: three closed-up lines stand 8 under it and 20 above the sheet's edge, from 558 to 606, and
    // fewer share their middle at 582, as the link does.
    const struct {
        const char* entry;
        Langue langue;
        const char* demo;
        const char* close;
        // Two lines take 18 each, (600 - 564) / 2, and three closed-up lines take 16 each, (606 -
        // 558) / 3. Three lines at 18 would run from 555 to 609 around the same middle, too near
        // both the canvas and the sheet's edge.
        qsizetype lines;
        double top;
        double bottom;
    } cases[]{
        {"cam1", UkEnglish, "bt_wdr", "bt_wdr_close", 3, 558, 606},
        {"cam1", Spanish, "bt_wdr", "bt_wdr_close", 2, 564, 600},
        {"cam1", Dutch, "bt_3dnr", "bt_noise_close", 3, 558, 606},
        {"cam2", French, "bt_h265", "bt_fermer", 3, 558, 606},
        {"cam14", UkEnglish, "bt_360", "bt_360_close", 3, 558, 606},
        {"cam42", UkEnglish, "bt_ndaa", "bt_noise_close", 3, 558, 606},
        {"cam2", Italian, "bt_poe", "bt_fermer", 3, 558, 606},
        {"cam6", Dutch, "bt_peoplec", "bt_fermer", 3, 558, 606},
        {"cam1", UkEnglish, "bt_screens", "bt_fermer", 2, 564, 600},
        {"cam21", French, "bt_aio", "bt_fermer", 2, 564, 600},
        {"cam15", Italian, "bt_images", "bt_close", 2, 564, 600},
        {"cam27", Dutch, "bt_pano", "bt_fermer", 2, 564, 600},
    };
    for (const auto& each : cases) {
        openPage(each.entry, each.langue);
        showTab(1);
        app.tap(each.demo);
        // Animated demonstrations are measured at rest, when their last pictures and words are in
        // place.
        app.settle();
        const Node& close = app.node(each.close);
        const Text* explanation = nullptr;
        Node* canvas = nullptr;
        const Node* link = nullptr;
        // The parts are told apart by type among the siblings of the close button: a Text is the
        // explanation, a Clip the canvas, and any target other than the close button the link. The
        // last of each kind wins, so the explanation must come after any other Text in the sheet.
        for (const auto& child : close.parent()->children()) {
            if (const auto* text = dynamic_cast<const Text*>(child.get()))
                explanation = text;
            else if (child->kind() == NodeKind::Clip)
                canvas = child.get();
            else if (child->isTarget() && child.get() != &close)
                link = child.get();
        }
        const std::string demo =
            QString("%1 in %2").arg(each.demo, languageCode(blockOf(each.langue))).toStdString();
        // Stops the test here, because both pointers are dereferenced below. A missing link is no
        // failure, as not every sheet has one.
        ASSERT_TRUE(explanation && canvas) << demo;
        // Uses the box of the lines, mapped to the stage, because the text node itself may be
        // larger than its words.
        const QRectF lines = explanation->toStage().mapRect(explanation->linesBox());
        EXPECT_EQ(explanation->lines().size(), each.lines) << demo;
        EXPECT_EQ(explanation->drawnSize(), 14) << demo;
        EXPECT_EQ(canvas->stageBox().bottom(), 550) << demo;
        // Hidden nodes may lie outside the canvas; a shown one may not.
        forEachNode(*canvas, [&](const Node& node) {
            EXPECT_TRUE(!node.isShown() || canvas->stageBox().contains(node.stageBox()))
                << demo << ": " << pathOf(node).toStdString() << " leaves the canvas";
        });
        EXPECT_EQ(lines.top(), each.top) << demo;
        EXPECT_EQ(lines.bottom(), each.bottom) << demo;
        if (link) {
            EXPECT_EQ(link->stageBox().center().y(), 582) << demo;
        }
        EXPECT_THAT(app.audit(), IsEmpty()) << demo;
        app.tap(each.close);
    }

    // No explanation of the catalogue takes a single line; one would stand on the same middle.
    auto& sheet = app.page().add<DemoSheet>("Title", "bt_fermer");
    sheet.addCanvas();
    // The link is added before the explanation, because the explanation is then fetched as the
    // last child.
    const Node& link = sheet.addLink("link", "Link");
    sheet.addExplanation("A single line.");
    // The cast to a reference throws if the last child is not a Text, so a change in the order of
    // the sheet's parts shows at once.
    const auto& explanation = dynamic_cast<const Text&>(*sheet.children().back());
    const QRectF lines = explanation.toStage().mapRect(explanation.linesBox());
    // One line of 18 around the middle at 582 runs from 573 to 591.
    EXPECT_EQ(lines.top(), 573);
    EXPECT_EQ(lines.bottom(), 591);
    EXPECT_EQ(link.stageBox().center().y(), 582);
}

TEST_F(FeaturePopups, OnlyOneOpensAtATime)
{
    openPage("cam2");
    app.tap("bt_wdr");
    // The sheet covers the other buttons; the lock must hold without its help.
    app.node("clp_wdr").setVisible(false);
    app.tap("bt_3dnr");
    EXPECT_EQ(app.frame("clp_3dnr"), 1);

    // The sheet has to be visible again for its close button to be tapped. The same tap on bt_3dnr
    // then opens the other popup, which shows that the lock alone had held it back.
    app.node("clp_wdr").setVisible(true);
    app.tap("bt_wdr_close");
    app.tap("bt_3dnr");
    EXPECT_EQ(app.frame("clp_3dnr"), 2);
}

// Follows a popup that is left open. Its lock outlives its clip and is freed only when a closed
// popup next appears.
TEST_F(FeaturePopups, ALockLeftBehindIsFreedByTheNextClosedPopup)
{
    openPage("cam2", French);
    app.tap("bt_wdr");
    showTab(2);
    // Tab 2 keeps the clip alive and open, so nothing is left behind yet.
    EXPECT_EQ(app.frame("clp_wdr"), 2);

    showTab(3);
    // Tab 3 removes the clip, but the lock stays at 1 and the overlays stay hidden.
    EXPECT_EQ(app.find("clp_wdr"), nullptr);
    EXPECT_EQ(lock(), 1);
    EXPECT_FALSE(overlaysShown());
    // Back on tab 1 the popup is there again in its closed state, which frees the lock and shows
    // the overlays.
    showTab(1);
    EXPECT_EQ(lock(), 0);
    EXPECT_TRUE(overlaysShown());

    app.tap("bt_wdr");
    // The same must hold across pages: home keeps the lock, and opening another camera frees it.
    app.goHome();
    EXPECT_EQ(lock(), 1);
    app.openPage("cam4");
    EXPECT_EQ(lock(), 0);
}

TEST_F(FeaturePopups, AnAnimationClosesInMidRunAndStartsAgain)
{
    openPage("cam7");
    app.tap("bt_screens");
    // The clip opens at frame 2, and 2 + 14 = 16 is the frame where the size2mp classes in the
    // table above rest. This one is still under way to larger sizes.
    app.tick(14);
    // The texts hold no-break spaces, so the expected string needs them too; plain spaces would
    // not match.
    EXPECT_THAT(app.texts("clip_screen"), Contains("1920\u00a0×\u00a01080\u00a0pixels"));
    app.tap("bt_fermer");
    EXPECT_EQ(lock(), 0);

    app.tap("bt_screens");
    // A second opening begins again at frame 2, not at the frame where the first was closed.
    EXPECT_EQ(app.frame("clip_screen"), 2);
    app.settle();
    EXPECT_THAT(app.texts("clip_screen"), Contains("4000\u00a0×\u00a03000\u00a0pixels"));
}

TEST_F(FeaturePopups, TheResolutionsEndOnThatOfTheCamerasImager)
{
    for (const auto& [camera, pixels] : {std::pair{"cam19", "2304\u00a0×\u00a01296\u00a0pixels"},
                                         {"cam27", "1920\u00a0×\u00a01080\u00a0pixels"}}) {
        openPage(camera);
        app.tap("bt_screens");
        app.settle();
        EXPECT_THAT(app.texts(""), Contains(pixels));
    }
}

// The same close button acts in two steps: from a view it returns to the choice at frame 2 and
// keeps the lock, and from the choice it closes the popup and frees the lock.
TEST_F(FeaturePopups, PtzViewsLeadBackToTheChoiceUnderTheLock)
{
    openPage("cam15");
    app.tap("bt_images");
    // The views are visited out of order, each from the choice, so a frame that merely moved on by
    // one would not pass.
    for (const auto& [button, frame] : {std::pair{"bt_tele2", 4}, {"bt_tele3", 5}, {"bt_tele1", 3}}) {
        app.tap(button);
        app.settle();
        EXPECT_EQ(app.frame("clip_imageptz_421"), frame);
        app.tap("clp_images/bt_close");
        EXPECT_EQ(app.frame("clp_images"), 2);
        EXPECT_EQ(lock(), 1);
    }
    app.tap("clp_images/bt_close");
    EXPECT_EQ(app.frame("clp_images"), 1);
    EXPECT_EQ(lock(), 0);
}

TEST_F(FeaturePopups, LinksOpenTheirAddressAndLeaveThePopupOpen)
{
    const std::vector<std::tuple<QString, Langue, QString, QString, QString>> cases{
        {"cam2", Dutch, "bt_wdr", "bt_video_wdr", document("/video/altavo_wdr.mp4")},
        {"cam21", French, "bt_3dnr", "bt_video_noise", document("/video/altavo_noisereduction.mp4")},
        {"cam14", Italian, "bt_360", "bt_video_360", document("/video/tna2we7-viewer_480.mp4")},
        {"cam6", Spanish, "bt_peoplec", "bt_video_pc", document("/video/People_Counting_854x480.mp4")},
        {"cam43", French, "bt_ndaa", "bt_url_ndaa", QString("https://%1/ndaa/").arg(hosts::regionalSite)},
        {"cam2", UkEnglish, "bt_poe", "bt_ds_3poe", document("/pdfs/cctv/English-KITI0G.pdf")},
        {"cam2", UsEnglish, "bt_poe", "bt_ds_3poe", document("/pdfs/cctv/us/English_us_KITI0G.pdf")},
        {"cam2", Spanish, "bt_poe", "bt_ds_3poe", document("/pdfs/cctv/es/Spanish-KITI0G.pdf")},
        {"cam2", Dutch, "bt_poe", "bt_ds_3poe", document("/pdfs/cctv/nl/Dutch-KITI0G.pdf")},
    };
    for (const auto& [camera, langue, button, link, address] : cases) {
        // The popup of the round before is still open and locked at this point. Opening a page
        // frees the lock, and without that the next button would do nothing.
        openPage(camera, langue);
        app.tap(button);
        expectOpens(link, address);
        EXPECT_EQ(lock(), 1);
    }
}

TEST_F(FeaturePopups, AnalyticsTabsOpenTheDocumentsOfTheirLanguage)
{
    // Only the UkEnglish row expects https. Dutch expects the English documents, and the tab that
    // reads plates is expected in the two English rows alone.
    const std::vector<std::tuple<Langue, QString, QString, bool>> cases{
        {UkEnglish, "clip_ana_content_en_281", document("/pdfs/cctv/English-", "https"), true},
        {UsEnglish, "clip_ana_content_en_281", document("/pdfs/cctv/us/English_us_"), true},
        {Spanish, "clip_ana_content_es_944", document("/pdfs/cctv/es/Spanish-"), false},
        {French, "clip_ana_content_fr_634", document("/pdfs/cctv/fr/French-"), false},
        {Italian, "clip_ana_content_it_846", document("/pdfs/cctv/it/Italian-"), false},
        {Dutch, "clip_ana_content_nl_746", document("/pdfs/cctv/English-"), false},
    };
    for (const auto& [langue, className, prefix, readsPlates] : cases) {
        openPage("cam16", langue);
        app.tap("bt_analytics");
        app.tap("bt31_2");
        // The prefix already holds scheme, host and folder, so the Spanish row gives an address
        // ending in "/es/Spanish-fencewatch.pdf".
        expectOpens("btds_fencewatch", prefix + "fencewatch.pdf");
        app.tap("bt31_3");
        expectOpens("btds_dwellwatch", prefix + "dwellwatch.pdf");
        // Checked both ways: the fourth tab must exist for English and must be absent elsewhere.
        ASSERT_EQ(app.find("bt31_4") != nullptr, readsPlates);
        if (readsPlates) {
            app.tap("bt31_4");
            expectOpens("btds_platewatch", prefix + "lpr.pdf");
        }

        app.tap("bt_ana_close");
        app.tap("bt_analytics");
        // The content was left on its last tab; reopening must put it back on frame 1, where the
        // table's button is tapped. That address is the same for every language.
        EXPECT_EQ(app.frame(className), 1);
        expectOpens("btds_table_analytics",
                    QString("https://%1/view/%2").arg(hosts::publishingService, hosts::publicationId));
    }
}

} // namespace
} // namespace corvane
