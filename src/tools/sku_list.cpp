#include "tools/sku_list.h"

#include "look/veil.h"

#include <QEasingCurve>

namespace corvane {

namespace {

constexpr int workingFrame = 9;
// The knob's travel for one part number.
constexpr double step = 3.66;

} // namespace

SkuList::SkuList(const QRectF& box, const Neighbours& neighbours)
    : Clip(box, workingFrame)
    , m_neighbours(neighbours)
{
    setClassName("clip_list_skus3_uk_28");
    layOut();
    setScript(workingFrame, [this] { frame9(); });
}

void SkuList::layOut()
{
    // The end stop lies inside the last step, where no rounding can miss it.
    const double travel = (static_cast<double>(skuRows().size()) + 0.75) * step;
    sld_list = &addNamed<Slider>(
        "sld_list", QRectF(0, 0, width(), 60),
        SliderModel{.className = "slider_list_34", .travel = travel, .boundsTop = 1, .boundsHeight = 1});

    const QRectF card = rect().adjusted(0, 62, 0, 0);
    clip_list_cam = &addNamed<SkuCard>("clip_list_cam", card, m_neighbours.state);
    bt_ok = &addNamed<Button>("bt_ok", SkuCard::pictureBox.translated(card.topLeft()));
    bt_ok->add<ButtonPlate>(
        QRectF(bt_ok->width() - 72, bt_ok->height() - 38, 64, 30),
        ButtonFace{.caption = "OK", .trailingIcon = "icons/arrow_right", .look = ButtonLook::Action});

    auto& veil = add<Veil>(rect());
    animate([&veil](int frame) {
        veil.lift(QEasingCurve(QEasingCurve::OutCubic).valueForProgress(double(frame) / workingFrame));
    });
}

void SkuList::frame9()
{
    stop();
    on(Event::Tick, "onEnterFrame1", [this] { onEnterFrame1(); });
    readKnob();
    bt_ok->on(Event::Over, "ok_over_english", [this] { ok_over_english(); });
    bt_ok->on(Event::Out, "ok_out_english", [this] { ok_out_english(); });
    bt_ok->on(Event::Tap, "ok_Click", [this] { ok_Click(); });
}

void SkuList::readKnob()
{
    sliderValue1 = static_cast<quint32>(sld_list->knobX() / step);
}

void SkuList::onEnterFrame1()
{
    readKnob();
    clip_list_cam->gotoAndStop(static_cast<int>(sliderValue1));
}

void SkuList::ok_over_english() const
{
    m_neighbours.filter.explainCameraFeature("sku_list.help");
}

void SkuList::ok_out_english() const
{
    m_neighbours.filter.explainCameraFeature({});
}

void SkuList::ok_Click()
{
    m_neighbours.root.reset_home();
    m_neighbours.root.reset_null();
    // Index 0 shows the first card, as index 1 does.
    const Entry& chosen = entry(skuRows().at(std::max(sliderValue1, 1U) - 1).entry);
    m_neighbours.clip_selection.showOnly(chosen.family);
    m_neighbours.clip_selection.gotoAndStop(static_cast<int>(chosen.family));
    m_neighbours.root.showProduct(chosen);
    // If the page was already there, its frame has not run again to hide the bar that reset_null showed.
    m_neighbours.filter.hideBars();
}

} // namespace corvane
