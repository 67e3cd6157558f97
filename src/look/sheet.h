#pragma once

#include "look/push_button.h"
#include "scene/clip.h"

namespace corvane {

// A card that opens over other things and swallows the taps on what it covers, with a title and a close
// button in its head. Its owner adds the content and wires the button.
class Sheet : public Clip {
public:
    Sheet(const QRectF& box, const QString& title, const QString& closeButtonName);

    // The head keeps to the top, and the card follows.
    void setHeight(double height);

    Text& title() const { return m_title; }
    PushButton& closeButton() const { return m_closeButton; }
    // The room under the head, in the sheet's own units.
    QRectF body() const;

private:
    Shape& m_card;
    Text& m_title;
    PushButton& m_closeButton;
};

} // namespace corvane
