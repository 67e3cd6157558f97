/*
 * Sets or clears the shared lock and adjusts the ONVIF overlays with it. Neither function looks at
 * the lock's earlier value.
 */
#include "popups/popup_lock.h"

namespace corvane {

void releasePopupLock(SharedState& state, OverlayForm form)
{
    state.clip_lock = 0;
    if (form != OverlayForm::Unchanged)
        state.showOnvifOverlays(form == OverlayForm::Ip);
}

void takePopupLock(SharedState& state)
{
    state.clip_lock = 1;
    state.showOnvifOverlays(false);
}

} // namespace corvane
