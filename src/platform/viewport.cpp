#include "platform/viewport.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr QColor letterbox{0x14, 0x18, 0x1f};

// Rounds outward and adds a margin, or fractional scales would leave seams.
QRegion mapOutward(const QTransform& transform, const QRegion& region, int margin)
{
    QRegion mapped;
    for (const QRect& rect : region)
        mapped += transform.mapRect(QRectF(rect)).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    return mapped;
}

// The pixels that the rectangle covers wholly.
QRect innerPixels(const QRectF& rect)
{
    const QPointF topLeft(std::ceil(rect.left()), std::ceil(rect.top()));
    const QPointF bottomRight(std::floor(rect.right()), std::floor(rect.bottom()));
    return QRectF(topLeft, bottomRight).toRect();
}

} // namespace

Viewport::Viewport(QSize size, double pixelRatio)
    : m_pixelRatio(pixelRatio)
{
    const QSizeF pixels = (QSizeF(size) * pixelRatio).toSize().expandedTo({1, 1});
    const double scale = std::min(pixels.width() / stageSize.width(), pixels.height() / stageSize.height());
    const QSizeF margin = (pixels - QSizeF(stageSize) * scale) / 2;
    m_toPixels.translate(std::round(margin.width()), std::round(margin.height())).scale(scale, scale);
    m_toStage = QTransform::fromScale(pixelRatio, pixelRatio) * m_toPixels.inverted();
}

QRegion Viewport::toDevice(const QRegion& damage) const
{
    // The window system rounds the place and the size of a rectangle apart, which may cost a device pixel:
    // the margin of a unit, at least a pixel, covers it.
    return mapOutward(m_toPixels * QTransform::fromScale(1 / m_pixelRatio, 1 / m_pixelRatio), damage, 1);
}

void Viewport::paint(QPainter& painter, Surface& surface, const QRegion& area) const
{
    // The same rounding may also add a device pixel to the area that the window system shows.
    const int slack = m_pixelRatio == std::round(m_pixelRatio) ? 0 : 1;
    const QRegion pixels = mapOutward(QTransform::fromScale(m_pixelRatio, m_pixelRatio), area, slack);
    const QRectF stage = m_toPixels.mapRect(QRectF({0, 0}, stageSize));

    painter.save();
    painter.setTransform(QTransform::fromScale(1 / m_pixelRatio, 1 / m_pixelRatio), true);
    // The letterbox takes every pixel that the stage does not wholly cover; the stage's edge blends over it.
    for (const QRect& rect : pixels - innerPixels(stage))
        painter.fillRect(rect, letterbox);
    painter.setClipRegion(pixels & stage.toAlignedRect());
    painter.setTransform(m_toPixels, true);
    surface.paint(painter, mapOutward(m_toPixels.inverted(), pixels, 1));
    painter.restore();
}

} // namespace corvane
