/*
 * Builds an animation on a sheet from the recipe that the caller passes in, poses it anew as the
 * clip moves from frame to frame, and stops on the recipe's stop frame, with the close button
 * wired from the open frame on.
 */
#include "popups/features/animated_popup.h"

#include "popups/features/demo_sheet.h"

namespace corvane {

AnimatedPopup::AnimatedPopup(SharedState& state, Block block, const QString& className, OverlayForm form,
                             AnimatedDemo demo)
    : Popup(state, block, className, form, demo.stopFrame)
    , m_demo(std::move(demo))
{
    onFrames({openFrame, m_demo.stopFrame}, [this] { layOut(); });
    animate([this](int frame) {
        if (frame != closedFrame)
            m_animation->pose(frame);
    });

    setScript(m_demo.stopFrame, [this] { stop(); });
    setScript(openFrame, [this] { frame2(); });
}

void AnimatedPopup::layOut()
{
    const Topic topic = words(m_demo.topic);
    auto& sheet = add<DemoSheet>(topic("title"), "bt_fermer");
    bt_fermer = sheet.closeButton();
    m_animation = m_demo.build(sheet.addCanvas(), topic);
    sheet.addExplanation(topic(m_demo.explanation));
}

void AnimatedPopup::frame2()
{
    takePopupLock(m_state);
    closeOn(*bt_fermer, "click_fermer");
    // A demonstration with stop frame 2 has nothing to play, so this script must also do the
    // stopping.
    if (m_demo.stopFrame == openFrame)
        stop();
}

} // namespace corvane
