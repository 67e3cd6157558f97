#pragma once

#include "catalogue/entries.h"
#include "look/places.h"
#include "look/theme.h"
#include "popups/pager.h"
#include "scene/button.h"
#include "state/shared_state.h"

#include <functional>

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

    // What the row of page buttons leaves of a tab, and the part of that which a list of three rows leaves to
    // the product.
    static constexpr QRectF frame = places::tabContent.adjusted(0, theme::target + theme::gap, 0, 0);
    static constexpr QRectF productBox{216, 426, 340, 122};

    // Once it stands on a page, the pager calls `turned`, for the product page to place its picture there.
    FeaturePager(SharedState& state, const Entry& entry, Block block, const Model& model,
                 std::function<void()> turned);

    // Where the page shown has the product at full strength: empty where its list runs down into the
    // product's place, in front of the product's backdrop.
    QRectF shownProduct() const;

private:
    void placeAnalytics(const Entry& entry, Block block);
    void enterPage(int page) override;

    SharedState& m_state;
    std::function<void()> m_turned;
    // By page, from the first.
    std::vector<bool> m_listCoversProduct;
    Ref<Button> bt_analytics;
    Ref<Clip> clp_analytics;
};

} // namespace corvane
