#pragma once

#include "platform/surface.h"

#include <QTransform>

namespace corvane {

// The stage, scaled evenly and centred in a window or an image. Window and image have their own units, each
// of `pixelRatio` device pixels; the stage is placed on whole device pixels and painted in them.
class Viewport {
public:
    explicit Viewport(QSize size, double pixelRatio = 1);

    // From a place in the window's units.
    QPointF toStage(QPointF point) const { return m_toStage.map(point); }
    // The area of the window, in its units, that shows the damage.
    QRegion toDevice(const QRegion& damage) const;
    // Paints the area, given in the window's units, and every device pixel that it touches.
    void paint(QPainter& painter, Surface& surface, const QRegion& area) const;

private:
    double m_pixelRatio;
    QTransform m_toPixels;
    QTransform m_toStage;
};

} // namespace corvane
