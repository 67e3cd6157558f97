#pragma once

#include "scene/node.h"

#include <QPainterPath>

namespace corvane {

struct ShapeStyle {
    QColor fill{0, 0, 0, 0};
    QColor edge{0, 0, 0, 0};
    double radius = 0;
    double edgeWidth = 1;

    bool operator==(const ShapeStyle&) const = default;
};

QPainterPath roundedPath(const QRectF& rect, double radius);
// The band of the given width just inside a rounded rectangle.
QPainterPath ringPath(const QRectF& rect, double radius, double width);

// A rectangle, rounded up to a circle, with its edge inside its box.
class Shape : public Node {
public:
    Shape(const QRectF& box, const ShapeStyle& style);

    NodeKind kind() const override { return NodeKind::Shape; }
    const ShapeStyle& style() const { return m_style; }
    void setStyle(const ShapeStyle& style) { change(m_style, style); }

protected:
    void paint(QPainter& painter) const override;

private:
    ShapeStyle m_style;
};

} // namespace corvane
