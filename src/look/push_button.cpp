/*
 * Fills a button with a plate and, whenever the look is set, picks the veil that goes with it too.
 */
#include "look/push_button.h"

#include "look/theme.h"

namespace corvane {

PushButton::PushButton(const QRectF& box, const ButtonFace& face)
    : Button(box, theme::radius)
    , m_plate(add<ButtonPlate>(rect(), face))
{
    setLook(face.look);
}

void PushButton::setLook(ButtonLook look)
{
    m_plate.setLook(look);
    setVeil(look == ButtonLook::Plain ? darkVeil : lightVeil);
}

} // namespace corvane
