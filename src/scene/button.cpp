/*
 * Lays the veil over the face while the button is pressed, in the shape of its rounded box.
 */
#include "scene/button.h"

#include "scene/shape.h"

#include <QPainter>

namespace corvane {

Button::Button(const QRectF& box, double cornerRadius)
    : Node(box)
    , m_cornerRadius(cornerRadius)
{
}

void Button::paintOver(QPainter& painter) const
{
    if (m_pressed)
        painter.fillPath(roundedPath(rect(), m_cornerRadius), m_veil);
}

} // namespace corvane
