#pragma once

#include "popups/demos/animation.h"
#include "popups/popup.h"

namespace corvane {

struct AnimatedDemo {
    QString topic;
    // The key of the explanation within the topic.
    QString explanation = "text";
    int stopFrame;
    std::function<Animation&(Node& canvas, const Topic& words)> build;
};

// A pop-up that plays from frame 2 to its stop frame and stays there. It can be closed on the way.
class AnimatedPopup : public Popup {
public:
    AnimatedPopup(SharedState& state, Block block, const QString& className, OverlayForm form,
                  AnimatedDemo demo);

private:
    void layOut();
    void frame2();

    AnimatedDemo m_demo;
    Ref<Button> bt_fermer;
    Ref<Animation> m_animation;
};

} // namespace corvane
