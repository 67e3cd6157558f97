/*
 * Runs the calculator: the open frame builds a FovSheet and closing drops it. While it is open,
 * two tick handlers read the knobs into m_view and write the results to the sheet, and taps on the
 * radios change the unit, the sensor or the resolution and recompute. The handlers use m_sheet
 * without a check, so they must run only between layOutSheet() and the end of Close_fov().
 */
#include "tools/fov_panel.h"

#include "catalogue/lookup.h"

#include <algorithm>

namespace corvane {

FovPanel::FovPanel(SharedState& state)
    : ToolPanel(state,
                {.place = places::calculatorButton,
                 .icon = "icons/calculator",
                 .clipName = "clpbt_fov",
                 .captionName = "txt_btn_fov",
                 .openButtonName = "btn_fov_on",
                 .closeButtonName = "btn_fov_off"},
                FovSheet::origin)
{
    setClassName("clip_fov_44");
    // frame2() uses m_sheet, so the sheet has to be laid out before that script runs.
    onFrames(openFrame, [this] { layOutSheet(); });
    setScript(closedFrame, [this] { frame1(); });
    setScript(openFrame, [this] { frame2(); });
}

void FovPanel::setOverPage(bool overPage)
{
    m_overPage = overPage;
    fitSheet();
}

// setOverPage() may be called while the calculator is closed. The choice is then kept in
// m_overPage, and layOutSheet() applies it on opening.
void FovPanel::fitSheet()
{
    if (m_sheet)
        m_sheet->fitTo(m_overPage ? places::calculator : places::pane);
}

void FovPanel::layOutSheet()
{
    m_sheet.emplace(*this);
    fitSheet();
    // Filled in as the first tick will find it, so that the sheet is never seen blank.
    m_view = {};
    onEnterFrame2();
    onEnterFrame3();
}

void FovPanel::frame1()
{
    enterFrame();
    toggleButton().on(Event::Tap, "Open_fov", [this] { Open_fov(); });
}

void FovPanel::frame2()
{
    enterFrame();
    bringToFront();
    m_sheet->btn_fov_close->on(Event::Tap, "Close_fov", [this] { Close_fov(); });
    // Under About the lit toggle brings the calculator forward, and in front it closes it.
    toggleButton().on(Event::Tap, "Close_fov", [this] {
        if (m_sheet->card().isCovered())
            bringToFront();
        else
            Close_fov();
    });
    // The distance and focal length are back at 1 m and 3 mm until the ticks read the knobs again.
    // The unit and resolution match the radios that the sheet selects.
    m_view = {};
    chooseResolution(*m_view.resolution);
    on(Event::Tick, "onEnterFrame2", [this] { onEnterFrame2(); });
    on(Event::Tick, "onEnterFrame3", [this] { onEnterFrame3(); });
    m_sheet->radio_units_f->on(Event::Tap, "click_units_ft", [this] { click_units(feet); });
    m_sheet->radio_units_m->on(Event::Tap, "click_units_m", [this] { click_units(metres); });
    for (Radio* radio : m_sheet->radio_size)
        radio->on(Event::Tap, "click_size", [this, radio] { click_size(radio->value()); });
    for (Radio* radio : m_sheet->radio_ppm)
        radio->on(Event::Tap, "click_ppm", [this, radio] { click_ppm(radio->value()); });
}

void FovPanel::Open_fov()
{
    gotoAndStop(openFrame);
}

void FovPanel::Close_fov()
{
    gotoAndStop(closedFrame);
    // Both tick handlers use m_sheet, so they have to be gone once it is reset.
    off(Event::Tick, "onEnterFrame2");
    off(Event::Tick, "onEnterFrame3");
    m_sheet.reset();
}

// Leaves the angles alone, as they do not depend on the distance.
void FovPanel::onEnterFrame2()
{
    m_view.setDistanceFromKnob(m_sheet->sld_dist->knobX());
    m_sheet->dist_txt->setText(m_view.distanceText());
    calcul_largeur();
    calcul_ppm();
    clip_car();
}

// The focal length changes the angles too, hence the full recompute().
void FovPanel::onEnterFrame3()
{
    m_view.setFocalLengthFromKnob(m_sheet->sld_zoom->knobX());
    m_sheet->foca_txt->setText(QString::number(m_view.ZoomValue) + " mm");
    recompute();
    clip_car();
}

void FovPanel::click_units(const Unit& unit)
{
    m_view.unit = unit;
    m_sheet->lab_ppm_txt->setText(unit.densityLabel);
    m_sheet->dist_txt->setText(m_view.distanceText());
    recompute();
}

// Sensors count from 1, so 4 picks sensors[3]. The figure in the preview follows at the next tick.
void FovPanel::click_size(int sensor)
{
    m_view.sensor = sensors.at(sensor - 1);
    recompute();
}

void FovPanel::click_ppm(int value)
{
    chooseResolution(rowOf(resolutions(), value, &Resolution::value, "resolutions()"));
    recompute();
}

// Keeps the address of the resolution, which must therefore be a row of resolutions(), with at
// least one allowed sensor. 1920×1080 allows 4, 5 and 6: this selects 4, enables those three and
// covers 1, 2, 3 and 7. The results are not refreshed here, but by the caller's recompute() or the
// next tick.
void FovPanel::chooseResolution(const Resolution& resolution)
{
    const int chosen = resolution.sensorsAllowed.front();
    m_view.resolution = &resolution;
    m_view.sensor = sensors.at(chosen - 1);
    m_sheet->res_txt->setText(resolution.text);
    m_sheet->ratio_txt->setText(resolution.aspect->text);
    m_sheet->showAspect(*resolution.aspect);
    m_sheet->radio_size.at(chosen - 1)->select();
    for (Radio* radio : m_sheet->radio_size) {
        radio->setEnabled(std::ranges::count(resolution.sensorsAllowed, radio->value()) > 0);
        m_sheet->cache.at(radio->value() - 1)->setVisible(!radio->isEnabled());
    }
}

void FovPanel::recompute()
{
    calcul_angle();
    calcul_largeur();
    calcul_ppm();
}

void FovPanel::calcul_largeur()
{
    m_sheet->larg_txt->setText(m_view.lengthText(m_view.larg_sc()));
    m_sheet->haut_txt->setText(m_view.lengthText(m_view.haut_sc()));
}

void FovPanel::calcul_angle()
{
    const auto show = [](quint32 degrees, Text& text, Clip& fan) {
        text.setText(QString::number(degrees) + " °");
        // The angle itself is the frame. The narrowest, 2.94 mm of sensor at 135 mm, is 1.25
        // degrees and so still lands on frame 1.
        fan.gotoAndStop(static_cast<int>(degrees));
    };
    show(m_view.angle_degH(), *m_sheet->angle_txtH, *m_sheet->clp_angleH);
    show(m_view.angle_degV(), *m_sheet->angle_txtV, *m_sheet->clp_angleV);
}

void FovPanel::calcul_ppm()
{
    // The meter goes by the class number and the pictures by ppm2: class 3 shows frame 3 of the
    // meter and frame 4 of the pictures.
    const DensityClass& density = m_view.densityClass();
    m_sheet->ppm_txt->setText(QString::number(m_view.ppm()));
    m_sheet->clp_okko->gotoAndStop(density.number);
    m_sheet->lab_ppm_status->setText(density.status);
    m_sheet->txt_ppm->setText(density.explanation);
    m_sheet->clp_plate->gotoAndStop(density.ppm2);
    m_sheet->clp_face->gotoAndStop(density.ppm2);
}

void FovPanel::clip_car()
{
    m_sheet->preview->scaleFigure(m_view.figureScale());
}

} // namespace corvane
