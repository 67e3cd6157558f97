/*
 * Divides the body of a sheet into a canvas and a foot, where m_foot holds the room still free, so
 * a link has to be added before the explanation that fills the rest.
 */
#include "popups/features/demo_sheet.h"

#include "look/places.h"
#include "popups/demos/artwork.h"

namespace corvane {

DemoSheet::DemoSheet(const QString& title, const QString& closeButtonName)
    : Sheet(places::pageSheet, title, closeButtonName)
    , m_foot(body().adjusted(0, artwork::canvas.height() + theme::gap, 0, 0))
{
}

Clip& DemoSheet::addCanvas()
{
    return add<Clip>(artwork::canvas.translated(body().topLeft()));
}

PushButton& DemoSheet::addLink(const QString& name, const QString& caption)
{
    const ButtonFace face = ButtonFace::link(caption, ButtonLook::Action);
    const QRectF box(m_foot.right() - face.width(), m_foot.center().y() - theme::target / 2, face.width(),
                     theme::target);
    // The text must end 20 units before the link: with a foot that ends at 600 and a link 150
    // wide, the room left ends at 430.
    m_foot.setRight(box.left() - 20);
    return addNamed<PushButton>(name, box, face);
}

void DemoSheet::addExplanation(const QString& text)
{
    // One or two lines keep the leading of the body; three close up and fill the room.
    const TextStyle style = theme::body.sized(14).middle();
    auto& explanation = add<Text>(m_foot, text, style.leading(1.25));
    if (explanation.lines().size() > 2)
        explanation.setStyle(style.leading(1.15));
}

} // namespace corvane
