#pragma once

#include "popups/accessories/accessory_table.h"
#include "popups/accessories/part_tabs.h"
#include "state/shared_state.h"

namespace corvane {

// The mounts that fit a camera, most of them with a button to their 360-degree viewer page.
class AccessoryClip : public PartTabs {
public:
    AccessoryClip(const SharedState& state, Block block, const AccessoryList& list);

private:
    void placeViewerButtons(Block block);
    void enterPage(int page) override;

    const SharedState& m_state;
    const AccessoryList& m_list;
    Ref<Button> m_viewerButton;
    QString m_viewerHandler;
};

} // namespace corvane
