/*
 * Shows the picture of one table row with its explanation and, if the row names a link button, a
 * link whose address is worked out at each tap from the language chosen at that moment.
 */
#include "popups/features/still_popup.h"

#include "popups/features/demo_sheet.h"

namespace corvane {

// The row and the entry are kept by reference and must outlive the pop-up.
StillPopup::StillPopup(SharedState& state, Block block, const QString& className, OverlayForm form,
                       const StillDemo& demo, const Entry& camera)
    : Popup(state, block, className, form, 2)
    , m_demo(demo)
    , m_camera(camera)
{
    onFrames(openFrame, [this] { layOut(); });
    setScript(openFrame, [this] { frame2(); });
}

void StillPopup::layOut()
{
    const Topic topic = words(m_demo.topic);
    auto& sheet = add<DemoSheet>(topic("title"), m_demo.closeButton);
    m_closeButton = sheet.closeButton();
    m_demo.draw(sheet.addCanvas(), topic, m_camera);
    // The link must come before the explanation, which would otherwise claim the whole foot.
    if (m_demo.linkButton) {
        PushButton& link = sheet.addLink(m_demo.linkButton, topic("link"));
        link.nameCaption(m_demo.linkCaptionField);
        m_linkButton = link;
    }
    sheet.addExplanation(topic("text"));
}

void StillPopup::frame2()
{
    stop();
    takePopupLock(m_state);
    closeOn(*m_closeButton, m_demo.closeHandler);
    if (m_linkButton)
        m_linkButton->on(Event::Tap, m_demo.linkHandler, [this] { openLink(); });
}

void StillPopup::openLink() const
{
    if (const QUrl address = m_demo.address(m_block, m_state.langue); !address.isEmpty())
        m_state.open(address);
}

} // namespace corvane
