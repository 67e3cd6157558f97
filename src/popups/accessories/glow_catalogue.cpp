/*
 * On a page change, gives the shown part's thumbnail glow1a and the others glow0a, both loaded on
 * page 1.
 */
#include "popups/accessories/glow_catalogue.h"

#include "state/shared_state.h"

namespace corvane {

void GlowCatalogue::enterPage(int page)
{
    Pager::enterPage(page);
    if (page == 1) {
        glow1a = glow1;
        glow0a = glow0;
    }
    for (int part = 1; part <= frameCount(); ++part)
        gallery().thumbnail(part).setGlow(part == page ? glow1a : glow0a);
}

} // namespace corvane
