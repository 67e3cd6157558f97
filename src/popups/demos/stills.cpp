/*
 * Draws the demonstrations that have no frames: each function fills the canvas once with photos,
 * tags, devices and words, and keeps nothing. They share one signature, so a function that shows
 * no particular camera leaves that parameter unnamed. Most compare two states, side by side or in
 * two rows, and mark the better one in red. Several use fixed coordinates that add up to a canvas
 * 700 wide, while heights are mostly taken from the canvas.
 */
#include "popups/demos/stills.h"

#include "look/grid.h"
#include "popups/demos/artwork.h"

namespace corvane::stills {

using namespace artwork;

namespace {

Grid sideBySide(const Node& canvas)
{
    return {.area = canvas.rect(), .columns = 2, .gap = theme::gap};
}

Grid stacked(const Node& canvas)
{
    return {.area = canvas.rect(), .rows = 2, .gap = theme::gap};
}

// The scene's name leads to two pictures, such as "wdr_off" and "wdr_on", while the captions are
// the topic's own words "off" and "on".
void offAndOn(Node& canvas, const Topic& words, const QString& scene)
{
    addPhoto(canvas, sideBySide(canvas).cell(0), scene + "_off", words("off"));
    addPhoto(canvas, sideBySide(canvas).cell(1), scene + "_on", words("on"), theme::red);
}

// The clip makes a row's contents start from its own corner, so both rows of a comparison can use
// the same coordinates.
Clip& addRow(Node& canvas, int index)
{
    auto& row = canvas.add<Clip>(stacked(canvas).cell(index));
    row.add<Shape>(row.rect(), theme::patch);
    return row;
}

// The caption's box ends 8 above the cable and its words stand on that edge, so a second line
// grows upwards, away from the cable.
void addCableRun(Node& row, double from, double to, const QString& caption, const QColor& colour,
                 bool dashed = false)
{
    // The middle of the devices that it joins.
    constexpr double level = 71;
    row.add<PathShape>(lineThrough({{from, level}, {to, level}}, {.width = 3, .dashed = dashed}), colour);
    row.add<Text>(QRectF(from, level - 44, to - from, 36), caption,
                  theme::small.aligned(Qt::AlignHCenter | Qt::AlignBottom));
}

} // namespace

void wdr(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    offAndOn(canvas, words, "wdr");
    // The burnt-out picture has no outline of its own on white.
    canvas.add<Shape>(sideBySide(canvas).cell(0),
                      ShapeStyle{.edge = theme::controlEdge, .radius = theme::radius});
}

void noise(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    offAndOn(canvas, words, "noise");
}

void fisheye(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    const double height = canvas.height();
    // The panel is 276 wide: a round picture of 252, cut by a radius of half its side, with 12
    // left and right. The photos begin 8 further on, at 284, and the two lower ones of 204 with 8
    // between them end at 700 like the one above.
    canvas.add<Shape>(QRectF(0, 0, 276, height), darkPatch);
    canvas.add<Picture>(QRectF(12, (height - 252) / 2, 252, 252), "demos/fisheye",
                        PictureStyle{.radius = 126});
    addTag(canvas, {theme::gap, theme::gap}, "360°", theme::red);
    addPhoto(canvas, {284, 0, 416, 112}, "fisheye_panorama", words("panorama"));
    addPhoto(canvas, {284, 120, 204, height - 120}, "fisheye_view_1", words("reception"));
    addPhoto(canvas, {496, 120, 204, height - 120}, "fisheye_view_2", words("lounge"));
}

void panorama(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    const QRectF missed = stacked(canvas).cell(0);
    canvas.add<Shape>(missed, darkPatch);
    // The dim panorama is what one camera misses. The bright single view is laid over its middle,
    // 214 in from either end, which leaves 272 of a width of 700.
    addPhoto(canvas, missed, "panorama").setOpacity(0.25);
    addPhoto(canvas, inset(missed, 214, 0), "panorama_single");
    // Added to the canvas on its own, because a caption given to the bright photo would stand in
    // that photo's corner instead of the row's.
    addTag(canvas, {theme::gap, theme::gap}, words("single"));
    addPhoto(canvas, stacked(canvas).cell(1), "panorama", words("whole"), theme::red);
}

void peopleCounting(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    // The figures that the picture shows beside its arrows.
    constexpr int entered = 128;
    constexpr int left = 96;
    struct Counter {
        const char* key;
        int count;
        QColor colour;
    };

    addPhoto(canvas, {0, 0, 434, canvas.height()}, "people_counting");
    const Grid cells{.area = {442, 0, 258, canvas.height()}, .rows = 3, .gap = theme::gap};
    int index = 0;
    // The third figure is worked out from the other two, 128 - 96 = 32, so the three cards agree
    // whenever one is changed.
    for (const Counter& counter : {Counter{"in", entered, theme::green}, Counter{"out", left, theme::red},
                                   Counter{"inside", entered - left, theme::ink}}) {
        auto& card = canvas.add<Clip>(cells.cell(index++));
        card.add<Shape>(card.rect(), theme::patch);
        card.add<Text>(QRectF(16, 10, 226, 20), words(counter.key), theme::note);
        card.add<Text>(QRectF(16, 30, 226, 50), QString::number(counter.count),
                       theme::display.coloured(counter.colour));
    }
}

void poeExtender(Node& canvas, const Topic& words, const Entry& camera)
{
    // Places within a row, shared by both rows. The boxes are centred on 38 + 66 / 2 = 71, the
    // level at which addCableRun() draws, so the two must change together.
    constexpr QRectF source{30, 38, 100, 66};
    constexpr QRectF midway{300, 38, 100, 66};
    constexpr QRectF farEnd{570, 38, 100, 66};
    // Both rows begin alike, with a switch and a first run of cable up to the middle place. The
    // clip returned belongs to the canvas, and the caller adds the rest of the row to it.
    const auto addFirstRun = [&](int index, const QString& caption, const QColor& colour) -> Clip& {
        Clip& row = addRow(canvas, index);
        addTag(row, {theme::gap, theme::gap}, caption, colour);
        addDevice(row, source, "devices/switch", words("switch"));
        addCableRun(row, source.right() + 6, midway.left() - 8, words("firstRun"), colour);
        return row;
    };

    Clip& without = addFirstRun(0, words("off"), theme::ink);
    addDevice(without, midway, camera.picture(), words("camera"));
    // Dashed and grey, this run goes right up to the building: it stands for the distance that is
    // not covered. In the second row the extender takes the middle place and the camera moves to
    // the far end.
    addCableRun(without, midway.right() + 8, farEnd.left(), words("outOfReach"), cable, true);
    addDevice(without, farEnd, "devices/building", words("farSite"));

    Clip& with = addFirstRun(1, words("on"), theme::red);
    addDevice(with, midway, "accessories/poe_extender", words("title"));
    addCableRun(with, midway.right() + 8, farEnd.left() - 8, words("secondRun"), theme::red);
    addDevice(with, farEnd, camera.picture(), words("camera"));
}

void h265(Node& canvas, const Topic& words, const Entry& /*camera*/)
{
    constexpr QRectF bar{290, 68, 390, 26};
    // Shares are drawn from the bar's left edge over one another, so a longer one has to be added
    // before a shorter one.
    const auto addShare = [&](Node& row, double share, const QColor& colour) {
        row.add<Shape>(QRectF(bar.topLeft(), QSizeF(bar.width() * share, bar.height())),
                       ShapeStyle{.fill = colour, .radius = 6});
    };
    const auto addCodec = [&](int index, const QString& name, const Topic& codec,
                              const QColor& colour) -> Clip& {
        Clip& row = addRow(canvas, index);
        addPhoto(row, {0, 0, 270, row.height()}, "stream", name, colour);
        row.add<Text>(QRectF(bar.left(), 11, bar.width(), 20), words("measure"), theme::note);
        row.add<Text>(QRectF(bar.left(), 31, bar.width(), 32), codec("share"), theme::title.coloured(colour));
        row.add<Text>(QRectF(bar.left(), 102, bar.width(), 22), codec("note"), theme::body.sized(14));
        // The pale track of the full width comes with the row, so whatever share the caller adds
        // lies over it.
        addShare(row, 1, theme::edge);
        return row;
    };

    addShare(addCodec(0, "H.264", words / "before", theme::ink), 1, theme::muted);
    Clip& saving = addCodec(1, "H.265", words / "after", theme::red);
    // Of the 390 units, the light part covers 312 and the red one 156. These shares are set here
    // while the words beside them come from the content, so both need changing together.
    addShare(saving, 0.8, QColor(0xe9, 0xa6, 0xa3));
    addShare(saving, 0.4, theme::red);
}

void ndaa(Node& canvas, const Topic& words, const Entry& camera)
{
    const auto count = static_cast<int>(std::ranges::count(entries(), camera.family, &Entry::family));
    // Two rows of count / 2 + 1 cells always hold the heading and every member of the family. Five
    // cameras give 3 columns, whose 6 cells are all used; four also give 3, and the last cell
    // stays empty.
    const Grid cells{.area = canvas.rect(), .columns = count / 2 + 1, .rows = 2, .gap = theme::gap};
    const QRectF lead = inset(cells.cell(0), 10, 8);
    canvas.add<Shape>(cells.cell(0), darkPatch);
    canvas.add<Text>(QRectF(lead.topLeft(), QSizeF(lead.width(), 42)), "NDAA",
                     theme::display.sized(34).coloured(theme::white).shrinking());
    canvas.add<Text>(lead.adjusted(0, 42, 0, 0), words("series"),
                     theme::note.leading(1.15)
                         .coloured(theme::mutedOnInk)
                         .aligned(Qt::AlignLeft | Qt::AlignBottom)
                         .shrinking());

    // Cell 0 holds the heading.
    int index = 1;
    for (const Entry& sibling : entries()) {
        if (sibling.family != camera.family)
            continue;
        auto& card = canvas.add<Clip>(cells.cell(index++));
        card.add<Shape>(card.rect(), theme::patch);
        card.add<Picture>(QRectF(16, 12, card.width() - 32, 68), sibling.picture());
        // The name is read by its full key, since calling the topic would put the topic's own key
        // in front. The camera that the demonstration belongs to stands out in red among its
        // family.
        card.add<Text>(
            card.rect().adjusted(6, 82, -6, -4),
            words.content.text(words.block, "cameras." + sibling.key + ".name"),
            theme::label.sized(13).centred().coloured(sibling.key == camera.key ? theme::red : theme::ink));
    }
}

} // namespace corvane::stills
