#include "look/page_blocks.h"

#include "look/grid.h"
#include "look/table.h"
#include "look/theme.h"

#include <cmath>

namespace corvane {

namespace {

constexpr double figureHeight = 68;
constexpr double iconPatch = 44;
constexpr double featureIndent = iconPatch + 12;
constexpr double featureTitleHeight = 21;

TextStyle featureText()
{
    return theme::note.leading(1.3).shrinking();
}

void addKeyFigure(Node& page, const QRectF& box, const KeyFigure& figure)
{
    const QRectF words = inset(box, 14, 10);
    page.add<Shape>(box, theme::patch);
    page.add<Text>(QRectF(words.x(), words.y(), words.width(), 18), figure.label, theme::small);
    page.add<Text>(words.adjusted(0, 19, 0, 0), figure.value, theme::figure.middle().shrinking());
}

void addFeatureIcon(Node& page, const QRectF& patch, const QString& icon)
{
    const bool plain = icon.startsWith("icons/");
    page.add<Shape>(patch, theme::patch);
    page.add<Picture>(inset(patch, std::round(patch.width() * (plain ? 0.22 : 0.13))), icon,
                      plain ? theme::ink : QColor());
}

void addFeature(Node& page, const QRectF& box, const FeatureLine& feature)
{
    addFeatureIcon(page, {box.topLeft(), QSizeF(iconPatch, iconPatch)}, feature.icon);
    const QRectF words = box.adjusted(featureIndent, 0, 0, 0);
    page.add<Text>(QRectF(words.topLeft(), QSizeF(words.width(), featureTitleHeight)), feature.title,
                   theme::label.middle().shrinking());
    page.add<Text>(words.adjusted(0, featureTitleHeight + 1, 0, 0), feature.text, featureText());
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

void addFeatureList(Node& page, const QRectF& box, const std::vector<FeatureLine>& features, int columns)
{
    const int rows = (static_cast<int>(features.size()) + columns - 1) / columns;
    const Grid grid{.area = box.adjusted(0, 8, 0, 0), .columns = columns, .rows = rows};
    for (int index = 0; const FeatureLine& feature : features)
        addFeature(page, grid.cell(index++).adjusted(0, 0, -16, 0), feature);
}

void addFeatureRows(Node& page, const QRectF& box, const std::vector<FeatureLine>& features)
{
    constexpr double height = 36;
    constexpr double indent = height + 12;
    const double pitch = (box.height() - height) / std::max(1.0, static_cast<double>(features.size()) - 1);
    for (int index = 0; const FeatureLine& feature : features) {
        const double top = box.y() + std::round(pitch * index++);
        const QRectF line(box.x() + indent, top, box.width() - indent, height / 2);
        addFeatureIcon(page, {box.x(), top, height, height}, feature.icon);
        page.add<Text>(line, feature.title, theme::label.middle());
        page.add<Text>(line.translated(0, height / 2), feature.text, theme::small.middle());
    }
}

void addOrdering(Node& page, const QRectF& box, const TextTable& table, const std::vector<FeatureLine>& notes)
{
    constexpr double spacing = 20;
    double top = page.add<Table>(box, table).bottom() + spacing;
    for (const FeatureLine& note : notes) {
        const double words = Text::measure(note.text, featureText(), box.width() - featureIndent).height();
        const double height = std::max(iconPatch, featureTitleHeight + 1 + std::ceil(words));
        if (top + height > box.bottom())
            break;
        addFeature(page, {box.x(), top, box.width(), height}, note);
        top += height + spacing;
    }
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
