#include "popups/features/demo_sheet.h"

#include "look/places.h"
#include "popups/demos/artwork.h"

namespace corvane {

DemoSheet::DemoSheet(const QString& title, const QString& closeButtonName)
    : Sheet(places::pageSheet, title, closeButtonName)
    , m_foot(body().adjusted(0, artwork::canvas.height() + 4, 0, 14))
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
    m_foot.setRight(box.left() - 20);
    return addNamed<PushButton>(name, box, face);
}

void DemoSheet::addExplanation(const QString& text)
{
    // Centred beside the link, the words keep the sheet's margin at the bottom as at the sides, to within the
    // unit that two lines reach into it. Where they would cross it, as three lines do, they close up and fill
    // the room down to the margin.
    constexpr double withinAUnit = 1;
    const TextStyle style = theme::body.sized(14).middle().shrinking();
    const double height = Text::measure(text, style.leading(1.25), m_foot.width()).height();
    if (m_foot.center().y() + height / 2 <= body().bottom() + withinAUnit)
        add<Text>(m_foot, text, style.leading(1.25));
    else
        add<Text>(m_foot.adjusted(0, 0, 0, body().bottom() - m_foot.bottom()), text, style.leading(1.15));
}

} // namespace corvane
