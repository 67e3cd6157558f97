/*
 * Drags a slider on a stage of its own with pointer events.
 */
#include "testing.h"

#include "look/slider.h"

namespace corvane {
namespace {

TEST(Slider, AKnobKeepsUpWithAFastFingerAndIsDroppedBeyondItsTrack)
{
    auto host = std::make_unique<Clip>();
    const auto& slider = host->add<Slider>(QRectF(0, 0, 444, 44), SliderModel{.travel = 200});
    Stage stage(std::move(host));

    stage.pointerMove({30, 22});
    stage.pointerPress();
    stage.pointerMove({330, 22});
    EXPECT_EQ(slider.knobX(), 150);
    // Beyond the track the knob stops at its travel, 200, and the move back no longer takes it
    // along.
    stage.pointerMove({900, 22});
    stage.pointerMove({100, 22});
    EXPECT_EQ(slider.knobX(), 200);
}

} // namespace
} // namespace corvane
