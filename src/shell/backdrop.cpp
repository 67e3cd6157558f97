#include "shell/backdrop.h"

#include "look/places.h"
#include "look/theme.h"
#include "shell/showcase.h"

namespace corvane {

void addBackdrop(Clip& root)
{
    TextStyle wordmark = theme::figure.coloured(theme::white).middle();
    wordmark.letterSpacing = 2.4;
    root.add<Shape>(root.rect(), ShapeStyle{.fill = theme::ground});
    root.add<Shape>(places::topBar, ShapeStyle{.fill = theme::ink});
    root.add<Picture>(QRectF(14, 12, 32, 32), "brand/emblem");
    root.add<Text>(QRectF(54, 12, 122, 32), "CORVANE", wordmark);
}

void addTitle(Clip& root, const Content& content, Block block)
{
    root.add<Text>(QRectF(180, 13, 116, 32), content.text(block, "intro.title"),
                   theme::note.coloured(theme::mutedOnInk).middle());
}

Node& addMakerLogo(Clip& root)
{
    const QRectF box(places::pane.bottomRight() - QPointF(68, 64), QSizeF(28, 28));
    auto& logo = root.addNamed<Clip>("logo_cvn", box);
    logo.add<Picture>(logo.rect(), "brand/emblem");
    logo.setOpacity(0.16);
    return logo;
}

void addIntro(Clip& root, const Content& content, Block block)
{
    auto& pane = root.add<Clip>(places::pane);
    pane.add<Picture>(pane.rect(), "brand/intro_light",
                      PictureStyle{.fit = Qt::IgnoreAspectRatio, .radius = 12});
    pane.add<Shape>(pane.rect(), ShapeStyle{.edge = theme::edge, .radius = 12});
    pane.add<Text>(QRectF(40, 56, 692, 20), content.text(block, "intro.eyebrow").toUpper(), theme::eyebrow);
    pane.add<Text>(QRectF(40, 88, 692, 96), content.text(block, "intro.headline"), theme::display);
    pane.add<Text>(QRectF(40, 194, 692, 52), content.text(block, "intro.lead"),
                   theme::lead.coloured(theme::muted));
    pane.add<Showcase>(content, block);
}

} // namespace corvane
