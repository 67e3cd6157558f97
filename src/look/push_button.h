/*
 * Joins a button to the plate that holds its caption and icon: those setters pass straight
 * through, while setLook() must change the veil as well.
 */
#pragma once

#include "look/button_plate.h"
#include "scene/button.h"

namespace corvane {

// The ordinary button.
class PushButton : public Button {
public:
    PushButton(const QRectF& box, const ButtonFace& face);

    void setCaption(const QString& caption) { m_plate.setCaption(caption); }
    void setIcon(const QString& icon) { m_plate.setIcon(icon); }
    void setLook(ButtonLook look);
    void nameCaption(const QString& name) { m_plate.nameCaption(name); }

private:
    ButtonPlate& m_plate;
};

} // namespace corvane
