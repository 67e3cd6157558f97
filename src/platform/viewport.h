#pragma once

#include "platform/surface.h"

#include <QTransform>

namespace corvane {

// The stage, scaled evenly and centred in a window or an image.
class Viewport {
public:
    explicit Viewport(QSize deviceSize);

    QPointF toStage(QPointF point) const { return m_toStage.map(point); }
    QRegion toDevice(const QRegion& damage) const;
    void paint(QPainter& painter, Surface& surface, const QRegion& deviceArea) const;

private:
    QTransform m_toDevice;
    QTransform m_toStage;
};

} // namespace corvane
