#include "platform/viewport.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr QColor letterbox{0x14, 0x18, 0x1f};

// Rounds outward and adds a pixel for antialiasing, or fractional scales would leave seams.
QRegion mapOutward(const QTransform& transform, const QRegion& region)
{
    QRegion mapped;
    for (const QRect& rect : region)
        mapped += transform.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    return mapped;
}

} // namespace

Viewport::Viewport(QSize deviceSize)
{
    const QSizeF room = deviceSize.expandedTo({1, 1});
    const double scale = std::min(room.width() / stageSize.width(), room.height() / stageSize.height());
    const QSizeF margin = (room - QSizeF(stageSize) * scale) / 2;
    m_toDevice.translate(std::round(margin.width()), std::round(margin.height())).scale(scale, scale);
    m_toStage = m_toDevice.inverted();
}

QRegion Viewport::toDevice(const QRegion& damage) const
{
    return mapOutward(m_toDevice, damage);
}

void Viewport::paint(QPainter& painter, Surface& surface, const QRegion& deviceArea) const
{
    const QRect stage = m_toDevice.mapRect(QRectF({0, 0}, stageSize)).toRect();
    for (const QRect& rect : deviceArea - stage)
        painter.fillRect(rect, letterbox);

    painter.save();
    painter.setClipRegion(deviceArea & stage);
    painter.setTransform(m_toDevice, true);
    surface.paint(painter, mapOutward(m_toStage, deviceArea));
    painter.restore();
}

} // namespace corvane
