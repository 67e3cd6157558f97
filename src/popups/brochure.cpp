/*
 * Defines addBrochure with an empty body, so it adds nothing.
 */
#include "popups/brochure.h"

namespace corvane {

void addBrochure(Node&, SharedState&, Block, const QRectF&)
{
}

} // namespace corvane
