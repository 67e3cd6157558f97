/*
 * Checks how a clip with frames builds and drops its children, runs the scripts of its frames and
 * answers the pointer. The tests work on a root clip of five frames, driven by jumps, ticks and
 * pointer calls, and mostly compare the log that their handlers append to. The root is stopped at
 * the start, so no frame passes until a test jumps or lets it play.
 */
#include "testing.h"

#include "scene/button.h"

namespace corvane {
namespace {

class ClipTest : public testing::Test {
protected:
    ClipTest() { root.stop(); }

    // The handler copies the line but reaches the log through the fixture, so it must not outlive
    // the test.
    std::function<void()> logs(const QString& line)
    {
        return [this, line] { log << line; };
    }

    // The press and the release carry no position, so the move has to come first.
    void tapAt(QPointF point)
    {
        stage.pointerMove(point);
        stage.pointerPress();
        stage.pointerRelease();
    }

    // Must stay declared before root, which is a reference into it.
    Stage stage{std::make_unique<Clip>(QRectF(0, 0, 1280, 800), 5)};
    Clip& root = stage.root();
    QStringList log;
};

TEST_F(ClipTest, AJumpBuildsThenRunsItsOwnScriptThenTheNewClipsOutermostFirst)
{
    root.onFrames(2, [&] {
        log << "built";
        auto& page = root.add<Clip>();
        // Set before the page's script, so the order in the log cannot come from the order of
        // these calls.
        page.add<Clip>().setScript(1, logs("pop-up"));
        page.setScript(1, logs("page"));
    });
    root.setScript(2, logs("root"));

    root.gotoAndStop(2);
    log << "returned";
    // The root is already on frame 2: this jump builds nothing and runs no script, and "returned"
    // stays the last entry.
    root.gotoAndStop(2);
    EXPECT_THAT(log, ElementsAre("built", "root", "page", "pop-up", "returned"));
}

TEST_F(ClipTest, AChildStaysAcrossItsFramesKeepsItsDepthAndIsNewOnReturn)
{
    Ref<Clip> child;
    root.onFrames({2, 3}, [&] { child = root.addNamed<Clip>("behind"); });
    root.addNamed<Clip>("in front");

    root.gotoAndStop(2);
    child->setOpacity(0.5);
    root.gotoAndStop(3);
    EXPECT_EQ(child->opacity(), 0.5);
    // The child was made after "in front" yet lies behind it: its depth follows the place of the
    // onFrames call, not the moment of building.
    EXPECT_EQ(root.children().front()->name(), "behind");

    root.gotoAndStop(4);
    stage.tick();
    // Frame 4 is not among the builder's frames, so the child is gone. Frame 3 then builds a new
    // one, with an opacity of 1 and not the 0.5 set before.
    EXPECT_FALSE(child);
    root.gotoAndStop(3);
    EXPECT_EQ(child->opacity(), 1);
}

TEST_F(ClipTest, FramesOutOfRangeGiveTheNearestAndPlayingLoopsUntilStopped)
{
    root.gotoAndStop(99);
    root.nextFrame();
    EXPECT_EQ(root.currentFrame(), 5);
    root.gotoAndStop(0);
    root.prevFrame();
    EXPECT_EQ(root.currentFrame(), 1);
    EXPECT_FALSE(stage.needsTicks());

    root.setScript(2, [&] { root.stop(); });
    root.gotoAndPlay(4);
    std::vector<int> frames;
    // From 4 the ticks give 5, then 1, then 2, where the script stops the root. Without that stop
    // this loop would not end.
    while (stage.needsTicks()) {
        stage.tick();
        frames.push_back(root.currentFrame());
    }
    EXPECT_THAT(frames, ElementsAre(5, 1, 2));
}

TEST_F(ClipTest, HandlersRunOnceEachInTheOrderOfTheirFirstRegistration)
{
    auto& button = root.add<Button>(QRectF(0, 0, 50, 50));
    // The second "b" neither adds a run nor moves "b" behind "a".
    for (const char* name : {"b", "a", "b"})
        button.on(Event::Tap, name, logs(name));
    tapAt({10, 10});
    EXPECT_THAT(log, ElementsAre("b", "a"));
}

TEST_F(ClipTest, ATapIsAPressAndAReleaseOnOneAndTheSameButton)
{
    root.add<Button>(QRectF(0, 0, 50, 50)).on(Event::Tap, "left", logs("left"));
    root.add<Button>(QRectF(50, 0, 50, 50)).on(Event::Tap, "right", logs("right"));
    const auto slide = [this](QPointF from, QPointF to) {
        stage.pointerMove(from);
        stage.pointerPress();
        stage.pointerMove(to);
        stage.pointerRelease();
    };
    // Left to right, left to the empty stage, and empty stage to right: none has both ends on one
    // button.
    slide({40, 25}, {60, 25});
    slide({40, 25}, {40, 60});
    slide({60, 60}, {60, 25});
    EXPECT_THAT(log, IsEmpty());
    slide({10, 25}, {40, 25});
    EXPECT_THAT(log, ElementsAre("left"));
}

TEST_F(ClipTest, ATapReachesOnlyWhatAClippingParentShows)
{
    root.add<Button>(QRectF(0, 0, 200, 100)).on(Event::Tap, "beneath", logs("beneath"));
    auto& window = root.add<Clip>(QRectF(0, 0, 100, 100));
    window.setClipsChildren(true);
    window.add<Button>(QRectF(0, 0, 200, 100)).on(Event::Tap, "inside", logs("inside"));
    tapAt({50, 50});
    // Within the inner button's own box, which is 200 wide, but past the window's edge at 100, so
    // the tap falls through to the button beneath.
    tapAt({150, 50});
    EXPECT_THAT(log, ElementsAre("inside", "beneath"));
}

TEST_F(ClipTest, AHandlerMayRemoveTheClipThatIsHoveredDraggedTickedAndListening)
{
    stage.enterGestureMode();
    const std::array events{Event::Over,    Event::Press, Event::Tick, Event::SwipeLeft,
                            Event::Release, Event::Tap,   Event::Out};
    Event fatal{};
    root.onFrames(2, [&] {
        auto& knob = root.add<Clip>(QRectF(0, 0, 50, 50));
        // Registered before "leave", so that when the press is the fatal event the knob is already
        // being dragged as it goes.
        knob.on(Event::Press, "drag", [&] { knob.startDrag({0, 0, 100, 0}); });
        knob.on(fatal, "leave", [&] {
            // The jump removes the knob while its own handler runs. The next line still uses it,
            // so it has to live until the handler is done.
            root.gotoAndStop(1);
            knob.setX(5);
            log << "left";
        });
        for (const Event event : events) {
            knob.on(event, "later", [&] {
                if (root.currentFrame() == 1)
                    log << "called after its removal";
            });
        }
    });

    for (const Event event : events) {
        // The builder reads this during the jump to frame 2, so it must be set before that.
        fatal = event;
        log.clear();
        root.gotoAndStop(2);
        stage.pointerMove({10, 10});
        stage.pointerPress();
        stage.tick();
        stage.swipe(Event::SwipeLeft);
        stage.pointerMove({20, 10});
        stage.pointerRelease();
        stage.pointerMove({600, 600});
        stage.tick();
        EXPECT_THAT(log, ElementsAre("left")) << "event " << static_cast<int>(event);
    }
}

} // namespace
} // namespace corvane
