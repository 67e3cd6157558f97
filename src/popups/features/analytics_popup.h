#pragma once

#include "popups/popup.h"

namespace corvane {

// Opens on the analytics pages of its language, built afresh each time.
class AnalyticsPopup : public Popup {
public:
    AnalyticsPopup(SharedState& state, Block block);

private:
    void layOut();
    void frame2();

    Ref<Button> bt_ana_close;
};

} // namespace corvane
