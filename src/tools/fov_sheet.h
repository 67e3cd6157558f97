#pragma once

#include "look/places.h"
#include "look/sheet.h"
#include "look/slider.h"
#include "scene/radio.h"
#include "scene/text.h"
#include "tools/field_of_view.h"
#include "tools/scene_preview.h"

#include <map>

namespace corvane {

// The layout of the open calculator. It adds its nodes to the panel, and is good for as long as they stand.
class FovSheet {
public:
    // The height text and the pictures have fixed places in the panel's units. The panel's origin lies this
    // far inside the sheet, to leave a larger picture to their left.
    static constexpr double indent = 76;
    static constexpr QPointF origin{places::calculator.x() + indent, places::calculator.y()};

    explicit FovSheet(Clip& panel);

    // Fills this place, in stage units: the sheet grows upward from its place over a page, and its rows
    // spread out into the room that it gains.
    void fitTo(const QRectF& place);

    // Shows that outline alone, and moves what stands around it.
    void showAspect(const Aspect& aspect);

    const Sheet& card() const { return *m_sheet; }

    Button* btn_fov_close = nullptr;
    Radio* radio_units_m = nullptr;
    Radio* radio_units_f = nullptr;
    Slider* sld_dist = nullptr;
    Slider* sld_zoom = nullptr;
    Text* dist_txt = nullptr;
    Text* foca_txt = nullptr;
    // In the order of resolutions() and of sensors.
    std::vector<Radio*> radio_ppm;
    std::vector<Radio*> radio_size;
    std::vector<Clip*> cache;

    ScenePreview* preview = nullptr;
    Text* res_txt = nullptr;
    Text* ratio_txt = nullptr;
    Text* larg_txt = nullptr;
    Text* haut_txt = nullptr;
    Clip* clp_face = nullptr;
    Clip* clp_plate = nullptr;
    Text* angle_txtH = nullptr;
    Text* angle_txtV = nullptr;
    Clip* clp_angleH = nullptr;
    Clip* clp_angleV = nullptr;
    Text* ppm_txt = nullptr;
    Text* lab_ppm_txt = nullptr;
    Text* lab_ppm_status = nullptr;
    Text* txt_ppm = nullptr;
    Clip* clp_okko = nullptr;

private:
    // The rows of the sheet, top to bottom. Each stands in a clip of its own, so that it moves as one.
    enum class Band { Head, Sliders, Choices, Scene, Density };

    Clip& band(Band band) const { return *m_bands.at(static_cast<std::size_t>(band)); }
    void layOutHead();
    void layOutSliders();
    void layOutChoices();
    void layOutScene();
    void layOutAngles();
    void layOutDensity();
    Text* addText(Clip& room, const QString& name, const QRectF& box, const TextStyle& style,
                  const QString& text = {});

    std::array<Clip*, 5> m_bands{};
    Sheet* m_sheet = nullptr;
    std::map<const Aspect*, Clip*> m_outlines;
    Clip* m_overlay = nullptr;
    Text* m_detailLabel = nullptr;
};

} // namespace corvane
