/*
 * Draws a button's face and works out how wide it wants to be. Each setter changes one field of
 * the stored face and then runs arrange, which derives the colours, boxes and visibility from it
 * again. Measuring and drawing share the caption style and the room kept for icons, so a change to
 * either reaches both.
 */
#include "look/button_plate.h"

#include "look/theme.h"

#include <cmath>

namespace corvane {

namespace {

constexpr double iconSize = 20;
constexpr double trailingIconSize = 16;
constexpr double iconGap = 7;
constexpr double roomyMargin = 14;
constexpr double tightMargin = 6;

TextStyle captionStyle()
{
    return theme::label.sized(14).centred().shrinking();
}

double leadingRoom(const ButtonFace& face)
{
    // The gap counts only beside a caption, so an icon alone is centred exactly: it takes 20
    // without a caption and 27 with one.
    return face.icon.isEmpty() ? 0 : iconSize + (face.caption.isEmpty() ? 0 : iconGap);
}

double trailingRoom(const ButtonFace& face)
{
    return face.trailingIcon.isEmpty() ? 0 : trailingIconSize + iconGap;
}

ShapeStyle backingOf(ButtonLook look)
{
    switch (look) {
    case ButtonLook::Action:
        return {.fill = theme::red, .radius = theme::radius};
    case ButtonLook::Chosen:
        return {.fill = theme::ink, .radius = theme::radius};
    case ButtonLook::OnTopBar:
        return {.fill = theme::ink, .edge = theme::edgeOnInk, .radius = theme::radius};
    case ButtonLook::Plain:
        break;
    }
    return {.fill = theme::white, .edge = theme::controlEdge, .radius = theme::radius};
}

} // namespace

ButtonFace ButtonFace::link(const QString& caption, ButtonLook look)
{
    return {.caption = caption, .trailingIcon = "icons/external", .look = look};
}

double ButtonFace::width() const
{
    // For a link whose words measure 100, the sum is 0 + 100 + 23 + 28 = 151, which is the width
    // unless theme::target is greater.
    const double words = std::ceil(Text::measure(caption, captionStyle()).width());
    return std::max(theme::target, leadingRoom(*this) + words + trailingRoom(*this) + 2 * roomyMargin);
}

// m_face is declared before the parts, so it is already filled when the trailing picture reads it.
// The parameter has been moved from by then.
ButtonPlate::ButtonPlate(const QRectF& box, ButtonFace face)
    : Clip(box)
    , m_face(std::move(face))
    , m_backing(add<Shape>(rect(), ShapeStyle{}))
    , m_icon(add<Picture>(QRectF(), QString()))
    , m_caption(add<Text>(QRectF(), QString(), captionStyle()))
    , m_trailingIcon(add<Picture>(QRectF(), m_face.trailingIcon))
{
    arrange();
}

void ButtonPlate::setCaption(const QString& caption)
{
    m_face.caption = caption;
    arrange();
}

void ButtonPlate::setIcon(const QString& icon)
{
    m_face.icon = icon;
    arrange();
}

void ButtonPlate::setLook(ButtonLook look)
{
    m_face.look = look;
    arrange();
}

void ButtonPlate::arrange()
{
    const QColor foreground = m_face.look == ButtonLook::Plain ? theme::ink : theme::white;
    m_backing.setStyle(backingOf(m_face.look));

    const double before = leadingRoom(m_face);
    const double after = trailingRoom(m_face);
    m_caption.setStyle(captionStyle().coloured(foreground));
    m_caption.setText(m_face.caption);
    m_caption.setBox({tightMargin + before, 0, width() - 2 * tightMargin - before - after, height()});

    // Read only after the style, text and box are set, because wrapping and shrinking depend on
    // them. In a link 151 wide with words of 100, left is (151 - 100 - 23) / 2 = 14 and the
    // trailing icon starts at 14 + 100 + 7 = 121, which leaves 14 on its right as well.
    const double words = m_caption.textSize().width();
    const double left = std::round((width() - before - words - after) / 2);
    m_icon.setSource(m_face.icon);
    m_icon.setTint(m_face.icon.startsWith("icons/") ? foreground : QColor());
    m_icon.setBox({left, (height() - iconSize) / 2, iconSize, iconSize});
    m_icon.setVisible(before > 0);
    m_trailingIcon.setTint(foreground);
    m_trailingIcon.setBox({std::round(left + before + words + iconGap), (height() - trailingIconSize) / 2,
                           trailingIconSize, trailingIconSize});
    m_trailingIcon.setVisible(after > 0);
}

} // namespace corvane
