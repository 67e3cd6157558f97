#pragma once

#include "scene/node.h"

#include <QPainterPath>

namespace corvane {

struct LineStyle {
    double width = 1.5;
    bool dashed = false;
};

// The area that a line along the path covers.
QPainterPath outlineOf(const QPainterPath& path, const LineStyle& style = {});
QPainterPath lineThrough(const QPolygonF& points, const LineStyle& style = {});

// A filled path in its parent's units, for wires, arrows and fans.
class PathShape : public Node {
public:
    PathShape(const QPainterPath& path, const QColor& colour);

    NodeKind kind() const override { return NodeKind::Shape; }
    void setPath(const QPainterPath& path);

protected:
    void paint(QPainter& painter) const override;

private:
    QPainterPath m_path;
    QColor m_colour;
};

} // namespace corvane
