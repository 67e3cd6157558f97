#include "look/table.h"

#include "look/theme.h"
#include "scene/text.h"

#include <cmath>
#include <numeric>

namespace corvane {

namespace {

constexpr double padding = 10;
constexpr double headingHeight = 38;
constexpr double comfortablePitch = 48;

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

std::vector<double> columnWidths(const TextTable& table, double room)
{
    std::vector<double> widths;
    for (qsizetype column = 0; column < table.headings.size(); ++column) {
        double widest = Text::measure(table.headings[column], headingStyle()).width();
        for (const QStringList& row : table.rows)
            widest = std::max(widest, Text::measure(row.value(column), cellStyle(column)).width());
        widths.push_back(std::ceil(widest) + 2 * padding);
    }

    const auto total = [&] { return std::accumulate(widths.begin(), widths.end(), 0.0); };
    // Too much: the widest columns give way, and wrap.
    while (total() > room)
        *std::ranges::max_element(widths) -= 1;
    const double spare = std::floor((room - total()) / static_cast<double>(widths.size()));
    for (double& width : widths)
        width += spare;
    return widths;
}

} // namespace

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
        addRow(row, std::min(comfortablePitch, std::floor(share)), cellStyle);
        add<Shape>(QRectF(0, m_usedHeight - 1, width(), 1), theme::rule);
    }
}

} // namespace corvane
