#pragma once

#include "scene/clip.h"
#include "scene/picture.h"
#include "scene/shape.h"
#include "scene/text.h"

namespace corvane {

enum class ButtonLook {
    Plain,
    // Red: the one main action of a screen.
    Action,
    // Ink: a toggle that is on, or the chosen one of a row.
    Chosen,
    OnTopBar,
};

struct ButtonFace {
    QString caption;
    // Pictures before and after the caption. One from icons/ takes the caption's colour.
    QString icon;
    QString trailingIcon;
    ButtonLook look = ButtonLook::Plain;

    // The face of a button that leaves the app for the browser.
    static ButtonFace link(const QString& caption, ButtonLook look = ButtonLook::Plain);
    // The width that shows this face on one line.
    double width() const;
};

// The look of a button without its behaviour: the caption and icons, centred on a backing. A long caption
// wraps, then shrinks.
class ButtonPlate : public Clip {
public:
    ButtonPlate(const QRectF& box, ButtonFace face);

    void setCaption(const QString& caption);
    void setIcon(const QString& icon);
    void setLook(ButtonLook look);
    // Gives the caption's text field an instance name.
    void nameCaption(const QString& name) { m_caption.setName(name); }

private:
    void arrange();

    ButtonFace m_face;
    Shape& m_backing;
    Picture& m_icon;
    Text& m_caption;
    Picture& m_trailingIcon;
};

} // namespace corvane
