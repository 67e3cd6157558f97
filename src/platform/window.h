#pragma once

#include "platform/viewport.h"

#include <QRasterWindow>
#include <QTimer>

#include <optional>

namespace corvane {

// Shows a surface and feeds it the mouse, one finger and the clock. The clock runs only while it is needed
// and somebody can see the window.
class Window final : public QRasterWindow {
public:
    explicit Window(Surface& surface);
    ~Window() override;

    // Shows the window at the stage's size, or smaller where the screen's free area is smaller, frame
    // included.
    void open();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Viewport viewport() const { return Viewport(size(), devicePixelRatio()); }
    QSize fittingSize(const QMargins& frame) const;
    void fitScreen();
    void letGo();
    void followMouse(const QMouseEvent& event);
    void followFinger(const QTouchEvent& event);
    void catchUp();

    Surface& m_surface;
    QTimer m_clock;
    QTimer m_catchUp;
    // While it runs, the window keeps its frame inside the screen.
    QTimer m_opening;
    std::optional<int> m_finger;
};

} // namespace corvane
