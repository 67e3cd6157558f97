#pragma once

#include "scene/stage.h"

#include <QStringList>

namespace corvane {

// The names on the way from the root to a node, as the driver takes them.
QString pathOf(const Node& node);
// What a path names, in the order of the tree. Each step is a name or a class name, at any depth under the
// step before.
std::vector<Node*> nodesOnPath(Node& top, const QString& path);

// A line for each fault that a shown node reports, each shown text that does not fit its box or lacks a
// glyph, each line of one that ends on a separator or half a figure, each heading that shrinks below its
// body, each shown text whose lines crowd its card's edge, the next text or a photo above, each missing
// picture, each target that is too small for a finger, each node off the stage, and each shown control whose
// path leads to another.
QStringList auditScene(Stage& stage);

} // namespace corvane
