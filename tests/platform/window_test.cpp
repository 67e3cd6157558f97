#include "testing.h"

#include "platform/window.h"
#include "scene/button.h"

#include <QCoreApplication>
#include <QTouchEvent>

namespace corvane {
namespace {

// A window twice as wide as it needs to be, so the stage stands at half scale, 320 pixels in.
class WindowTest : public testing::Test {
protected:
    WindowTest()
    {
        window.resize(1280, 400);
        auto& button = stage.root().add<Button>(QRectF(0, 0, 400, 100));
        button.on(Event::Over, "over", [this] { log << "over"; });
        button.on(Event::Tap, "tap", [this] { log << "tap"; });
    }

    void touch(QEvent::Type type, const QList<QEventPoint>& points)
    {
        QTouchEvent event(type, &touchScreen, Qt::NoModifier, points);
        QCoreApplication::sendEvent(&window, &event);
    }

    static QEventPoint finger(int id, QEventPoint::State state, QPointF at) { return {id, state, at, at}; }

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

    static constexpr QPointF onButton{330, 10};
    static constexpr QPointF beside{900, 300};
    QPointingDevice touchScreen{"screen",
                                1,
                                QInputDevice::DeviceType::TouchScreen,
                                QPointingDevice::PointerType::Finger,
                                QInputDevice::Capability::Position,
                                10,
                                0};
    Stage stage{std::make_unique<Clip>()};
    Window window{stage};
    QStringList log;
};

TEST_F(WindowTest, OneFingerIsFollowedAndItsEchoAsAMouseIsNoSecondTap)
{
    touch(QEvent::TouchBegin, {finger(1, QEventPoint::Pressed, onButton)});
    touch(QEvent::TouchUpdate, {finger(2, QEventPoint::Pressed, beside)});
    touch(QEvent::TouchUpdate, {finger(2, QEventPoint::Released, beside)});
    touch(QEvent::TouchEnd, {finger(1, QEventPoint::Released, onButton)});
    mouse(QEvent::MouseButtonPress, onButton, &touchScreen);
    mouse(QEvent::MouseButtonRelease, onButton, &touchScreen);
    EXPECT_THAT(log, ElementsAre("over", "tap"));
}

TEST_F(WindowTest, ACancelledTouchOrAReleaseElsewhereIsNoTap)
{
    touch(QEvent::TouchBegin, {finger(1, QEventPoint::Pressed, onButton)});
    touch(QEvent::TouchCancel, {});
    touch(QEvent::TouchEnd, {finger(1, QEventPoint::Released, onButton)});
    stroke(onButton, beside);
    EXPECT_THAT(log, Not(Contains("tap")));
}

TEST_F(WindowTest, AHorizontalFlickIsASwipeAndNoTap)
{
    stage.enterGestureMode();
    stage.root().on(Event::SwipeLeft, "left", [this] { log << "left"; });
    stage.root().on(Event::SwipeRight, "right", [this] { log << "right"; });
    stroke(beside, beside - QPointF(100, 10));
    stroke(beside, beside - QPointF(40, 200));
    stroke(onButton, onButton + QPointF(100, 0));
    EXPECT_THAT(log, ElementsAre("left", "over", "right"));
}

} // namespace
} // namespace corvane
