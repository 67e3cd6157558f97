#pragma once

#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

// The ONVIF badge, which unfolds into a note on what the standard is for. It touches no shared state.
class OnvifPanel : public Clip {
public:
    OnvifPanel(const QRectF& box, const SharedState& state);

private:
    void layOutNote();
    void frame1();
    void frame2();

    const SharedState& m_state;
    Ref<Button> button_2;
    Ref<Button> button_3;
};

} // namespace corvane
