/*
 * Pointer input and ticks are passed on to the tree, and both end in finishEvent(), which frees
 * the nodes removed meanwhile. Changes gather as damage and wake the observer; takeDamage() hands
 * the region over, and paint() draws the area it is given. needsTicks() tells whether another tick
 * has anything to do.
 */
#include "scene/stage.h"

#include "scene/tree.h"

#include <QPainter>

#include <utility>

namespace corvane {

Stage::Stage(std::unique_ptr<Clip> root)
    : m_root(std::move(root))
    , m_damage(QRect({0, 0}, stageSize))
{
    // The stage is set first, so that frame 1 already finds it.
    m_root->setStage(this);
    m_root->startNewClips();
}

bool Stage::swipe(Event direction)
{
    return m_gestureMode && broadcast(direction);
}

void Stage::pointerMove(QPointF point)
{
    m_pointer.move(point);
    finishEvent();
}

void Stage::pointerPress()
{
    m_pointer.press();
    finishEvent();
}

void Stage::pointerRelease()
{
    m_pointer.release();
    finishEvent();
}

void Stage::pointerCancel()
{
    m_pointer.cancel();
    finishEvent();
}

void Stage::tick()
{
    // Cleared first, so changes made during this tick count towards the next one.
    m_stirred = false;
    // Gathered first: a clip that this tick builds or starts shows its frame before it moves on.
    const auto playing = collect<Clip>(*m_root, [](const Clip& clip) { return clip.isPlaying(); });
    broadcast(Event::Tick);
    for (const Ref<Clip>& clip : playing) {
        // Tick handlers and the clips before it may have removed or stopped this one.
        if (clip && clip->stage() && clip->isPlaying())
            clip->advance();
    }
    if (!m_damage.isEmpty())
        m_pointer.updateHover();
    finishEvent();
}

bool Stage::needsTicks() const
{
    // Tick handlers only follow the scene, so after a tick that changed nothing they can rest until it stirs.
    bool needed = false;
    forEachNode(*m_root, [&](const Node& node) {
        needed = needed || (m_stirred && node.listensTo(Event::Tick))
                 || (node.kind() == NodeKind::Clip && static_cast<const Clip&>(node).isPlaying());
    });
    return needed;
}

QRegion Stage::takeDamage()
{
    return std::exchange(m_damage, {});
}

void Stage::paint(QPainter& painter, const QRegion& area)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QTransform toDevice = painter.deviceTransform();
    m_root->prepareTree(toDevice, toDevice.mapRect(QRectF(area.boundingRect())));
    m_root->paintTree(painter, {}, area);
    m_pictures.dropPrepared();
}

bool Stage::broadcast(Event event)
{
    // Gathered before dispatch, so handlers may change the tree without upsetting the walk.
    const auto listeners =
        collect<Node>(*m_root, [event](const Node& node) { return node.listensTo(event); });
    for (const Ref<Node>& node : listeners) {
        if (node)
            node->dispatch(event);
    }
    return !listeners.empty();
}

void Stage::addDamage(const QRectF& area)
{
    const QRectF onStage = area & QRectF({0, 0}, stageSize);
    if (onStage.isEmpty())
        return;
    // A span of 10.4 to 20.2 becomes 10 to 21, then 9 to 22.
    m_damage += onStage.toAlignedRect().adjusted(-1, -1, 1, 1);
    wake();
}

void Stage::wake()
{
    // Set before the observer runs, so needsTicks() asked from there sees it.
    m_stirred = true;
    if (m_observer)
        m_observer();
}

} // namespace corvane
