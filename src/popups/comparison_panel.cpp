/*
 * Defines addComparisonPanel with an empty body: it adds no node and leaves the state alone.
 */
#include "popups/comparison_panel.h"

namespace corvane {

void addComparisonPanel(Node&, SharedState&, const Entry&, Block, const QRectF&)
{
}

} // namespace corvane
