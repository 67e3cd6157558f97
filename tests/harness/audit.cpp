#include "harness/audit.h"

#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"
#include "scene/tree.h"

namespace corvane {

namespace {

constexpr double tolerance = 0.01;

QStringList faultsOf(const Node& node, PictureCache& pictures)
{
    QStringList faults;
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
    if (!box.isEmpty()
        && !QRectF({0, 0}, stageSize).contains(box.adjusted(tolerance, tolerance, -tolerance, -tolerance)))
        faults << "off the stage";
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
