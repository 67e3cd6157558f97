#pragma once

#include "state/shared_state.h"

namespace corvane {

// What a pop-up's closed frame does with the ONVIF badge and logos.
enum class OverlayForm {
    // Shows them.
    Ip,
    // Keeps them hidden, as the analog pages want.
    Pvx,
    // Leaves them as they are.
    Unchanged,
};

// The pop-up's side of the lock: the steps of its closed frame, and those of its open ones.
void releasePopupLock(SharedState& state, OverlayForm form);
void takePopupLock(SharedState& state);

} // namespace corvane
