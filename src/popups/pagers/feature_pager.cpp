#include "popups/pagers/feature_pager.h"

#include "look/page_blocks.h"
#include "look/places.h"
#include "look/push_button.h"
#include "look/tab_row.h"
#include "look/theme.h"
#include "popups/features/feature_popups.h"
#include "prose/recorder_feature_lists.h"

namespace corvane {

namespace {

constexpr QRectF buttonRowBox{places::tabContent.topLeft(),
                              QSizeF(places::tabContent.width(), theme::target)};
constexpr QRectF listBox{FeaturePager::frame.topLeft(),
                         QPointF(FeaturePager::frame.right(), FeaturePager::productBox.top())};
// The rows that a list has room for above the product at the type of the other pages. A page of more, as one
// that holds two topics, runs down into the product's place at the same pitch, and the product stands behind
// it as the backdrop only.
constexpr std::size_t rowsAboveProduct = 3;
constexpr QRectF analyticsButton{576, 500, 160, theme::target};

// A pager of fewer pages than there are topics shows two neighbouring topics together, those that have the
// fewest features between them.
std::vector<FeaturePage> foldedInto(int pageCount, std::vector<FeaturePage> pages)
{
    const auto together = [&](std::size_t first) {
        return pages[first].features.size() + pages[first + 1].features.size();
    };
    while (std::cmp_greater(pages.size(), pageCount)) {
        std::size_t first = 0;
        for (std::size_t pair = 1; pair + 1 < pages.size(); ++pair) {
            if (together(pair) < together(first))
                first = pair;
        }
        FeaturePage& merged = pages[first];
        const FeaturePage& next = pages[first + 1];
        merged.title += " · " + next.title;
        merged.features.insert(merged.features.end(), next.features.begin(), next.features.end());
        pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(first) + 1);
    }
    return pages;
}

} // namespace

FeaturePager::FeaturePager(SharedState& state, const Entry& entry, Block block, const Model& model,
                           std::function<void()> turned)
    : Pager(QRectF(QPointF(), places::page.size()), model.className, model.pages)
    , m_state(state)
    , m_turned(std::move(turned))
{
    const std::vector<FeaturePage> pages =
        foldedInto(model.pages, recorderFeaturePages(state.content, entry, block));
    std::vector<TabRow::Tab> tabs;
    for (int page = 1; page <= model.pages; ++page) {
        tabs.push_back({.buttonName = QString("bt%1_%2f").arg(page).arg(model.buttonNumber),
                        .caption = pages.at(page - 1).title});
    }
    auto& row = add<TabRow>(buttonRowBox, TabRow::Look::Segments, tabs);
    animate([&row](int page) { row.mark(page); });

    for (int page = 1; page <= model.pages; ++page) {
        addPageButton(row.button(page), QString("%1_%2f_Click").arg(model.handlerStem).arg(page));
        const std::vector<FeatureLine>& features = pages.at(page - 1).features;
        const QRectF box = featureListBox(listBox, rowsAboveProduct, features.size(), frame.bottom());
        m_listCoversProduct.push_back(box != listBox);
        onFrames(page, [this, features, box] { addFeatureList(*this, box, features); });
    }
    if (model.opensAnalytics)
        onFrames(model.pages, [this, &entry, block] { placeAnalytics(entry, block); });
}

void FeaturePager::placeAnalytics(const Entry& entry, Block block)
{
    const ButtonFace face = demoButtonFace(m_state.content, Demo::Analytics, block);
    bt_analytics = addNamed<PushButton>("bt_analytics", analyticsButton, face);
    clp_analytics = addFeaturePopup(*this, m_state, Demo::Analytics, entry, block);
    clp_analytics->setName("clp_analytics");
}

QRectF FeaturePager::shownProduct() const
{
    return m_listCoversProduct.at(currentFrame() - 1) ? QRectF() : productBox;
}

void FeaturePager::enterPage(int page)
{
    Pager::enterPage(page);
    m_turned();
    if (page == frameCount() && bt_analytics)
        wireDemoButton(*bt_analytics, *clp_analytics, m_state, Demo::Analytics);
}

} // namespace corvane
