#pragma once

#include "platform/viewport.h"

#include <QImage>
#include <QPainter>

namespace corvane {

// An image that is kept up to date the way the window is: by repainting the damage only.
class Screen {
public:
    explicit Screen(double scale)
        : m_image(stageSize * scale, QImage::Format_RGB32)
        , m_viewport(m_image.size())
    {
    }

    const QImage& image() const { return m_image; }

    void repaint(Surface& surface, const QRegion& damage) { paint(surface, m_viewport.toDevice(damage)); }
    void repaintAll(Surface& surface) { paint(surface, m_image.rect()); }

    static QImage shot(Surface& surface, double scale)
    {
        Screen screen(scale);
        screen.repaintAll(surface);
        return screen.image();
    }

private:
    void paint(Surface& surface, const QRegion& area)
    {
        if (area.isEmpty())
            return;
        QPainter painter(&m_image);
        m_viewport.paint(painter, surface, area);
    }

    QImage m_image;
    Viewport m_viewport;
};

} // namespace corvane
