/*
 * Sends made-up mouse, touch and window events to a Window and checks what the stage behind it
 * reports. The fixture puts one button on the stage, whose handlers append to log, and the tests
 * compare log with the words they expect. Input is given in window coordinates, so the mapping to
 * the stage is exercised too.
 */
#include "testing.h"

#include "platform/window.h"
#include "scene/button.h"

#include <QCoreApplication>
#include <QTest>

namespace corvane {
namespace {

using namespace std::chrono_literals;

// A window twice as wide as it needs to be, so the stage stands at half scale, 320 pixels in.
class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        window.resize(1280, 400);
        window.show();
        // Lets the resize and the show take effect before a test sends input.
        QCoreApplication::processEvents();
        auto& button = stage.root().add<Button>(QRectF(0, 0, 400, 100));
        button.on(Event::Over, "over", [this] { log << "over"; });
        button.on(Event::Tap, "tap", [this] { log << "tap"; });
    }

    // The sequence sends its points as one touch event when it is destroyed at the end of the
    // statement, so chained calls happen at the same moment.
    QTest::QTouchEventSequence touch() { return QTest::touchEvent(&window, touchScreen.get()); }

    void mouse(QEvent::Type type, QPointF at,
               const QPointingDevice* device = QPointingDevice::primaryPointingDevice())
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, at, button, Qt::LeftButton, Qt::NoModifier, device);
        QCoreApplication::sendEvent(&window, &event);
    }

    void stroke(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to);
    }

    // With the stage at half scale and 320 pixels in, this is stage point (20, 20), inside the
    // button; beside is (1160, 600), well outside it.
    static constexpr QPoint onButton{330, 10};
    static constexpr QPoint beside{900, 300};
    std::unique_ptr<QPointingDevice> touchScreen{QTest::createTouchDevice()};
    Stage stage{std::make_unique<Clip>()};
    Window window{stage};
    QStringList log;
};

TEST_F(WindowTest, OneFingerIsFollowedAndItsEchoAsAMouseIsNoSecondTap)
{
    touch().press(1, onButton);
    touch().move(1, onButton).press(2, beside);
    touch().move(1, onButton).release(2, beside);
    touch().release(1, onButton);
    // A mouse event whose device is the touch screen plays the echo; the finger has already made
    // its tap.
    mouse(QEvent::MouseButtonPress, onButton, touchScreen.get());
    mouse(QEvent::MouseButtonRelease, onButton, touchScreen.get());
    EXPECT_THAT(log, ElementsAre("over", "tap"));
}

TEST_F(WindowTest, ACancelledTouchOrAReleaseElsewhereIsNoTap)
{
    touch().press(1, onButton);
    QTouchEvent cancel(QEvent::TouchCancel, touchScreen.get());
    QCoreApplication::sendEvent(&window, &cancel);
    touch().release(1, onButton);
    // A drag off the button may still log "over", so only the tap is ruled out.
    stroke(onButton, beside);
    EXPECT_THAT(log, Not(Contains("tap")));
}

TEST_F(WindowTest, LosingTheWindowEndsAPressOfTheMouseOrAFinger)
{
    for (const QEvent::Type loss : {QEvent::FocusOut, QEvent::Hide}) {
        mouse(QEvent::MouseButtonPress, onButton);
        // The loss is just an event sent by hand and the window is not really hidden, so the
        // second round can press again.
        QEvent lost(loss);
        QCoreApplication::sendEvent(&window, &lost);
        mouse(QEvent::MouseButtonRelease, onButton);

        touch().press(1, onButton);
        QCoreApplication::sendEvent(&window, &lost);
        touch().release(1, onButton);
    }
    EXPECT_THAT(log, Not(Contains("tap")));
}

TEST_F(WindowTest, AHiddenWindowRestsAndGoesOnOnceShown)
{
    const Clip& spinning = stage.root().add<Clip>(QRectF(), 1000);
    const auto framesIn = [&](std::chrono::milliseconds time) {
        const int before = spinning.currentFrame();
        QTest::qWait(static_cast<int>(time.count()));
        return spinning.currentFrame() != before;
    };
    // Shows that the clip moves at all; without this, its rest while hidden would prove nothing.
    ASSERT_TRUE(framesIn(200ms));
    window.hide();
    EXPECT_FALSE(framesIn(200ms));
    window.show();
    EXPECT_TRUE(framesIn(200ms));
}

TEST_F(WindowTest, AFingerOnATouchpadIsNoTap)
{
    const std::unique_ptr<QPointingDevice> pad{QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad)};
    QTest::touchEvent(&window, pad.get()).press(1, onButton);
    QTest::touchEvent(&window, pad.get()).release(1, onButton);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(WindowTest, AHorizontalFlickIsASwipeAndNoTap)
{
    stage.enterGestureMode();
    stage.root().on(Event::SwipeLeft, "left", [this] { log << "left"; });
    stage.root().on(Event::SwipeRight, "right", [this] { log << "right"; });
    // The first stroke goes 100 left and 10 up, a swipe. The second goes 40 left but 200 up, too
    // steep to count. The third runs from x 330 to 430, still on the button, which ends at 520: it
    // logs "over" and "right", but the release there must not tap.
    stroke(beside, beside - QPointF(100, 10));
    stroke(beside, beside - QPointF(40, 200));
    stroke(onButton, onButton + QPointF(100, 0));
    EXPECT_THAT(log, ElementsAre("left", "over", "right"));
}

} // namespace
} // namespace corvane
