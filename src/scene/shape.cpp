#include "scene/shape.h"

#include <QPainter>

#include <algorithm>

namespace corvane {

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
    // Everything is filled, never stroked: Qt's thin pens come out differently under different clips.
    if (m_style.fill.alpha() > 0)
        painter.fillPath(roundedPath(rect(), m_style.radius), m_style.fill);
    if (m_style.edge.alpha() > 0)
        painter.fillPath(ringPath(rect(), m_style.radius, m_style.edgeWidth), m_style.edge);
}

} // namespace corvane
