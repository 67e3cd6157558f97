#pragma once

#include "scene/button.h"

namespace corvane {

// One choice among the siblings of the same group. A tap selects it before its handlers run.
class Radio : public Button {
public:
    Radio(const QRectF& box, QString group, int value);

    NodeKind kind() const override { return NodeKind::Radio; }
    int value() const { return m_value; }
    bool isSelected() const { return m_selected; }
    void select();
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

protected:
    virtual void showState() {}
    void setPressed(bool pressed) override { Button::setPressed(pressed && m_enabled); }
    void dispatch(Event event) override;

private:
    QString m_group;
    int m_value;
    bool m_selected = false;
    bool m_enabled = true;
};

} // namespace corvane
