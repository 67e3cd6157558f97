#pragma once

#include "popups/popup.h"

namespace corvane {

// A choice of three zoom steps on frame 2, and each of them at full size on frames 3 to 5.
class PtzImagesPopup : public Popup {
public:
    PtzImagesPopup(SharedState& state, Block block);

private:
    static constexpr int viewCount = 3;

    void layOutChoice();
    void layOutView(int view);
    void frame2();
    void viewFrame();

    Ref<Button> bt_close;
    std::array<Ref<Button>, viewCount> bt_tele;
};

} // namespace corvane
