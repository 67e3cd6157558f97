/*
 * Compares a screen that is repainted piece by piece with the stage drawn at once, and checks that
 * a resting app asks for no repaint. Taking the damage also clears it, so a test takes it once to
 * drop what came before and again to see what is new.
 */
#include "testing.h"

#include "harness/screen.h"

namespace corvane {
namespace {

class RepaintTest : public AppTest, public testing::WithParamInterface<double> {};

TEST_P(RepaintTest, PartialRepaintsAddUpToAFullOne)
{
    Screen screen(GetParam());
    for (const char* button : {"bt_ptz", "btn_4e", "btn_10e", "btn_recorder", "btn_1m", "btn_home",
                               "bt_flag_open", "bt_flag_es", "btn_camera", "bt_ik10", "bt_ik10_on"}) {
        app.tap(button);
        for (int tick = 0; tick < 7; ++tick) {
            screen.repaint(app.stage(), app.stage().takeDamage());
            app.tick();
        }
        // The damage is taken before each tick, so that of the seventh tick is still left here.
        screen.repaint(app.stage(), app.stage().takeDamage());
        // One screen serves all the buttons, so a stale pixel would fail the later comparisons
        // too: the first failure ends the test.
        ASSERT_TRUE(screen.image() == Screen::shot(app.stage(), GetParam())) << "after " << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, RepaintTest, testing::Values(1.0, 1.25, 2.0));

TEST_F(AppTest, ASpinAndBothToolsRestUntilAKnobMoves)
{
    for (const char* button : {"btn_10e", "btn_skus_on", "btn_fov_on"})
        app.tap(button);
    app.settle();
    app.stage().takeDamage();
    app.tick(30);
    EXPECT_TRUE(app.stage().takeDamage().isEmpty());
    EXPECT_FALSE(app.stage().needsTicks());

    app.drag("slider_d", 30);
    EXPECT_TRUE(app.stage().needsTicks());
}

TEST_F(AppTest, TheShowcaseRepaintsNothingUnderTheCalculator)
{
    app.tap("btn_fov_on");
    app.settle();
    app.stage().takeDamage();
    app.tick(200);
    EXPECT_TRUE(app.stage().takeDamage().isEmpty());
}

TEST_F(AppTest, TheGlowIsReallyDrawnAndAPressShows)
{
    const QPoint besideTile = app.node("clp_voni").stageBox().topLeft().toPoint() + QPoint(-4, 40);
    // Four to the left of the edge plus 7 gives 3 inside it.
    const QPoint onTile = besideTile + QPoint(7, 0);
    const QImage before = Screen::shot(app.stage(), 1);
    app.hover("btn_1e");
    app.stage().pointerPress();
    EXPECT_LT(qGray(Screen::shot(app.stage(), 1).pixel(onTile)), qGray(before.pixel(onTile)) - 15);
    app.stage().pointerRelease();
    // The press is over but the pointer still hovers, so the change outside the tile is the
    // glow's.
    EXPECT_LT(qGreen(Screen::shot(app.stage(), 1).pixel(besideTile)), qGreen(before.pixel(besideTile)) - 15);
}

} // namespace
} // namespace corvane
