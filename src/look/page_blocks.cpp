#include "look/page_blocks.h"

#include "look/grid.h"
#include "look/table.h"
#include "look/theme.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace corvane {

namespace {

constexpr double figureHeight = 68;
// Shorter than this, the picture beside a table no longer shows the product.
constexpr double smallestPicture = 72;
constexpr double tightestPitch = 30;

struct OrderingPlan {
    QRectF table;
    std::vector<QRectF> notes;
    QRectF picture;
};

// The measures of a feature: an icon on its patch, beside a title over a text.
struct FeatureLook {
    double patch;
    QColor patchColour;
    TextStyle title;
    TextStyle text;

    double indent() const { return patch + 10; }
    // A title shrinks to stay on its line, but no smaller than its text: beyond that, it wraps.
    double titleHeight(const QString& words, double width) const
    {
        const double line = std::ceil(title.size * title.lineHeight);
        if (Text::measure(words, title.sized(text.size), width).height() <= line)
            return line;
        return std::ceil(Text::measure(words, title, width).height());
    }
    double height(const FeatureLine& feature, double width) const
    {
        const double words = width - indent();
        return std::max(patch, titleHeight(feature.title, words)
                                   + std::ceil(Text::measure(feature.text, text, words).height()));
    }
};

FeatureLook noteLook()
{
    return {44, theme::wash, theme::label.leading(1.4), theme::note.leading(1.3)};
}

// From the roomiest to the tightest, each with the most features that it is meant for.
std::vector<std::pair<FeatureLook, std::size_t>> listLooks()
{
    return {
        {{44, theme::white, theme::label.leading(1.3),
          theme::note.coloured(theme::overBackdrop).leading(1.25)},
         10},
        {{36, theme::white, theme::label.sized(14), theme::small.coloured(theme::overBackdrop).leading(1.15)},
         12},
        {{32, theme::white, theme::label.sized(14).leading(1.2),
          theme::small.coloured(theme::overBackdrop).leading(1.1)},
         std::numeric_limits<std::size_t>::max()},
    };
}

// A list reads along its rows, two features to a row.
constexpr std::size_t listColumns = 2;

std::size_t listRows(std::size_t features)
{
    return (features + listColumns - 1) / listColumns;
}

// Each row is as high as the tallest of its features.
std::vector<double> rowHeights(const std::vector<FeatureLine>& features, const FeatureLook& look,
                               double width)
{
    std::vector<double> rows;
    for (std::size_t index = 0; index < features.size(); ++index) {
        const double height = look.height(features[index], width);
        if (index % listColumns == 0)
            rows.push_back(height);
        else
            rows.back() = std::max(rows.back(), height);
    }
    return rows;
}

void addKeyFigure(Node& page, const QRectF& box, const KeyFigure& figure)
{
    const QRectF words = inset(box, 14, 10);
    page.add<Shape>(box, theme::patch);
    page.add<Text>(QRectF(words.x(), words.y(), words.width(), 18), figure.label, theme::small);
    page.add<Text>(words.adjusted(0, 19, 0, 0), figure.value, theme::figure.middle().shrinking());
}

// Returns the title, which stands for the feature.
Text& addFeature(Node& page, const QRectF& box, const FeatureLine& feature, const FeatureLook& look)
{
    const bool plain = feature.icon.startsWith("icons/");
    const QRectF patch(box.topLeft(), QSizeF(look.patch, look.patch));
    page.add<Shape>(patch, ShapeStyle{.fill = look.patchColour, .radius = theme::radius});
    page.add<Picture>(inset(patch, std::round(look.patch * (plain ? 0.22 : 0.13))), feature.icon,
                      plain ? theme::ink : QColor());

    const QRectF words = box.adjusted(look.indent(), 0, 0, 0);
    const double titleHeight = look.titleHeight(feature.title, words.width());
    auto& title = page.add<Text>(QRectF(words.topLeft(), QSizeF(words.width(), titleHeight)), feature.title,
                                 look.title.shrinking());
    page.add<Text>(words.adjusted(0, titleHeight, 0, 0), feature.text, look.text.shrinking());
    return title;
}

QString noRoom(const QString& item, const Node& page, const FeatureLine& line)
{
    return QString("a %1 of %2 has no room: %3").arg(item, page.className(), line.title);
}

// The height of each note at a width.
std::vector<double> noteHeights(const std::vector<FeatureLine>& notes, double width)
{
    std::vector<double> heights;
    heights.reserve(notes.size());
    for (const FeatureLine& note : notes)
        heights.push_back(noteLook().height(note, width));
    return heights;
}

// Notes go under the table while there is room, and the rest under the picture, which keeps what they leave
// of its column but never less than the smallest picture. They are given by their heights in either column,
// and the rows by what their wrapped lines need.
OrderingPlan planOrdering(const QRectF& column, const QRectF& pictureColumn, const std::vector<double>& rows,
                          const std::vector<double>& besideTable, const std::vector<double>& underPicture,
                          double pitch)
{
    OrderingPlan plan{
        .table = {column.topLeft(),
                  QSizeF(column.width(), std::min(column.height(), Table::heightFor(rows, pitch)))}};
    double top = plan.table.bottom() + page_places::blockGap;
    std::size_t note = 0;
    for (; note < besideTable.size() && top + besideTable[note] <= column.bottom(); ++note) {
        plan.notes.emplace_back(column.x(), top, column.width(), besideTable[note]);
        top += besideTable[note] + page_places::blockGap;
    }
    if (pictureColumn.isEmpty())
        return plan;

    // As many of the rest as leave the smallest picture above them.
    double under = 0;
    std::size_t last = note;
    for (; last < underPicture.size(); ++last) {
        if (pictureColumn.height() - under - page_places::blockGap - underPicture[last] < smallestPicture)
            break;
        under += page_places::blockGap + underPicture[last];
    }
    const double pictureHeight = std::min(page_places::picture.height(), pictureColumn.height() - under);
    plan.picture = {pictureColumn.topLeft(), QSizeF(pictureColumn.width(), pictureHeight)};
    top = plan.picture.bottom() + page_places::blockGap;
    for (; note < last; ++note) {
        plan.notes.emplace_back(pictureColumn.x(), top, pictureColumn.width(), underPicture[note]);
        top += underPicture[note] + page_places::blockGap;
    }
    return plan;
}

} // namespace

void addDescription(Node& page, const QRectF& box, const QString& prose,
                    const std::vector<KeyFigure>& figures)
{
    const int rows = static_cast<int>(figures.size() + 1) / 2;
    const double height = rows * (figureHeight + theme::gap) - theme::gap;
    const Grid grid{
        .area = box.adjusted(0, box.height() - height, 0, 0), .columns = 2, .rows = rows, .gap = theme::gap};
    page.add<Text>(box.adjusted(0, 4, 0, -height - theme::gap), prose, theme::lead.shrinking());
    for (int index = 0; const KeyFigure& figure : figures)
        addKeyFigure(page, grid.cell(index++), figure);
}

void addFeatureList(Node& page, const QRectF& box, const std::vector<FeatureLine>& features)
{
    constexpr double margin = 12;
    constexpr double tightestGap = 4;
    const double width = std::floor((box.width() - margin) / listColumns) - margin;
    // The look that the number of features calls for, or a tighter one where its rows run out of room.
    FeatureLook look{};
    std::vector<double> rows;
    for (const auto& [candidate, most] : listLooks()) {
        if (features.size() > most)
            continue;
        look = candidate;
        rows = rowHeights(features, look, width);
        const double least =
            std::accumulate(rows.begin(), rows.end(), 0.0) + tightestGap * static_cast<double>(rows.size());
        if (least <= box.height())
            break;
    }
    // The room left is shared out: a full share between rows, half of one above the first and below the last.
    // Each row thus takes an even share of the box's height, which featureListBox keeps.
    const double used = std::accumulate(rows.begin(), rows.end(), 0.0);
    const double gap =
        std::max(tightestGap, std::floor((box.height() - used) / static_cast<double>(rows.size())));
    double top = box.y() + gap / 2;
    for (std::size_t index = 0; index < features.size(); ++index) {
        const std::size_t column = index % listColumns;
        const double row = rows[index / listColumns];
        const double left = box.x() + margin + static_cast<double>(column) * (width + margin);
        const QRectF place(left, std::round(top), width, row);
        Text& title = addFeature(page, place, features[index], look);
        if (place.bottom() > box.bottom())
            title.reportFault(noRoom("feature", page, features[index]));
        if (column == listColumns - 1)
            top += row + gap;
    }
}

QRectF featureListBox(const QRectF& box, std::size_t rows, std::size_t features, double bottom)
{
    const std::size_t needed = listRows(features);
    if (needed <= rows)
        return box;
    const double height = box.height() * static_cast<double>(needed) / static_cast<double>(rows);
    return {box.topLeft(), QSizeF(box.width(), std::min(height, bottom - box.top()))};
}

QRectF addOrdering(Node& page, const QRectF& column, const QRectF& pictureColumn, const TextTable& table,
                   const std::vector<FeatureLine>& notes)
{
    const std::vector<double> besideTable = noteHeights(notes, column.width());
    const std::vector<double> underPicture =
        pictureColumn.isEmpty() ? std::vector<double>() : noteHeights(notes, pictureColumn.width());
    // Each try closes the rows up a little more, down to a pitch that still reads as a table.
    OrderingPlan plan;
    const std::vector<double> rows = Table::wrappedRows(table, column.width());
    for (double pitch = Table::comfortablePitch; pitch >= tightestPitch; pitch -= 2) {
        plan = planOrdering(column, pictureColumn, rows, besideTable, underPicture, pitch);
        if (plan.notes.size() == notes.size())
            break;
    }
    Table& placed = page.add<Table>(plan.table, table);
    for (std::size_t index = 0; index < notes.size(); ++index) {
        if (index < plan.notes.size())
            addFeature(page, plan.notes[index], notes[index], noteLook());
        else
            placed.reportFault(noRoom("note", page, notes[index]));
    }
    return plan.picture;
}

std::vector<QRectF> buttonRow(const QRectF& row, const std::vector<ButtonFace>& faces)
{
    double wanted = -theme::gap;
    for (const ButtonFace& face : faces)
        wanted += face.width() + theme::gap;

    std::vector<QRectF> boxes;
    double left = row.x();
    for (const ButtonFace& face : faces) {
        const double excess = std::max(0.0, wanted - row.width()) / static_cast<double>(faces.size());
        boxes.emplace_back(left, row.y(), face.width() - std::ceil(excess), row.height());
        left = boxes.back().right() + theme::gap;
    }
    return boxes;
}

} // namespace corvane
