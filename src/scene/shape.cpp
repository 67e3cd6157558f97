#include "scene/shape.h"

#include "scene/device_pixels.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// The top of a rounded rectangle, down to the box's lower edge.
QPainterPath capPath(const QRectF& box, double radius)
{
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(box);
        return path;
    }
    const double diameter = 2 * radius;
    path.moveTo(box.bottomLeft());
    path.arcTo(box.left(), box.top(), diameter, diameter, 180, -90);
    path.arcTo(box.right() - diameter, box.top(), diameter, diameter, 90, -90);
    path.lineTo(box.bottomRight());
    path.closeSubpath();
    return path;
}

// In device pixels. Only the two rounded ends are antialiased; all between them is a plain fill, which is
// many times faster. Nothing is stroked: Qt's thin pens come out differently under different clips.
void paintRounded(QPainter& painter, const QRect& box, double radius, int edgeWidth, const ShapeStyle& style)
{
    const double capHeight = std::min(std::max<double>(std::ceil(radius), edgeWidth), box.height() / 2.0);
    const QRectF cap(box.x(), box.y(), box.width(), capHeight);
    const QRectF middle = QRectF(box).adjusted(0, capHeight, 0, -capHeight);
    const auto fillCaps = [&](QPainterPath top, const QColor& colour) {
        // Both caps must wind the same way, or they cancel out in a row of pixels that they share.
        top.addPath(QTransform(1, 0, 0, -1, 0, 2 * box.y() + box.height()).map(top).toReversed());
        painter.fillPath(top, colour);
    };
    // Whole pixels want no antialiasing. With it, Qt fills the last column of a clip made of several
    // rectangles a level short, so a partial repaint would differ from a full one.
    const auto fillPixels = [&](const QRect& rect, const QColor& colour) {
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(rect, colour);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
    };

    if (style.fill.alpha() > 0) {
        fillCaps(capPath(cap, radius), style.fill);
        fillPixels(middle.toRect(), style.fill);
    }
    if (style.edge.alpha() > 0) {
        QPainterPath ring = capPath(cap, radius);
        ring.addPath(capPath(cap.adjusted(edgeWidth, edgeWidth, -edgeWidth, 0), radius - edgeWidth));
        fillCaps(ring, style.edge);
        fillPixels(middle.toRect().adjusted(0, 0, edgeWidth - box.width(), 0), style.edge);
        fillPixels(middle.toRect().adjusted(box.width() - edgeWidth, 0, 0, 0), style.edge);
    }
}

} // namespace

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    const double fitting = std::min({radius, rect.width() / 2, rect.height() / 2});
    QPainterPath path;
    path.addRoundedRect(rect, fitting, fitting);
    return path;
}

QPainterPath ringPath(const QRectF& rect, double radius, double width)
{
    QPainterPath path = roundedPath(rect, radius);
    path.addPath(roundedPath(rect.adjusted(width, width, -width, -width), radius - width));
    return path;
}

Shape::Shape(const QRectF& box, const ShapeStyle& style)
    : Node(box)
    , m_style(style)
{
}

void Shape::paint(QPainter& painter) const
{
    // On whole device pixels, so that edges are sharp at any scale.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF exact = toDevice.mapRect(rect());
    if (exact.isEmpty())
        return;
    const QPoint corner = exact.topLeft().toPoint();
    // A hairline keeps one thickness wherever it falls; anything larger keeps both its edges in place.
    const auto pixels = [](double start, double length) {
        return std::max(1, length < 4 ? qRound(length) : qRound(start + length) - qRound(start));
    };
    const QRect box(corner, QSize(pixels(exact.x(), exact.width()), pixels(exact.y(), exact.height())));
    const double radius = std::min({m_style.radius * toDevice.m22(), box.width() / 2.0, box.height() / 2.0});

    const DevicePixels inPixels(painter);
    paintRounded(painter, box, radius, std::max(1, qRound(m_style.edgeWidth * toDevice.m22())), m_style);
}

} // namespace corvane
