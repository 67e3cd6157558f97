#include "popups/features/demo_sheet.h"

#include "look/places.h"

namespace corvane {

DemoSheet::DemoSheet(const QString& title, const QString& closeButtonName)
    : Sheet(places::pageSheet, title, closeButtonName)
{
}

Clip& DemoSheet::addCanvas(const QRectF& area)
{
    // Three lines of explanation fill the room under the canvas, and under a low canvas the foot is that
    // room. Under the full canvas it stands 5 lower, where the link and one or two lines have always stood.
    m_room = body().adjusted(0, area.height() + theme::gap, 0, 0);
    m_foot = area.height() < artwork::canvas.height() ? m_room : m_room.translated(0, 5);
    return add<Clip>(area.translated(body().topLeft()));
}

PushButton& DemoSheet::addLink(const QString& name, const QString& caption)
{
    const ButtonFace face = ButtonFace::link(caption, ButtonLook::Action);
    const QRectF box(m_foot.right() - face.width(), m_foot.center().y() - theme::target / 2, face.width(),
                     theme::target);
    m_foot.setRight(box.left() - 20);
    m_room.setRight(m_foot.right());
    return addNamed<PushButton>(name, box, face);
}

void DemoSheet::addExplanation(const QString& text)
{
    // One or two lines keep the leading of the body; three close up and fill the room, which only a low
    // canvas leaves them.
    const TextStyle style = theme::body.sized(14).middle();
    auto& explanation = add<Text>(m_foot, text, style.leading(1.25));
    if (explanation.lines().size() > 2) {
        explanation.setBox(m_room);
        explanation.setStyle(style.leading(1.15));
    }
}

} // namespace corvane
