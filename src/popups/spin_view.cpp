/*
 * Reports no spin for any entry and adds nothing.
 */
#include "popups/spin_view.h"

namespace corvane {

bool hasSpin(const Entry&)
{
    return false;
}

void addSpinView(Node&, SharedState&, const Entry&, Block, const QRectF&) {}

} // namespace corvane
