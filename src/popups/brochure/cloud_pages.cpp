/*
 * Composes three brochure pages from pictures, shapes and words, in the fixed coordinates of a 700
 * by 276 area. Two of them share one plan, a picture panel at the left and a column of words
 * beside it, and the third is a diagram of devices joined to a cloud. The functions keep nothing
 * between calls, so a second call on the same page adds its nodes again.
 */
#include "popups/brochure/cloud_pages.h"

#include "look/grid.h"
#include "popups/demos/artwork.h"

namespace corvane::cloud_pages {

using namespace artwork;

namespace {

constexpr QRectF picture{0, 0, 360, area.height()};

// The column starts 22 right of the picture, at 382, and is 318 wide. Each paragraph returns the y
// where it ends, so a longer translation pushes down what follows.
void addColumn(Node& page, const Topic& words)
{
    constexpr double left = picture.right() + 22;
    constexpr double width = area.right() - left;
    double top = addParagraph(page, {left, 4}, width, words("title"), theme::title.sized(24));
    top = addParagraph(page, {left, top + 10}, width, words("text"), theme::body);
    addPoints(page, {left, top + 16}, width, words.list("points"));
}

} // namespace

void cover(Node& page, const Topic& words)
{
    addPhoto(page, picture, "cloud_hero");
    addColumn(page, words);
}

void principle(Node& page, const Topic& words)
{
    struct Device {
        const char* picture;
        const char* key;
    };
    constexpr QRectF cloud{270, 96, 160, 120};
    // The side is told from the edge it must reach: a column left of cloudEdge starts its curves
    // 10 beyond the right of each box, the other 10 before the left. For the box at (44, 46) the
    // curve runs from (134, 71) to (284, 168).
    const auto addSide = [&](double left, double cloudEdge, std::initializer_list<Device> devices) {
        double top = 46;
        for (const Device& device : devices) {
            const QRectF box(left, top, 80, 50);
            const QPointF end(left < cloudEdge ? box.right() + 10 : box.left() - 10, box.center().y());
            page.add<PathShape>(outlineOf(curveBetween(end, {cloudEdge, 168}), {.width = 2}), theme::red);
            addDevice(page, box, device.picture, words(device.key));
            top += 75;
        }
    };

    page.add<Shape>(area, theme::patch);
    page.add<Text>(QRectF(20, 8, 660, 24), words("title"), theme::heading.centred());
    page.add<Text>(QRectF(130, 32, 440, 42), words("text"),
                   theme::note.aligned(Qt::AlignHCenter | Qt::AlignTop));
    addSide(44, cloud.left() + 14,
            {{"products/rec6", "recorder"}, {"devices/door", "doors"}, {"devices/alarm", "alarm"}});
    addSide(576, cloud.right() - 14,
            {{"devices/phone", "phone"}, {"devices/tablet", "tablet"}, {"devices/laptop", "computer"}});
    // Added after the curves, whose ends lie 14 inside this box.
    addDevice(page, cloud, "devices/cloud", words("cloud"));
}

void everyday(Node& page, const Topic& words)
{
    page.add<Shape>(picture, darkPatch);
    const Grid cells{.area = inset(picture, theme::gap), .columns = 2, .rows = 2, .gap = theme::gap};
    // Pictures are numbered from 1 and cells from 0. The list of captions sets how many photos
    // there are, and the grid has four cells for them.
    for (int index = 0; const QString& place : words.list("views")) {
        addPhoto(page, cells.cell(index), QString("view_%1").arg(index + 1), place);
        ++index;
    }
    addColumn(page, words);
}

} // namespace corvane::cloud_pages
