/*
 * Turns lines into filled areas and shows a path as a node whose box is the path's bounds.
 */
#include "scene/path_shape.h"

#include <QPainter>

namespace corvane {

QPainterPath outlineOf(const QPainterPath& path, const LineStyle& style)
{
    QPainterPathStroker stroker;
    stroker.setWidth(style.width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    if (style.dashed)
        stroker.setDashPattern(QList<qreal>{2, 3});
    return stroker.createStroke(path);
}

QPainterPath lineThrough(const QPolygonF& points, const LineStyle& style)
{
    QPainterPath path;
    path.addPolygon(points);
    return outlineOf(path, style);
}

PathShape::PathShape(const QPainterPath& path, const QColor& colour)
    : m_colour(colour)
{
    setPath(path);
}

void PathShape::setPath(const QPainterPath& path)
{
    // The box takes the path's place and the path is moved to start at its corner: bounds at (30,
    // 40) give a box there and a path shifted by (-30, -40).
    const QRectF bounds = path.boundingRect();
    setBox(bounds);
    change(m_path, path.translated(-bounds.topLeft()));
}

void PathShape::paint(QPainter& painter) const
{
    painter.fillPath(m_path, m_colour);
}

} // namespace corvane
