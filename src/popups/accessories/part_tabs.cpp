/*
 * Ties a pager to a gallery, so that turning to frame n shows part n.
 */
#include "popups/accessories/part_tabs.h"

#include "look/places.h"

namespace corvane {

PartTabs::PartTabs(const Content& content, Block block, const QString& className,
                   const std::vector<PartTab>& tabs)
    : Pager(places::tabContent, className, static_cast<int>(tabs.size()))
    , m_gallery(*this, content, block, tabs)
{
    // A sole part has no button, and asking the gallery for it would dereference null.
    if (tabs.size() > 1) {
        for (int part = 0; const PartTab& tab : tabs)
            addPageButton(m_gallery.button(++part), tab.handler);
    }
    animate([this](int frame) { m_gallery.show(frame); });
}

} // namespace corvane
