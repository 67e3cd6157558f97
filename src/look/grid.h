#pragma once

#include <QRectF>

#include <cmath>

namespace corvane {

// Even cells within an area, counted from 0 along the rows, on whole units so that their edges are sharp.
struct Grid {
    QRectF area;
    int columns = 1;
    int rows = 1;
    double gap = 0;

    QRectF cell(int index) const
    {
        const auto edge = [this](double start, double length, int step, int count) {
            return std::round(start + (length + gap) * step / count);
        };
        const int column = index % columns;
        const int row = index / columns;
        return {
            QPointF(edge(area.x(), area.width(), column, columns), edge(area.y(), area.height(), row, rows)),
            QPointF(edge(area.x(), area.width(), column + 1, columns) - gap,
                    edge(area.y(), area.height(), row + 1, rows) - gap)};
    }
};

inline QRectF inset(const QRectF& rect, double horizontal, double vertical)
{
    return rect.adjusted(horizontal, vertical, -horizontal, -vertical);
}

inline QRectF inset(const QRectF& rect, double margin)
{
    return inset(rect, margin, margin);
}

} // namespace corvane
