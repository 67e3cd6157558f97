#pragma once

#include "filter/feature_filter.h"
#include "look/slider.h"
#include "state/navigator.h"
#include "tools/sku_card.h"

namespace corvane {

// The slider over all part numbers, the card that it drives, and the way to the product's page.
class SkuList final : public Clip {
public:
    struct Neighbours {
        SharedState& state;
        Navigator& root;
        SelectionScreen& clip_selection;
        FeatureFilter& filter;
    };

    SkuList(const QRectF& box, const Neighbours& neighbours);

    void followLanguage() { clip_list_cam->followLanguage(); }

private:
    void layOut();

    void frame9();
    void readKnob();
    void onEnterFrame1();
    void ok_over_english() const;
    void ok_out_english() const;
    void ok_Click();

    Neighbours m_neighbours;
    Slider* sld_list = nullptr;
    SkuCard* clip_list_cam = nullptr;
    Button* bt_ok = nullptr;
    quint32 sliderValue1 = 0;
};

} // namespace corvane
