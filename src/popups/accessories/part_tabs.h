#pragma once

#include "popups/accessories/part_gallery.h"
#include "popups/pager.h"

namespace corvane {

// A gallery of parts with a frame for each. As it stands it serves for the box cameras' lenses, and for any
// list that needs no more than showing.
class PartTabs : public Pager {
public:
    PartTabs(const Content& content, Block block, const QString& className, const std::vector<PartTab>& tabs);

    PartGallery& gallery() { return m_gallery; }

private:
    PartGallery m_gallery;
};

} // namespace corvane
