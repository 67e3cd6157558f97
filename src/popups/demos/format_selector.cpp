/*
 * Shows a camera wired to a control, with three cables fanning out to three output cards. The
 * constructor lays out the still parts and keeps, for each output, its route, its red signal and
 * its card; pose() then derives the whole picture from the frame number alone. Outputs, control
 * positions and format labels are matched purely by index, so their order has to agree.
 */
#include "popups/demos/format_selector.h"

#include "look/grid.h"

namespace corvane {

namespace {

constexpr int formatCount = 3;
// The camera and the control stand on the canvas's middle, and the outputs fill its right.
constexpr double middle = artwork::canvas.center().y();
constexpr QRectF cameraBox{18, middle - 72, 166, 144};
constexpr QRectF controlBox{226, middle - 66, 124, 132};
// The three positions share the control's height, 8 inside its edge. addOutput() starts its cables
// level with them, and the marker and labels are placed in the same cells.
constexpr Grid positions{.area = controlBox.adjusted(8, 8, -8, -8), .rows = formatCount, .gap = 4};
constexpr QRectF outputs = artwork::canvas.adjusted(416, 8, -8, -8);
constexpr Grid cards{.area = outputs, .rows = formatCount, .gap = theme::gap};

// Gives the first part of a route as a stroked line of 24 straight pieces. The share must lie
// between 0 and 1, as pointAtPercent() takes no other value; at 0 all 25 points fall on the start.
QPainterPath startOf(const QPainterPath& route, double share)
{
    constexpr int segments = 24;
    QPolygonF points;
    for (int step = 0; step <= segments; ++step)
        points << route.pointAtPercent(share * step / segments);
    return lineThrough(points, artwork::cableLine);
}

} // namespace

FormatSelector::FormatSelector(const Topic& words, const Entry& camera, Control control, int stopFrame)
    : m_stopFrame(stopFrame)
{
    const double level = controlBox.center().y();
    add<Shape>(rect(), theme::patch);
    add<PathShape>(lineThrough({{190, level}, {controlBox.left(), level}}, artwork::cableLine), theme::red);
    artwork::addDevice(*this, cameraBox, camera.picture(), words("camera"));
    // The order of these calls decides the row: the first output gets the top card and belongs to
    // "SD", the second to "HD", the third to "PVX".
    addOutput(words / "standard", "devices/analog_monitor");
    addOutput(words / "other", "devices/dvr");
    addOutput(words / "pvx", entry("rec9").picture());
    addControl(words, control);
}

void FormatSelector::addOutput(const Topic& words, const QString& picture)
{
    // The count before push_back() is the new output's row, so the entry has to be stored last.
    const int index = static_cast<int>(m_outputs.size());
    const QRectF box = cards.cell(index);
    const QPainterPath route = artwork::curveBetween({controlBox.right(), positions.cell(index).center().y()},
                                                     {box.left(), box.center().y()});
    add<PathShape>(outlineOf(route, artwork::cableLine), theme::controlEdge);
    // Starts empty over the grey cable of the same route, and is filled by pose().
    auto& signal = add<PathShape>(QPainterPath(), theme::red);

    auto& card = add<Clip>(box);
    card.add<Shape>(card.rect(), theme::card);
    card.add<Picture>(QRectF(10, 10, 80, 62), picture);
    card.add<Text>(QRectF(100, 4, 170, 32), words("title"),
                   theme::label.aligned(Qt::AlignLeft | Qt::AlignBottom).shrinking());
    card.add<Text>(QRectF(100, 38, 170, 40), words("text"), theme::small);
    m_outputs.push_back({route, &signal, &card});
}

void FormatSelector::addControl(const Topic& words, Control control)
{
    const bool inMenu = control == Control::Menu;
    add<Shape>(controlBox, artwork::darkPatch);
    add<Text>(QRectF(controlBox.left() - 14, controlBox.bottom() + 8, controlBox.width() + 28, 20),
              words(inMenu ? "menu" : "switch"), theme::label.sized(13).centred());

    if (!inMenu)
        add<Shape>(positions.area.adjusted(0, 0, -76, 0), ShapeStyle{.fill = theme::edgeOnInk, .radius = 16});
    // Added before the labels, so that the words lie over it. In a menu it is a bar across the
    // whole cell; on a switch it is a round knob of 26 in a track 32 wide, which leaves 3 at
    // either side.
    auto& marker = add<Clip>(positions.cell(0));
    marker.add<Shape>(inMenu ? marker.rect() : QRectF(3, 5, 26, 26),
                      ShapeStyle{.fill = theme::red, .radius = inMenu ? 6.0 : 13.0});
    m_marker = &marker;

    int index = 0;
    for (const char* format : {"SD", "HD", "PVX"})
        add<Text>(positions.cell(index++).adjusted(inMenu ? 14 : 46, 0, 0, 0), format,
                  theme::label.coloured(theme::white).middle());
}

void FormatSelector::pose(int frame)
{
    // Each format has a third of the run: the marker moves to it, then the signal travels.
    constexpr double moving = 0.3;
    // Runs from 0 at frame 2 to 3 at the stop frame, and stays at 3 afterwards. With a stop frame
    // of 32, frame 7 gives 0.5: the first signal has then travelled (0.5 - 0.3) / 0.7, about 0.29
    // of its route. Frame 1 gives a negative run, which the clamps below turn into 0.
    const double run = frame >= m_stopFrame ? formatCount : (frame - 2.0) / (m_stopFrame - 2) * formatCount;

    // Each format adds up to 1 as its turn begins, so the sum ends on the index of the current
    // one. At a run of 1.15 it is -1 + 1 + 0.5 = 0.5, halfway from the first row to the second.
    // During the first format's move it is still negative, and the marker waits on the top row.
    double position = -1;
    for (int index = 0; const Output& output : m_outputs) {
        const double time = run - index++;
        const double travelled = std::clamp((time - moving) / (1 - moving), 0.0, 1.0);
        position += std::clamp(time / moving, 0.0, 1.0);
        output.signal->setPath(startOf(output.route, travelled));
        output.card->setOpacity(0.35 + 0.65 * travelled);
    }
    const QPointF first = positions.cell(0).topLeft();
    m_marker->setPosition(first + (positions.cell(1).topLeft() - first) * std::max(position, 0.0));
}

} // namespace corvane
