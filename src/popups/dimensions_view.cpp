/*
 * Defines addDimensions with an empty body: it adds no node and leaves the state alone.
 */
#include "popups/dimensions_view.h"

namespace corvane {

void addDimensions(Node&, SharedState&, const Entry&, Block, const QRectF&) {}

} // namespace corvane
