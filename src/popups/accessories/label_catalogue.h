#pragma once

#include "popups/accessories/part_gallery.h"

namespace corvane {

// A mount catalogue with a start frame, and then a frame for each part, labelled with the part's code.
class LabelCatalogue : public Clip {
public:
    LabelCatalogue(const Content& content, Block block, const QString& className, std::vector<PartTab> tabs);

private:
    void frame1();

    std::vector<PartTab> m_tabs;
    PartGallery m_gallery;
};

} // namespace corvane
