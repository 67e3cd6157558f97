#pragma once

#include "popups/accessories/part_tabs.h"

namespace corvane {

// A mount catalogue in which the thumbnail of the part shown glows.
class GlowCatalogue : public PartTabs {
public:
    using PartTabs::PartTabs;

private:
    void enterPage(int page) override;

    Glow glow1a;
    Glow glow0a;
};

} // namespace corvane
