/*
 * Taps through the selection screen by the names of its nodes and reads back the frame, captions
 * and boxes that result. What a tab leads to depends on the tabs tapped before it, so the order of
 * the taps within a test matters. Most tests also change the language or open a page or list
 * first, to see which tabs are left and where they stand.
 */
#include "testing.h"

#include "look/theme.h"
#include "selector/selection_screen.h"

namespace corvane {
namespace {

using SelectionScreenTest = AppTest;

TEST_F(SelectionScreenTest, TheTabsLeadThroughTheEightFamilies)
{
    struct Step {
        const char* tab;
        int frame;
        const char* headers;
        int tiles;
    };
    // Each step goes on from the last. "btn_lyraseries" leads to frame 7 among the cameras but to
    // 8 among the recorders, and "btn_camera" after "btn_coax" stays with the analog families and
    // gives 3.
    for (const Step& step : {Step{"btn_ip", 1, "Cameras/IP/altavo® Series", 13},
                             Step{"btn_lyraseries", 7, "Cameras/IP/Lyra Series", 7},
                             Step{"btn_recorder", 5, "Recorders/IP/Torvex NVRs", 4},
                             Step{"btn_lyraseries", 8, "Recorders/IP/VIGILON NVRs", 3},
                             Step{"btn_altavo", 4, "Recorders/IP/NEXALOR® NVRs", 4},
                             Step{"btn_coax", 6, "Recorders/Analog/Torvex DVRs", 4},
                             Step{"btn_camera", 3, "Cameras/Analog/Torvex PVX", 16},
                             Step{"btn_ip", 2, "Cameras/IP/Torvex IP", 12}}) {
        app.tap(step.tab);
        EXPECT_EQ(app.frame("clip_selection"), step.frame);
        EXPECT_EQ(app.text("txt_cam_rec") + '/' + app.text("txt_ip_ana") + '/' + app.text("txt_series_name"),
                  step.headers);
        // Counts over the entries of all families, so a tile left over from the family before
        // would show up as one too many.
        EXPECT_EQ(
            std::ranges::count_if(entries(), [&](const Entry& entry) { return app.isShown(entry.tile); }),
            step.tiles);
        // Frames 3 and 6 are the two analog families.
        EXPECT_EQ(app.isShown("btn_torvex"), step.frame != 3 && step.frame != 6);
    }
}

TEST_F(SelectionScreenTest, VigilonIsOfferedInEnglishOnly)
{
    app.tap("btn_recorder");
    EXPECT_EQ(app.text("txt_vigilon_1h") + '/' + app.text("txt_vigilon_1b"), "VIGILON/NVRs");
    // Chosen while the tab is on show, so it has to go from a screen that is already up.
    app.chooseLanguage(Langue::Italian);
    app.tap("btn_torvex");
    EXPECT_FALSE(app.isShown("btn_lyraseries"));
    EXPECT_EQ(app.text("txt_vigilon_2h"), "");
    EXPECT_EQ(app.text("txt_clp_famille_title"), "NVR embedded Torvex");
}

// The tab to the family offered in English only writes its title in two fields: they sit a word space apart,
// centred together in the tab as the other tabs' captions are, whatever the title.
TEST_F(SelectionScreenTest, TheTitleOfAnEnglishOnlyFamilyIsCentredOnOneLine)
{
    app.tap("btn_recorder");
    // The two boxes fill the tab between them: 85, a gap of 4 and 64 make its width of 153.
    EXPECT_EQ(app.node("txt_vigilon_1h").stageBox(), QRectF(323, 120, 85, 44));
    EXPECT_EQ(app.node("txt_vigilon_1b").stageBox(), QRectF(412, 120, 64, 44));
    EXPECT_EQ(app.node("btn_lyraseries").stageBox(), QRectF(323, 120, 153, 44));

    const QRectF tab(323, 120, 153, 44);
    // Only the first word goes into the first field. In the last title the second field takes two
    // words.
    for (const QString title : {"VIGILON NVRs", "Torvex Recorders", "NVR Pro", "VIGILON Pro NVRs"}) {
        const auto [first, rest] = sideBySide(title, tab, theme::label);
        const double firstWord = Text::measure(title.section(' ', 0, 0), theme::label).width();
        const double restWords = Text::measure(title.section(' ', 1), theme::label).width();
        // What the whole title measures beyond its two parts is the width of the space between
        // them.
        const double space = Text::measure(title, theme::label).width() - firstWord - restWords;
        EXPECT_LE(firstWord, first.width()) << title;
        EXPECT_LE(restWords, rest.width()) << title;
        EXPECT_NEAR(rest.left() - first.right(), space, 1) << title;
        // The first word ends at the right of its box and the rest starts at the left of its own.
        // So this compares the room left before the first word with the room left after the last.
        EXPECT_NEAR(first.right() - firstWord - tab.left(), tab.right() - rest.left() - restWords, 1)
            << title;
        EXPECT_EQ(first.left(), tab.left()) << title;
        EXPECT_EQ(rest.right(), tab.right()) << title;
    }
}

TEST_F(SelectionScreenTest, TheSeriesTabsThatAreLeftShareTheWholeRow)
{
    const auto boxes = [this] {
        QList<QRectF> shown;
        for (const char* tab : {"btn_altavo", "btn_torvex", "btn_lyraseries"}) {
            if (app.isShown(tab))
                shown << app.node(tab).stageBox();
        }
        return shown;
    };
    const QList<QRectF> halves{{16, 120, 230, 44}, {246, 120, 230, 44}};
    // Both rows run from 16 to 476. That width of 460 does not divide by three, so the middle tab
    // takes the odd unit.
    const QList<QRectF> thirds{{16, 120, 153, 44}, {169, 120, 154, 44}, {323, 120, 153, 44}};

    app.tap("btn_recorder");
    EXPECT_EQ(boxes(), thirds);
    for (const Langue langue : {Langue::Spanish, Langue::Dutch}) {
        app.chooseLanguage(langue);
        EXPECT_EQ(boxes(), halves);
        // The name of the series stands in the chosen tab, 4 in from each side: 20 to 242 in the
        // first half, and 250 to 472 in the second once "btn_torvex" is tapped.
        EXPECT_EQ(app.node("txt_series_name").stageBox(), QRectF(20, 124, 222, 36));
        app.tap("btn_torvex");
        EXPECT_EQ(boxes(), halves);
        EXPECT_EQ(app.node("txt_series_name").stageBox(), QRectF(250, 124, 222, 36));
        EXPECT_THAT(app.texts("btn_altavo"), ElementsAre("NEXALOR® NVRs"));
        // Puts the first tab back, as the next language expects the name to stand there.
        app.tap("btn_altavo");
    }
    app.chooseLanguage(Langue::UkEnglish);
    EXPECT_EQ(boxes(), thirds);
    EXPECT_EQ(app.text("txt_vigilon_1h") + ' ' + app.text("txt_vigilon_1b"), "VIGILON NVRs");

    // Among the cameras every tab leads somewhere, in every language.
    app.chooseLanguage(Langue::Spanish);
    app.tap("btn_camera");
    EXPECT_EQ(boxes(), thirds);
    EXPECT_THAT(app.texts("btn_lyraseries"), ElementsAre("Lyra Series"));
}

TEST_F(SelectionScreenTest, TheCamerasAndRecordersTabsBringABarBackOverAPage)
{
    app.tap("btn_1e");
    app.tap("btn_torvex");
    // With a page open, a series tab leaves the cameras' bar away. The recorders tab then has to
    // bring its own bar.
    EXPECT_FALSE(app.isShown("clp_ico_select_cam"));
    app.tap("btn_recorder");
    EXPECT_TRUE(app.isShown("clp_ico_select_rec"));
}

TEST_F(SelectionScreenTest, AJumpToAnIpFamilyBringsTheSeriesTabsBack)
{
    app.tap("btn_coax");
    app.tap("btn_skus_on");
    app.tick(9);
    // The tap on "btn_lyraseries" is the real check: the analog family had put the series tabs
    // away, so the jump by "bt_ok" must have brought them back.
    for (const char* button : {"bt_ok", "btn_skus_off", "btn_lyraseries", "btn_home"})
        app.tap(button);
    EXPECT_EQ(app.text("txt_series_name"), "Lyra Series");

    // A jump to the analog family leaves them as they are.
    app.tap("btn_skus_on");
    app.tick(9);
    // Moves the list to another product, so that "bt_ok" now jumps to the analog family.
    app.drag("sld_list/sliderKnob", 30);
    app.tick();
    app.tap("bt_ok");
    EXPECT_EQ(app.text("txt_series_name"), "Torvex PVX");
    EXPECT_TRUE(app.isShown("btn_altavo"));
    EXPECT_FALSE(app.isShown("btn_lyraseries"));
}

} // namespace
} // namespace corvane
