/*
 * Draws a video system in layers within one box: a background patch, the wires, the device cards
 * and a legend along the bottom. A single Grid turns each device's cell into a card rectangle, and
 * both route() and addDevice() work from those rectangles, so wires meet the edges of the cards.
 * Diagram and legend draw through the same addWire(), which keeps a sample identical to the wire
 * it explains.
 */
#include "popups/pagers/system_diagram.h"

#include "look/grid.h"
#include "look/theme.h"
#include "scene/path_shape.h"
#include "scene/picture.h"
#include "scene/text.h"

namespace corvane {

namespace {

constexpr double margin = 14;
constexpr double legendHeight = 36;
constexpr double wireRoom = 26;
// A device's label takes two lines at most, and keeps the margin from the card's sides and bottom.
constexpr double labelHeight = 30;
constexpr double labelMargin = theme::gap;

// Wires differ in weight or pattern as well as in colour. No diagram has both PoE and coax.
void addWire(Node& host, const QPolygonF& points, Wire wire)
{
    const auto draw = [&](const QColor& colour, const LineStyle& line) {
        host.add<PathShape>(lineThrough(points, line), colour);
    };
    switch (wire) {
    case Wire::Poe:
        return draw(theme::red, {.width = 4});
    case Wire::Coax:
        return draw(theme::muted, {.width = 6});
    case Wire::Network:
        return draw(theme::ink, {.width = 2});
    case Wire::Direct:
        return draw(theme::muted, {.width = 1});
    case Wire::Internet:
        return draw(theme::muted, {.width = 2, .dashed = true});
    }
}

// From edge to edge, with two bends between cards of different rows. It starts at the card that several
// wires share, so that their dashes coincide.
QPolygonF route(const QRectF& shared, const QRectF& card)
{
    const QPointF from = shared.center();
    const QPointF to = card.center();
    // Cards of one column are joined by a straight vertical line between their facing edges, so
    // this case has to come before the sideways one, which would start and end on the wrong sides.
    if (from.x() == to.x()) {
        const bool down = to.y() > from.y();
        return {{from.x(), down ? shared.bottom() : shared.top()},
                {to.x(), down ? card.top() : card.bottom()}};
    }
    const bool rightwards = to.x() > from.x();
    const double start = rightwards ? shared.right() : shared.left();
    const double end = rightwards ? card.left() : card.right();
    // The wire turns halfway between the two facing edges. From a card at (0, 0) to one at (126,
    // 86), both 100 by 60, it runs (100, 30), (113, 30), (113, 116), (126, 116). In a single row
    // the four points lie on one line.
    const double bend = (start + end) / 2;
    return {{start, from.y()}, {bend, from.y()}, {bend, to.y()}, {end, to.y()}};
}

void addDevice(Node& host, const QRectF& box, const VideoSystem::Device& device, bool isSubject)
{
    const ShapeStyle marked{
        .fill = theme::white, .edge = theme::red, .radius = theme::card.radius, .edgeWidth = 2};
    const TextStyle label = theme::small.leading(1.15).coloured(theme::ink).centred();
    host.add<Shape>(box, isSubject ? marked : theme::card);
    // Whatever the card's height, the top moves down just far enough to leave labelHeight above
    // the bottom margin.
    const QRectF labelBox =
        inset(box, labelMargin).adjusted(0, box.height() - labelHeight - 2 * labelMargin, 0, 0);
    // The bottom offset is relative to the card's own bottom, so the picture ends 3 above the
    // label.
    host.add<Picture>(box.adjusted(12, 9, -12, labelBox.top() - box.bottom() - 3), device.picture);
    host.add<Text>(labelBox, device.label,
                   isSubject ? label.weighted(QFont::DemiBold).breakingEvenly() : label);
}

void addLegend(Node& host, const QRectF& row, const VideoSystem& system)
{
    constexpr double sample = 28;
    double left = row.x();
    for (const auto& [wire, name] : system.legend) {
        addWire(host, {{left, row.center().y()}, {left + sample, row.center().y()}}, wire);
        left += sample + theme::gap;
        const double width = std::ceil(Text::measure(name, theme::small).width()) + 1;
        auto& text = host.add<Text>(QRectF(left, row.y(), width, row.height()), name, theme::small.middle());
        // A legend that is too wide is still drawn; the fault only reports the name that ran past
        // the row.
        if (left + width > row.right())
            text.reportFault("a legend of " + host.className() + " has no room: " + name);
        left += width + 20;
    }
}

} // namespace

void addSystemDiagram(Node& host, const QRectF& box, const VideoSystem& system)
{
    const Grid grid{.area = box.adjusted(margin, margin, -margin, -legendHeight - 4),
                    .columns = VideoSystem::columns,
                    .rows = VideoSystem::rows,
                    .gap = wireRoom};
    // Cells are numbered row by row, so a cell's y counts whole rows of columns.
    const auto card = [&grid](QPoint cell) { return grid.cell(cell.y() * VideoSystem::columns + cell.x()); };

    host.add<Shape>(box, theme::patch);
    for (const VideoSystem::Device& device : system.devices) {
        // A device wired to its own cell is one without a wire.
        if (device.wiredTo != device.cell)
            addWire(host, route(card(device.wiredTo), card(device.cell)), device.wire);
    }
    // Cards follow all the wires, so a wire that passes another card's cell runs behind that card.
    // Each device whose picture is the system's subject gets the marked style.
    for (const VideoSystem::Device& device : system.devices)
        addDevice(host, card(device.cell), device, device.picture == system.subject);
    addLegend(host, {box.x() + margin, box.bottom() - legendHeight, box.width() - 2 * margin, legendHeight},
              system);
}

} // namespace corvane
