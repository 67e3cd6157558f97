/*
 * Fills the tab with an entry's dimensioned drawings, either all on one sheet or one to a page.
 * Both forms first work out a single scale, in page units per millimetre, from the sizes of the
 * drawings and the room left after titles and dimension lines. A Draughtsman then draws at that
 * scale and returns each view's outline, from which the dimensions and titles are placed. With one
 * scale for all, the views keep their true proportions to each other.
 */
#include "popups/views/dimensions_view.h"

#include "look/grid.h"
#include "look/places.h"
#include "look/tab_row.h"
#include "look/theme.h"
#include "popups/pager.h"
#include "popups/views/drawing.h"

namespace corvane {

namespace {

using Drawings = std::vector<Drawing>;

constexpr double padding = 20;

TextStyle titleStyle()
{
    return theme::label.coloured(theme::muted).shrinking();
}

QString viewName(const Content& content, Block block, const Drawing& drawing)
{
    return content.text(block, "views." + drawing.view);
}

// In millimetres.
QSizeF largest(const Drawings& drawings)
{
    // A default QSize is (-1, -1), which the first drawing replaces. Width and height are
    // maximised separately: 120 by 80 and 90 by 140 give 120 by 140, a size that no single view
    // need have.
    QSize size;
    for (const Drawing& drawing : drawings)
        size = size.expandedTo(drawing.millimetres);
    return size;
}

QSizeF total(const Drawings& drawings)
{
    // The explicit zeros matter: a default QSize would start the sum at -1 and lose a millimetre
    // each way.
    QSize size(0, 0);
    for (const Drawing& drawing : drawings)
        size += drawing.millimetres;
    return size;
}

double scaleToFit(QSizeF millimetres, QSizeF room)
{
    // The tighter direction decides: 200 by 100 millimetres in a room of 600 by 400 gives min(3,
    // 4) = 3.
    return std::min(room.width() / millimetres.width(), room.height() / millimetres.height());
}

// All views on one sheet: side by side, or one under the other if that shows them larger.
class DrawingSheet : public Clip {
public:
    DrawingSheet(const QRectF& box, const Content& content, Block block, Drawings drawings)
        : Clip(box)
        , m_content(content)
        , m_block(block)
        , m_drawings(std::move(drawings))
        , m_titleWidth(widestTitle() + titleGap)
    {
        add<Shape>(rect(), theme::patch);
        const auto count = static_cast<double>(m_drawings.size());
        const QSizeF room = inset(rect(), padding).size();
        // Titles, gaps and dimension lines don't grow with the scale, so they come off the room
        // before scaling and are added back to centre the result. A row needs room for the height
        // dimension once, at its end, and for the width dimension once, below.
        const QSizeF rowMargins((count - 1) * rowGap + Draughtsman::heightRoom,
                                titleHeight + Draughtsman::widthRoom);
        // In a stack each view has its own width dimension below it, so that room counts once for
        // each view.
        const QSizeF stackMargins(m_titleWidth + Draughtsman::heightRoom,
                                  count * Draughtsman::widthRoom + (count - 1) * stackGap);
        const QSizeF row(total(m_drawings).width(), largest(m_drawings).height());
        const QSizeF stack(largest(m_drawings).width(), total(m_drawings).height());
        const double rowScale = scaleToFit(row, room - rowMargins);
        const double stackScale = scaleToFit(stack, room - stackMargins);
        // The larger scale wins, and a tie goes to the row. Margins aside, two views of 100 by 200
        // in 400 by 300 give 1.5 as a row and 0.75 as a stack, so they are drawn side by side.
        if (rowScale >= stackScale)
            drawRow(rowScale, cornerOf(row * rowScale + rowMargins));
        else
            drawStack(stackScale, cornerOf(stack * stackScale + stackMargins));
    }

private:
    static constexpr double rowGap = 44;
    static constexpr double stackGap = 10;
    static constexpr double titleHeight = 36;
    // Beside a stack, the names take one line each, and at least this room.
    static constexpr double narrowestTitle = 100;
    static constexpr double titleGap = 16;

    // Rounded up so that the longest name fits its box at full size. It also runs while the
    // members are being initialised, so it may read only those declared before m_titleWidth.
    double widestTitle() const
    {
        double widest = narrowestTitle;
        for (const Drawing& drawing : m_drawings)
            widest = std::max(
                widest,
                std::ceil(Text::measure(viewName(m_content, m_block, drawing), titleStyle()).width()));
        return widest;
    }

    // Where a thing of this size starts if it is centred.
    QPointF cornerOf(QSizeF size) const { return rect().center() - QPointF(size.width(), size.height()) / 2; }

    // The views are equally high, so the last one gives the height for all.
    void drawRow(double scale, QPointF corner)
    {
        const Draughtsman draughtsman(*this, m_content, m_block, scale);
        QRectF outline;
        for (const Drawing& drawing : m_drawings) {
            outline = draughtsman.draw(drawing, corner + QPointF(0, titleHeight));
            draughtsman.dimensionWidth(drawing, outline);
            // The title box reaches half a gap past the outline on both sides, so neighbouring
            // boxes touch but don't overlap: an outline 80 wide gets a box of 124.
            addTitle(drawing, {outline.x() - rowGap / 2, corner.y(), outline.width() + rowGap, 22},
                     titleStyle().centred());
            corner.rx() += outline.width() + rowGap;
        }
        // Needs at least one drawing, which addDimensions() ensures.
        draughtsman.dimensionHeight(m_drawings.back(), outline);
    }

    void drawStack(double scale, QPointF corner)
    {
        const Draughtsman draughtsman(*this, m_content, m_block, scale);
        for (const Drawing& drawing : m_drawings) {
            const QRectF outline = draughtsman.draw(drawing, corner + QPointF(m_titleWidth, 0));
            draughtsman.dimensionWidth(drawing, outline);
            draughtsman.dimensionHeight(drawing, outline);
            // The names form a column to the left of the views, each centred on the height of its
            // view. Taking titleGap off again keeps the text clear of the drawing.
            addTitle(drawing, {corner.x(), outline.center().y() - 20, m_titleWidth - titleGap, 40},
                     titleStyle().middle());
            // Moves past the outline, its width dimension and the gap, the same amounts that
            // stackMargins allowed for.
            corner.ry() += outline.height() + Draughtsman::widthRoom + stackGap;
        }
    }

    void addTitle(const Drawing& drawing, const QRectF& box, const TextStyle& style)
    {
        add<Text>(box, viewName(m_content, m_block, drawing), style);
    }

    const Content& m_content;
    Block m_block;
    Drawings m_drawings;
    // Has to stay below the three members above: members are initialised in order of declaration,
    // and widestTitle() reads them.
    double m_titleWidth;
};

// One view at a time, under a row of their names.
class DrawingPager : public Pager {
public:
    DrawingPager(const QRectF& box, const QString& className, const Content& content, Block block,
                 const Drawings& drawings)
        : Pager(box, className, static_cast<int>(drawings.size()))
    {
        const QRectF sheet = rect().adjusted(0, theme::target + theme::gap, 0, 0);
        add<Shape>(sheet, theme::patch);
        const QRectF room = inset(sheet, padding).adjusted(0, 4, 0, -Draughtsman::widthRoom + 8);
        // Scaled to the largest width and height of all the views, so a small view stays small
        // when its page is turned to.
        const Draughtsman draughtsman(*this, content, block, scaleToFit(largest(drawings), room.size()));

        std::vector<TabRow::Tab> tabs;
        for (int page = 0; const Drawing& drawing : drawings) {
            tabs.push_back({QString("bt_drt7q_%1").arg(++page), viewName(content, block, drawing)});
            // The callback copies the draughtsman, the drawing and the room, because the locals
            // and the caller's list are gone by the time a page is turned. The page number was
            // already raised in the line above, so pages count from 1.
            onFrames(page, [draughtsman, drawing, room] {
                const QSizeF half = draughtsman.sizeOf(drawing) / 2;
                const QRectF outline =
                    draughtsman.draw(drawing, room.center() - QPointF(half.width(), half.height()));
                draughtsman.dimensionWidth(drawing, outline);
                draughtsman.dimensionHeight(drawing, outline);
            });
        }

        auto& row = add<TabRow>(QRectF(0, 0, width(), theme::target), TabRow::Look::Segments, tabs);
        for (int page = 1; page <= row.count(); ++page)
            addPageButton(row.button(page), QString("dimensions_drt7q_%1").arg(page));
        animate([&row](int page) { row.mark(page); });
    }
};

} // namespace

void addDimensions(Node& page, const Content& content, const Entry& entry, Block block,
                   const QString& pagerClass)
{
    const Drawings drawings = drawingsOf(entry);
    // An entry without drawings leaves the tab empty; both classes below count on at least one.
    if (drawings.empty())
        return;
    // A class name for the pager is what selects the paged form.
    if (!pagerClass.isEmpty())
        page.add<DrawingPager>(places::tabContent, pagerClass, content, block, drawings);
    else
        page.add<DrawingSheet>(places::tabContent, content, block, drawings);
}

} // namespace corvane
