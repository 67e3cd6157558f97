#pragma once

#include "platform/viewport.h"

#include <QRasterWindow>
#include <QTimer>

#include <optional>

namespace corvane {

// Shows a surface and feeds it the mouse, one finger and the clock. The clock runs only while it is needed.
class Window final : public QRasterWindow {
public:
    explicit Window(Surface& surface);
    ~Window() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Viewport viewport() const { return Viewport(size()); }
    void followMouse(const QMouseEvent& event);
    void followFinger(const QTouchEvent& event);
    void catchUp();

    Surface& m_surface;
    QTimer m_clock;
    QTimer m_catchUp;
    std::optional<int> m_finger;
};

} // namespace corvane
