#include "harness/audit.h"

#include "look/grid.h"
#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"
#include "scene/tree.h"

namespace corvane {

namespace {

constexpr double tolerance = 0.01;

// Lines and backings may overhang on purpose. A clip with a box of its own is a card, and must not.
bool isCard(const Node& node)
{
    return node.kind() == NodeKind::Clip && node.parent() && !node.rect().isEmpty();
}

QStringList faultsOf(const Node& node, PictureCache& pictures)
{
    QStringList faults = node.faults();
    if (const auto* text = dynamic_cast<const Text*>(&node)) {
        if (!text->fits())
            faults << "text does not fit: " + text->text();
        if (!text->hasAllGlyphs())
            faults << "text lacks a glyph: " + text->text();
    }
    if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
        if (!picture->source().isEmpty() && pictures.naturalSize(picture->source()).isEmpty())
            faults << "missing picture: " + picture->source();
    }
    const QRectF box = node.visibleBox();
    if (node.isTarget() && std::min(box.width(), box.height()) < theme::target - tolerance)
        faults << QString("target is only %1 x %2").arg(box.width()).arg(box.height());
    const QRectF inner = inset(box, tolerance);
    if (!box.isEmpty() && !QRectF({0, 0}, stageSize).contains(inner))
        faults << "off the stage";
    else if (isCard(node) && !node.parent()->stageBox().contains(inner))
        faults << "out of its parent's box";
    return faults;
}

} // namespace

QString pathOf(const Node& node)
{
    QStringList steps;
    for (const Node* step = &node; step; step = step->parent()) {
        if (const QString name = step->name().isEmpty() ? step->className() : step->name(); !name.isEmpty())
            steps.prepend(name);
    }
    return steps.isEmpty() ? "the root" : steps.join('/');
}

QStringList auditScene(Stage& stage)
{
    QStringList lines;
    forEachNode(stage.root(), [&](const Node& node) {
        if (!node.isShown())
            return;
        for (const QString& fault : faultsOf(node, stage.pictures()))
            lines << pathOf(node) + ": " + fault;
    });
    return lines;
}

} // namespace corvane
