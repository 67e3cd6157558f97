#include "look/table.h"

#include "look/theme.h"
#include "scene/text.h"

#include <cmath>
#include <numeric>

namespace corvane {

namespace {

constexpr double padding = 10;
constexpr double headingHeight = 38;

TextStyle headingStyle()
{
    return theme::small.weighted(QFont::DemiBold).middle();
}

TextStyle cellStyle(qsizetype column)
{
    return theme::body.sized(14)
        .leading(1.2)
        .weighted(column == 0 ? QFont::DemiBold : QFont::Normal)
        .middle()
        .shrinking();
}

// The room for a column's longest text or, if it is wrapped, for its longest word.
double widest(const TextTable& table, qsizetype column, bool wrapped)
{
    const auto widthOf = [wrapped](const QString& text, const TextStyle& style) {
        double width = 0;
        for (const QString& piece : wrapped ? text.split(' ') : QStringList{text})
            width = std::max(width, Text::measure(piece, style).width());
        return width;
    };
    double width = widthOf(table.headings[column], headingStyle());
    for (const QStringList& row : table.rows)
        width = std::max(width, widthOf(row.value(column), cellStyle(column)));
    return std::ceil(width) + 2 * padding;
}

std::vector<double> columnWidths(const TextTable& table, double room)
{
    std::vector<double> widths;
    for (qsizetype column = 0; column < table.headings.size(); ++column)
        widths.push_back(widest(table, column, false));

    const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), 0.0); };
    // Too much: the columns that are furthest from their longest word give way, and wrap.
    if (total() > room) {
        std::vector<double> slack;
        for (qsizetype column = 0; column < table.headings.size(); ++column)
            slack.push_back(widths[column] - widest(table, column, true));
        while (total() > room) {
            const auto most = std::ranges::max_element(slack);
            *most -= 1;
            widths[most - slack.begin()] -= 1;
        }
    }
    const double spare = std::floor((room - total()) / static_cast<double>(widths.size()));
    for (double& width : widths)
        width += spare;
    return widths;
}

} // namespace

double Table::heightFor(std::size_t rows, double pitch)
{
    return headingHeight + pitch * static_cast<double>(rows);
}

Table::Table(const QRectF& box, const TextTable& table)
    : Clip(box)
{
    const std::vector<double> widths = columnWidths(table, width());
    const auto addRow = [&](const QStringList& cells, double height, const auto& styleOf) {
        double left = 0;
        for (qsizetype column = 0; column < table.headings.size(); ++column) {
            add<Text>(QRectF(left + padding, m_usedHeight, widths[column] - 2 * padding, height),
                      cells.value(column), styleOf(column));
            left += widths[column];
        }
        m_usedHeight += height;
    };

    add<Shape>(QRectF(0, 0, width(), headingHeight), ShapeStyle{.fill = theme::wash, .radius = 8});
    addRow(table.headings, headingHeight, [](qsizetype) { return headingStyle(); });
    const double share =
        (height() - headingHeight) / static_cast<double>(std::max<std::size_t>(table.rows.size(), 1));
    for (const QStringList& row : table.rows) {
        if (row.size() > table.headings.size())
            reportFault("a row of a table has more cells than headings: " + row.join(", "));
        addRow(row, std::min(comfortablePitch, std::floor(share)), cellStyle);
        add<Shape>(QRectF(0, m_usedHeight - 1, width(), 1), theme::rule);
    }
}

} // namespace corvane
