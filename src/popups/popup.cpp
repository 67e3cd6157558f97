/*
 * Gives derived pop-ups a first frame that stops and releases the lock, and closeOn() to send a
 * button back there. Taking the lock is left to the derived class.
 */
#include "popups/popup.h"

namespace corvane {

Popup::Popup(SharedState& state, Block block, const QString& className, OverlayForm form, int frameCount)
    : Clip({}, frameCount)
    , m_state(state)
    , m_block(block)
{
    setClassName(className);
    setScript(closedFrame, [this, form] {
        stop();
        releasePopupLock(m_state, form);
    });
}

void Popup::closeOn(Button& button, const QString& handlerName)
{
    button.on(Event::Tap, handlerName, [this] { gotoAndStop(closedFrame); });
}

} // namespace corvane
