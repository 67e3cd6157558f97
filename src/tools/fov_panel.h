#pragma once

#include "tools/fov_sheet.h"
#include "tools/tool_panel.h"

#include <optional>

namespace corvane {

// The field-of-view calculator, which opens over the pane. It is English in every language.
class FovPanel final : public ToolPanel {
public:
    explicit FovPanel(SharedState& state);

    // Over a product page the calculator leaves the page's head in sight; over the intro it fills the pane.
    void setOverPage(bool overPage);

private:
    void layOutSheet();
    void fitSheet();

    void frame1();
    void frame2();
    void Open_fov();
    void Close_fov();
    void onEnterFrame2();
    void onEnterFrame3();
    void click_units(const Unit& unit);
    void click_size(int sensor);
    void click_ppm(int value);

    void chooseResolution(const Resolution& resolution);
    void recompute();
    void calcul_largeur();
    void calcul_angle();
    void calcul_ppm();
    void clip_car();

    bool m_overPage = false;
    FieldOfView m_view;
    std::optional<FovSheet> m_sheet;
};

} // namespace corvane
