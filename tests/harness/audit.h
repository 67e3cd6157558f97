#pragma once

#include "scene/stage.h"

#include <QStringList>

namespace corvane {

// The names on the way from the root to a node, as the driver takes them.
QString pathOf(const Node& node);

// A line for each fault that a shown node reports, each shown text that does not fit its box or lacks a
// glyph, each missing picture, each target that is too small for a finger and each node off the stage.
QStringList auditScene(Stage& stage);

} // namespace corvane
