#include "shell/backdrop.h"

#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"
#include "shell/showcase.h"

namespace corvane {

namespace {

constexpr QRectF emblemBox{14, 12, 32, 32};

} // namespace

void addBackdrop(Clip& root)
{
    TextStyle wordmark = theme::figure.coloured(theme::white).middle();
    wordmark.letterSpacing = 2.4;
    root.add<Shape>(root.rect(), ShapeStyle{.fill = theme::ground});
    root.add<Shape>(places::topBar, ShapeStyle{.fill = theme::ink});
    root.add<Picture>(inset(emblemBox, 3), "icons/video", theme::white);
    root.add<Text>(QRectF(54, 12, 122, 32), "CORVANE", wordmark);
}

void addTitle(Clip& root, const Content& content, Block block)
{
    root.add<Text>(QRectF(180, 13, 120, 32), content.text(block, "intro.title"),
                   theme::note.coloured(theme::mutedOnInk).middle());
}

Node& addMakerLogo(Clip& root)
{
    auto& logo = root.addNamed<Clip>("logo_cvn", emblemBox);
    logo.add<Shape>(logo.rect(), ShapeStyle{.fill = theme::ink});
    logo.add<Picture>(logo.rect(), "brand/emblem");
    return logo;
}

void addIntro(Clip& root, const Content& content, Block block)
{
    auto& pane = root.add<Clip>(places::pane);
    pane.add<Picture>(pane.rect(), "brand/intro_light",
                      PictureStyle{.fit = Qt::IgnoreAspectRatio, .radius = 12});
    pane.add<Shape>(pane.rect(), ShapeStyle{.edge = theme::edge, .radius = 12});
    pane.add<Text>(QRectF(40, 44, 692, 20), content.text(block, "intro.eyebrow").toUpper(), theme::eyebrow);
    pane.add<Text>(QRectF(40, 72, 692, 96), content.text(block, "intro.headline"), theme::display);
    pane.add<Text>(QRectF(40, 182, 692, 52), content.text(block, "intro.lead"),
                   theme::lead.coloured(theme::muted));
    pane.add<Showcase>(content, block);
}

} // namespace corvane
