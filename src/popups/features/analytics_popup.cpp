/*
 * Builds a sheet with the analytics pages when the open frame is laid out and keeps its close
 * button, which the script of that frame then wires, so the layout has to run before the script.
 */
#include "popups/features/analytics_popup.h"

#include "popups/features/analytics_pages.h"
#include "popups/features/demo_sheet.h"

namespace corvane {

AnalyticsPopup::AnalyticsPopup(SharedState& state, Block block)
    : Popup(state, block, block == Block::Spanish ? "clip_analytics_es_943" : "clip_analytics_en_280",
            OverlayForm::Ip, 2)
{
    onFrames(openFrame, [this] { layOut(); });
    setScript(openFrame, [this] { frame2(); });
}

void AnalyticsPopup::layOut()
{
    const Topic topic = words("analytics");
    auto& sheet = add<DemoSheet>(topic("title"), "bt_ana_close");
    bt_ana_close = sheet.closeButton();
    sheet.add<AnalyticsPages>(sheet.body(), m_state, topic);
}

void AnalyticsPopup::frame2()
{
    stop();
    takePopupLock(m_state);
    closeOn(*bt_ana_close, "close");
}

} // namespace corvane
