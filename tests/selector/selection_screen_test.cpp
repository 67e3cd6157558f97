#include "testing.h"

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
        EXPECT_EQ(
            std::ranges::count_if(entries(), [&](const Entry& entry) { return app.isShown(entry.tile); }),
            step.tiles);
        EXPECT_EQ(app.isShown("btn_torvex"), step.frame != 3 && step.frame != 6);
    }
}

TEST_F(SelectionScreenTest, VigilonIsOfferedInEnglishOnly)
{
    app.tap("btn_recorder");
    EXPECT_EQ(app.text("txt_vigilon_1h"), "VIGILON");
    app.chooseLanguage(Langue::Italian);
    app.tap("btn_torvex");
    app.tap("btn_lyraseries");
    EXPECT_EQ(app.frame("clip_selection"), 5);
    EXPECT_EQ(app.text("txt_vigilon_2h"), "");
    EXPECT_EQ(app.text("txt_clp_famille_title"), "NVR embedded Torvex");
}

TEST_F(SelectionScreenTest, TheCamerasAndRecordersTabsBringABarBackOverAPage)
{
    app.tap("btn_1e");
    app.tap("btn_torvex");
    EXPECT_FALSE(app.isShown("clp_ico_select_cam"));
    app.tap("btn_recorder");
    EXPECT_TRUE(app.isShown("clp_ico_select_rec"));
}

TEST_F(SelectionScreenTest, AJumpToAnIpFamilyBringsTheSeriesTabsBack)
{
    app.tap("btn_coax");
    app.tap("btn_skus_on");
    app.tick(9);
    for (const char* button : {"bt_ok", "btn_skus_off", "btn_lyraseries", "btn_home"})
        app.tap(button);
    EXPECT_EQ(app.text("txt_series_name"), "Lyra Series");

    // A jump to the analog family leaves them as they are.
    app.tap("btn_skus_on");
    app.tick(9);
    app.drag("sld_list/sliderKnob", 30);
    app.tick();
    app.tap("bt_ok");
    EXPECT_EQ(app.text("txt_series_name"), "Torvex PVX");
    EXPECT_TRUE(app.isShown("btn_altavo"));
}

} // namespace
} // namespace corvane
