#pragma once

#include "catalogue/entries.h"
#include "popups/pager.h"
#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

// A recorder's features, a page for each topic. It works in the units of the product page that holds it.
class FeaturePager : public Pager {
public:
    struct Model {
        QString className;
        int pages = 5;
        // The buttons are bt1_<number>f and on, their handlers <stem>_1f_Click and on.
        int buttonNumber = 0;
        QString handlerStem;
        // From a button on the last page.
        bool opensAnalytics = false;
    };

    // What the row of page buttons leaves of a tab, and the part of that which the list leaves to the
    // product.
    static constexpr QRectF frame{24, 208, 724, 348};
    static constexpr QRectF productBox{216, 426, 340, 122};

    FeaturePager(SharedState& state, const Entry& entry, Block block, const Model& model);

private:
    void placeAnalytics(const Entry& entry, Block block);
    void enterPage(int page) override;

    SharedState& m_state;
    Ref<Button> bt_analytics;
    Ref<Clip> clp_analytics;
};

} // namespace corvane
