#pragma once

#include "prose/recorder_diagrams.h"
#include "scene/node.h"

namespace corvane {

// The devices of a system as cards, the wires between them, and a legend of the wires.
void addSystemDiagram(Node& host, const QRectF& box, const VideoSystem& system);

} // namespace corvane
