#pragma once

#include "about/about_clip.h"
#include "filter/feature_filter.h"
#include "shell/language_picker.h"
#include "shell/preloader.h"
#include "state/navigator.h"
#include "state/shared_state.h"
#include "tools/fov_panel.h"

namespace corvane {

// The app's map of screens (see frame_map.h). It owns the shared state, and never plays by itself.
class Root final : public Clip, public Navigator {
public:
    explicit Root(const Services& services);

    const SharedState& state() const { return m_state; }

    void reset_home() override;
    void reset_null() override { m_filter.reset_null(); }
    void showProduct(const Entry& entry) override;

private:
    // Layout, back to front
    void layOut();
    void placeIntros();
    void placePages();
    void placeSelection();
    void placeOnvifOverlays();
    void placeTopBarControls();

    // Scripts
    void setScripts();
    void preloaderFrame();
    void loader();
    void startUp();
    void introFrame();
    void productFrame(const Entry& entry, Block block);
    void registerTileButtons();
    QRectF partNumbersBox() const;
    void reset_glow();
    void home(Block block);
    void flag(Langue langue);
    void setLangue(Langue langue);

    SharedState m_state;
    FeatureFilter m_filter{m_state};

    Ref<Preloader> preLoader_mc;
    Ref<SelectionScreen> clip_selection;
    Ref<FovPanel> clp_fov;
    Ref<ToolPanel> clip_skus;
    Ref<LanguagePicker> clp_langue;
    Ref<AboutClip> m_about;
    Ref<Text> txt_ref;
    // The home button of the current block.
    Ref<Button> btn_home;
};

} // namespace corvane
