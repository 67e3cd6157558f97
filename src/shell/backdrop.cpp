/*
 * Builds the passive scenery of the root: ground, top bar, title and intro pane. The functions add
 * nodes to the clip they are given and keep no state, and what is added later lies over what came
 * before, so the order of the calls matters. The title is drawn by one function and measured by
 * another, from the same text, style and box.
 */
#include "shell/backdrop.h"

#include "look/places.h"
#include "look/theme.h"
#include "shell/showcase.h"

#include <cmath>

namespace corvane {

Node& addBackdrop(Clip& root)
{
    const QRectF emblem(14, 12, 32, 32);
    TextStyle wordmark = theme::figure.coloured(theme::white).middle();
    wordmark.letterSpacing = 2.4;
    root.add<Shape>(root.rect(), ShapeStyle{.fill = theme::ground});
    // The maker's logo stands under the bar's own emblem. The tools and About show and hide it by turns,
    // and the bar reads the same either way.
    auto& logo = root.addNamed<Clip>("logo_cvn", emblem);
    logo.add<Picture>(logo.rect(), "brand/emblem");
    root.add<Shape>(places::topBar, ShapeStyle{.fill = theme::ink});
    root.add<Picture>(emblem, "brand/emblem");
    root.add<Text>(QRectF(54, 12, 122, 32), "CORVANE", wordmark);
    return logo;
}

namespace {

constexpr QRectF titleBox(180, 13, 116, 32);

// Shared by addTitle() and titleEnd(): a style changed in just one of them would make the measured
// end differ from the drawn one.
TextStyle titleStyle()
{
    return theme::note.coloured(theme::mutedOnInk).middle();
}

} // namespace

void addTitle(Clip& root, const Content& content, Block block)
{
    root.add<Text>(titleBox, content.text(block, "intro.title"), titleStyle());
}

// The width is rounded up, so words 70.3 wide end at 180 + 71 = 251. Root starts the part numbers
// after this point while the flag tray is open.
double titleEnd(const Content& content, Block block)
{
    return titleBox.x()
           + std::ceil(
               Text::measure(content.text(block, "intro.title"), titleStyle(), titleBox.width()).width());
}

void addIntro(Clip& root, const Content& content, Block block)
{
    auto& pane = root.add<Clip>(places::pane);
    pane.add<Picture>(pane.rect(), "brand/intro_light",
                      PictureStyle{.fit = Qt::IgnoreAspectRatio, .radius = 12});
    // The outline comes after the picture, which would otherwise cover it.
    pane.add<Shape>(pane.rect(), ShapeStyle{.edge = theme::edge, .radius = 12});
    pane.add<Text>(QRectF(40, 56, 692, 20), content.text(block, "intro.eyebrow").toUpper(), theme::eyebrow);
    pane.add<Text>(QRectF(40, 88, 692, 96), content.text(block, "intro.headline"), theme::display);
    pane.add<Text>(QRectF(40, 194, 692, 52), content.text(block, "intro.lead"),
                   theme::lead.coloured(theme::muted));
    pane.add<Showcase>(content, block);
}

} // namespace corvane
