#pragma once

#include "filter/icon_bar.h"
#include "selector/selection_screen.h"
#include "state/shared_state.h"

namespace corvane {

// The behaviour of the two icon bars: presses and releases set the filter flags, and the tiles follow.
class FeatureFilter final : public FeatureIcons {
public:
    explicit FeatureFilter(SharedState& state);

    // Adds the two bars to the root, the camera bar shown.
    void placeBars(Clip& root);
    void setSelectionScreen(SelectionScreen& screen) { clip_selection = screen; }

    // Clears the flags, shows every icon unpressed and wires them all. It moves no tile.
    void startUp();
    void hideBars();
    void setOverPage(bool overPage);
    void reset_null();
    void followLanguage();

    void showBar(Kind kind) override;
    void offerCameraIcons(Family family) override;
    void explainCameraFeature(const QString& key) override { clp_ico_select_cam->explain(key); }

private:
    void wire(IconBar& bar);
    void press(IconBar& bar, const IconBar::Pair& pair);
    void release(IconBar& bar, const IconBar::Pair& pair);
    void dimTilesLacking(Feature feature);

    SharedState& m_state;
    Ref<IconBar> clp_ico_select_cam;
    Ref<IconBar> clp_ico_select_rec;
    Ref<SelectionScreen> clip_selection;
};

} // namespace corvane
