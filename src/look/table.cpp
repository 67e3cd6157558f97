/*
 * Sets a text table into a fixed box. Column widths come first, since they decide which cells
 * wrap; the wrapped heights then decide how far the row pitch must drop to fit. wrappedRows() and
 * the constructor both go through columnWidths() and cellStyle(), so the rows are measured as they
 * are drawn, as long as both are given the same width.
 */
#include "look/table.h"

#include "look/theme.h"
#include "scene/text.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace corvane {

namespace {

constexpr double padding = 10;
constexpr double headingHeight = 38;
// Above and below the lines of a row whose cells wrap, together: two lines fill a comfortable row.
constexpr double wrappedRoom = 14;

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
    // Rounded up to whole units, so that the text is not a fraction too wide for its column.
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
        // Takes one unit at a time from the column with the most slack. Widths of 200 and 120
        // whose longest words need 80 and 100 have slack 120 and 20, so in a room of 280 the first
        // gives all 40. The loop goes on when the slack falls below 0, so columns can end up
        // narrower than a word.
        while (total() > room) {
            const auto most = std::ranges::max_element(slack);
            *most -= 1;
            widths[most - slack.begin()] -= 1;
        }
    }
    // Room left over is shared in whole units: 13 over 3 columns gives 4 each, and the last 1
    // stays empty.
    const double spare = std::floor((room - total()) / static_cast<double>(widths.size()));
    for (double& width : widths)
        width += spare;
    return widths;
}

} // namespace

std::vector<double> Table::wrappedRows(const TextTable& table, double width)
{
    const std::vector<double> widths = columnWidths(table, width);
    std::vector<double> needs;
    needs.reserve(table.rows.size());
    for (const QStringList& row : table.rows) {
        double tallest = 0;
        for (qsizetype column = 0; column < std::min(row.size(), table.headings.size()); ++column) {
            const TextStyle style = cellStyle(column);
            const double height = Text::measure(row[column], style, widths[column] - 2 * padding).height();
            // One line is 14 * 1.2 = 16.8, rounded to 17; only a taller text counts as wrapped.
            if (height > std::round(style.size * style.lineHeight))
                tallest = std::max(tallest, std::ceil(height));
        }
        // Two lines that measure 34 need 34 + 14 = 48, the comfortable pitch; 0 leaves the row to
        // the pitch.
        needs.push_back(tallest > 0 ? tallest + wrappedRoom : 0);
    }
    return needs;
}

double Table::heightFor(const std::vector<double>& wrapped, double pitch)
{
    return std::accumulate(wrapped.begin(), wrapped.end(), headingHeight,
                           [pitch](double sum, double need) { return sum + std::max(pitch, need); });
}

Table::Table(const QRectF& box, const TextTable& table)
    : Clip(box)
{
    const std::vector<double> widths = columnWidths(table, width());
    // Places cells at m_usedHeight and then moves it down, so rows must be added in order from the
    // top. The headings set the number of columns: a short row leaves blanks, and cells beyond the
    // last heading are not drawn.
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
    // The closest pitch that fills the box; where even the wrapped rows find no room, all share it alike.
    std::vector<double> wrapped = wrappedRows(table, width());
    double pitch = comfortablePitch;
    // Five unwrapped rows in a box 238 high want 38 + 5 * 48 = 278, so the pitch drops to 40.
    while (pitch > 1 && heightFor(wrapped, pitch) > height())
        pitch -= 1;
    if (heightFor(wrapped, pitch) > height()) {
        // Cleared so that the max() below gives each row the same pitch, wrapped or not.
        std::ranges::fill(wrapped, 0);
        // The 1 keeps a table without rows from dividing by 0.
        pitch = std::floor((height() - headingHeight)
                           / static_cast<double>(std::max<std::size_t>(table.rows.size(), 1)));
    }
    for (std::size_t index = 0; index < table.rows.size(); ++index) {
        const QStringList& row = table.rows[index];
        if (row.size() > table.headings.size())
            reportFault("a row of a table has more cells than headings: " + row.join(", "));
        addRow(row, std::max(pitch, wrapped[index]), cellStyle);
        // addRow() has already moved m_usedHeight to the row's end, so the rule fills the row's
        // last unit.
        add<Shape>(QRectF(0, m_usedHeight - 1, width(), 1), theme::rule);
    }
}

} // namespace corvane
