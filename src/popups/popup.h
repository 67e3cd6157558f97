#pragma once

#include "popups/demos/topic.h"
#include "popups/popup_lock.h"
#include "scene/button.h"

namespace corvane {

// What the feature pop-ups share: an empty frame 1 that frees the lock, and the way back to it.
class Popup : public Clip {
protected:
    static constexpr int closedFrame = 1;
    static constexpr int openFrame = 2;

    Popup(SharedState& state, Block block, const QString& className, OverlayForm form, int frameCount);

    Topic words(const QString& topic) const { return {m_state.content, m_block, "popups." + topic}; }
    void closeOn(Button& button, const QString& handlerName);

    SharedState& m_state;
    Block m_block;
};

} // namespace corvane
