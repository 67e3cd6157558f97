#include "platform/window.h"

#include <QPainter>
#include <QScreen>
#include <QTouchEvent>

namespace corvane {

Window::Window(Surface& surface)
    : m_surface(surface)
{
    resize(stageSize);
    setMinimumSize(stageSize / 4);

    m_clock.setTimerType(Qt::PreciseTimer);
    m_clock.setInterval(1000 / ticksPerSecond);
    m_clock.callOnTimeout([this] {
        m_surface.tick();
        catchUp();
    });
    m_opening.setSingleShot(true);
    m_opening.setInterval(1000);
    m_catchUp.setSingleShot(true);
    m_catchUp.callOnTimeout([this] { catchUp(); });
    m_surface.setObserver([this] {
        if (!m_catchUp.isActive())
            m_catchUp.start();
    });

    // The first tick does not wait for the clock, so that the first picture is already the right one.
    m_surface.tick();
    catchUp();
}

Window::~Window()
{
    m_surface.setObserver({});
}

void Window::open()
{
    // The frame is not asked for yet: the window system would answer, and remember, that there is none.
    resize(fittingSize({}));
    m_opening.start();
    show();
}

QSize Window::fittingSize(const QMargins& frame) const
{
    const QSize room = screen()->availableGeometry().marginsRemoved(frame).size();
    if (room.width() >= stageSize.width() && room.height() >= stageSize.height())
        return stageSize;
    return stageSize.scaled(room, Qt::KeepAspectRatio).expandedTo(minimumSize());
}

// The window manager tells the frame's size only once the window is shown, and maybe a moment later.
void Window::fitScreen()
{
    const QRect room = screen()->availableGeometry();
    if (room.contains(frameGeometry()))
        return;
    const QMargins frame = frameMargins();
    const QSize size = fittingSize(frame);
    QRect placed({}, size.grownBy(frame));
    placed.moveCenter(room.center());
    resize(size);
    setFramePosition(placed.topLeft());
}

// Whatever the pointer held is let go, and not tapped.
void Window::letGo()
{
    m_finger.reset();
    m_surface.pointerCancel();
}

bool Window::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose: {
        const bool handled = QRasterWindow::event(event);
        if (!isExposed())
            letGo();
        else if (m_opening.isActive())
            fitScreen();
        catchUp();
        return handled;
    }
    case QEvent::Move:
    case QEvent::Resize:
        if (m_opening.isActive() && isExposed())
            fitScreen();
        return QRasterWindow::event(event);
    case QEvent::Hide:
        letGo();
        m_clock.stop();
        return QRasterWindow::event(event);
    case QEvent::FocusOut:
        letGo();
        return QRasterWindow::event(event);
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        followMouse(*static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        followFinger(*static_cast<QTouchEvent*>(event));
        event->accept();
        return true;
    case QEvent::TouchCancel:
        letGo();
        return true;
    case QEvent::Leave:
        if (!m_finger)
            m_surface.pointerCancel();
        return true;
    default:
        return QRasterWindow::event(event);
    }
}

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    viewport().paint(painter, m_surface, event->region());
}

void Window::followMouse(const QMouseEvent& event)
{
    const bool echoesTouch = event.deviceType() == QInputDevice::DeviceType::TouchScreen;
    if (echoesTouch || m_finger)
        return;
    m_surface.pointerMove(viewport().toStage(event.position()));
    if (event.button() != Qt::LeftButton)
        return;
    if (event.type() == QEvent::MouseButtonPress)
        m_surface.pointerPress();
    else
        m_surface.pointerRelease();
}

void Window::followFinger(const QTouchEvent& event)
{
    // Some touchpads report their fingers as well as the mouse that they move.
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;
    if (event.type() == QEvent::TouchBegin)
        m_finger.reset();
    for (const QEventPoint& point : event.points()) {
        const bool lands = !m_finger && point.state() == QEventPoint::Pressed;
        if (lands)
            m_finger = point.id();
        if (m_finger != point.id())
            continue;
        m_surface.pointerMove(viewport().toStage(point.position()));
        if (lands) {
            m_surface.pointerPress();
        } else if (point.state() == QEventPoint::Released) {
            m_finger.reset();
            m_surface.pointerRelease();
        }
    }
}

void Window::catchUp()
{
    if (const QRegion damage = m_surface.takeDamage(); !damage.isEmpty())
        update(viewport().toDevice(damage));
    // A window that nobody can see rests, and catches up when it is shown again.
    if (!isVisible() || !isExposed() || !m_surface.needsTicks())
        m_clock.stop();
    else if (!m_clock.isActive())
        m_clock.start();
}

} // namespace corvane
