#pragma once

#include "catalogue/entries.h"
#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

// The sheet that tells a recorder's part numbers apart. Its page opens it; it closes itself.
class ReferencePopup : public Clip {
public:
    enum Frame { Closed = 1, Open };

    // The market is "uk" or "us" on a page that has a sheet for each.
    ReferencePopup(SharedState& state, const Entry& entry, Block block, const QString& market = {});

private:
    void placeSheet(const Entry& entry, Block block, const QString& market);
    void closedFrame();
    void openFrame();

    SharedState& m_state;
    // Only the pages that show the ONVIF badge need it out of the way.
    const bool m_takesLock;
    Ref<Button> bt_fermer;
};

} // namespace corvane
