/*
 * Finds which views of a product have drawings, and lays them on a sheet with red dimension lines
 * and figures in millimetres and inches. The views come from drawingsOf; draw places one and
 * returns its rounded outline, which dimensionWidth and dimensionHeight need so that their lines
 * meet the picture. A Draughtsman keeps one scale for its views and holds references to the sheet
 * and the content, which must outlive it.
 */
#include "popups/views/drawing.h"

#include "look/theme.h"
#include "prose/camera_phrasebook.h"
#include "scene/path_shape.h"
#include "scene/picture.h"
#include "scene/text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace corvane {

namespace {

// From the outline to its dimension line.
constexpr double offset = 14;
constexpr double figureLine = 18;

// A line from x 0 to `length` with its arrowheads, and the two extension lines that come down from an outline
// whose lower edge is y 0.
QPainterPath dimensionLine(double length)
{
    const double head = std::min(9.0, length / 3);
    const double middle = offset + 0.5;
    QPainterPath path;
    path.addRect(0, 3, 1, offset + 3);
    path.addRect(length - 1, 3, 1, offset + 3);
    // At length 100 the heads are 9 long: the bar runs from x 10 to 90, with tips at 1 and 99,
    // just inside the extension lines. At length 12 the heads shrink to 4 and leave a bar of 2.
    path.addRect(1 + head, offset, length - 2 - 2 * head, 1);
    for (const auto& [tip, base] : {std::pair{1.0, 1 + head}, std::pair{length - 1, length - 1 - head}}) {
        path.addPolygon(QPolygonF({{tip, middle}, {base, middle - 3}, {base, middle + 3}}));
        path.closeSubpath();
    }
    return path;
}

} // namespace

std::vector<Drawing> drawingsOf(const Entry& entry)
{
    QFile file(":/corvane/assets/drawings/sizes.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonValue sizes = QJsonDocument::fromJson(file.readAll())[entry.key];

    std::vector<Drawing> drawings;
    for (const QString view : {"front", "rear", "side", "top", "base"}) {
        // An entry or view missing from the file reads as undefined, not as an array, and is
        // passed over.
        if (const QJsonValue size = sizes[view]; size.isArray())
            drawings.push_back(
                {"drawings/" + entry.key + '-' + view, view, {size[0].toInt(), size[1].toInt()}});
    }
    return drawings;
}

Draughtsman::Draughtsman(Node& sheet, const Content& content, Block block, double unitsPerMillimetre)
    : m_sheet(sheet)
    , m_content(content)
    , m_block(block)
    , m_scale(unitsPerMillimetre)
{
}

QSizeF Draughtsman::sizeOf(const Drawing& drawing) const
{
    // QSize times a double rounds to whole units: 101 mm at a scale of 0.25 gives 25, not 25.25.
    return drawing.millimetres * m_scale;
}

QRectF Draughtsman::draw(const Drawing& drawing, QPointF topLeft) const
{
    const QRectF outline(topLeft.toPoint(), sizeOf(drawing));
    // The sizes are whole millimetres, so the picture is stretched by a hair to meet its extension lines.
    m_sheet.add<Picture>(outline, drawing.picture, PictureStyle{.fit = Qt::IgnoreAspectRatio});
    return outline;
}

void Draughtsman::dimensionWidth(const Drawing& drawing, const QRectF& outline) const
{
    m_sheet.add<PathShape>(dimensionLine(outline.width()).translated(outline.bottomLeft()), theme::red);

    const int width = drawing.millimetres.width();
    // The metric figure ends 4 left of the centre and the inches begin 4 right of it, as 88 is the
    // box's 80 plus a gap of 8. The row ends 39 below the outline, within widthRoom.
    const QRectF left(outline.center().x() - 84, outline.bottom() + offset + 5, 80, figureLine + 2);
    m_sheet.add<Text>(left, metric(width), theme::label.aligned(Qt::AlignRight | Qt::AlignVCenter));
    m_sheet.add<Text>(left.translated(88, 0), imperial(width), theme::small.middle());
}

void Draughtsman::dimensionHeight(const Drawing& drawing, const QRectF& outline) const
{
    // Swaps the axes: a point (x, y) of the horizontal line goes to (right + y, top + x), so the
    // line runs down the right side.
    const QTransform upright(0, 1, 1, 0, outline.right(), outline.top());
    m_sheet.add<PathShape>(upright.map(dimensionLine(outline.height())), theme::red);

    const int height = drawing.millimetres.height();
    const QRectF upper(outline.right() + offset + 10, outline.center().y() - figureLine, 76, figureLine);
    m_sheet.add<Text>(upper, metric(height), theme::label.middle());
    m_sheet.add<Text>(upper.translated(0, figureLine), imperial(height), theme::small.middle());
}

QString Draughtsman::metric(int millimetres) const
{
    return CameraPhrasebook(m_content, m_block).millimetres(millimetres, millimetres);
}

QString Draughtsman::imperial(int millimetres) const
{
    // 100 mm is 3.937 inches, written 3.9, or 3,9 where the mark is a comma.
    const QString decimalMark = CameraPhrasebook(m_content, m_block)("decimalMark");
    return m_content.text(m_block, "views.inches")
        .arg(QString::number(millimetres / 25.4, 'f', 1).replace('.', decimalMark));
}

} // namespace corvane
