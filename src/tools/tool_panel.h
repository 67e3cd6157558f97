#pragma once

#include "look/button_plate.h"
#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

// What the two tools share: a toggle under the selection screen, a closed frame and an open one.
class ToolPanel : public Clip {
public:
    virtual void followLanguage();

protected:
    static constexpr int closedFrame = 1;
    static constexpr int openFrame = 2;

    struct Toggle {
        // In stage units.
        QRectF place;
        QString icon;
        QString clipName;
        // Also the key of the caption.
        QString captionName;
        QString openButtonName;
        QString closeButtonName;
    };

    ToolPanel(SharedState& state, const Toggle& toggle, QPointF origin = {});

    SharedState& state() const { return m_state; }
    // The steps that both frames' scripts begin with: stop, set the maker's logo and the toggle's look.
    void enterFrame();
    // The toggle's button on the current frame.
    Button& toggleButton() const { return *m_button; }

private:
    SharedState& m_state;
    QString m_captionName;
    Clip* m_toggle = nullptr;
    ButtonPlate* m_face = nullptr;
    Ref<Button> m_button;
};

} // namespace corvane
