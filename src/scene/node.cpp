/*
 * Keeps the tree of nodes: where each stands, in which order and on which stage. A change reports
 * its area to the stage as damage through invalidate, and paintTree repaints what touches a given
 * area. Painting goes through m_children from first to last and hitTest from last to first, so the
 * node seen in front is asked first. The stage pointer is null off the stage, where changes cause
 * no damage and handlers do not run.
 */
#include "scene/node.h"

#include "scene/stage.h"

#include <QPainter>

#include <algorithm>

namespace corvane {

namespace {

QRectF grown(const QRectF& rect, double margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace

Node::Node(const QRectF& box)
    : m_box(box)
{
}

bool Node::isWithin(const Node& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->isWithin(ancestor));
}

bool Node::isShown() const
{
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::bringToFront()
{
    if (!m_parent)
        return;
    auto& siblings = m_parent->m_children;
    const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // The others keep their order: when B moves in A, B, C, D, the list becomes A, C, D, B.
    std::rotate(own, own + 1, siblings.end());
    invalidate();
    m_parent->bringToFront();
}

bool Node::isCovered() const
{
    const Node* front = m_stage ? m_stage->nodeAt(stageBox().center()) : nullptr;
    return front && !front->isWithin(*this);
}

QTransform Node::toParent() const
{
    // QTransform applies the last call first, so a point is scaled and then moved: at position
    // (10, 20) with scale 2, (3, 4) lands on (16, 28).
    return QTransform::fromTranslate(x(), y()).scale(m_scale.width(), m_scale.height());
}

QTransform Node::toStage() const
{
    return m_parent ? toParent() * m_parent->toStage() : toParent();
}

void Node::on(Event event, const QString& handlerName, Handler handler)
{
    const auto isSame = [&](const auto& known) {
        return known->event == event && known->name == handlerName;
    };
    if (std::ranges::any_of(m_listeners, isSame))
        return;
    m_listeners.push_back(std::make_shared<const Listener>(Listener{event, handlerName, std::move(handler)}));
    if (event == Event::Tick && m_stage)
        m_stage->wake();
}

void Node::off(Event event, const QString& handlerName)
{
    std::erase_if(m_listeners,
                  [&](const auto& known) { return known->event == event && known->name == handlerName; });
}

bool Node::listensTo(Event event) const
{
    return std::ranges::any_of(m_listeners, [event](const auto& known) { return known->event == event; });
}

bool Node::isTarget() const
{
    return listensTo(Event::Tap) || listensTo(Event::Press) || listensTo(Event::Release)
           || listensTo(Event::Over) || listensTo(Event::Out);
}

void Node::dispatch(Event event)
{
    // A handler may remove listeners, or take this node off the stage; either cancels the calls still due.
    const auto due = m_listeners;
    // The copied pointers keep a handler alive while it runs, even if it removes itself. They are
    // also compared by identity, so one that is removed and registered again waits for the next
    // event.
    for (const auto& listener : due) {
        if (listener->event == event && m_stage && std::ranges::count(m_listeners, listener) > 0)
            listener->handler();
    }
}

void Node::startDrag(const QRectF& bounds)
{
    if (m_stage)
        m_stage->pointer().startDrag(*this, bounds);
}

void Node::stopDrag()
{
    if (m_stage)
        m_stage->pointer().stopDrag(*this);
}

std::weak_ptr<const void> Node::life() const
{
    if (!m_life)
        m_life = std::make_shared<char>();
    return m_life;
}

QRectF Node::unclippedPartOf(QRectF stageArea) const
{
    for (const Node* above = m_parent; above; above = above->m_parent) {
        if (above->m_clipsChildren)
            stageArea &= above->stageBox();
    }
    return stageArea;
}

void Node::invalidate()
{
    if (m_stage && isShown())
        m_stage->addDamage(unclippedPartOf(toStage().mapRect(paintedExtent())));
}

void Node::adopt(std::unique_ptr<Node> child)
{
    Node& added = *child;
    added.m_parent = this;
    // While a layer is open the child joins it, otherwise it gets a new one on top. With layers 1,
    // 2, 2, 3, a child of layer 2 goes in before the 3.
    added.m_layer = m_openLayer != 0 ? m_openLayer : ++m_layerCount;
    const auto place =
        std::ranges::find_if(m_children, [&](const auto& c) { return c->m_layer > added.m_layer; });
    m_children.insert(place, std::move(child));
    if (m_stage) {
        added.setStage(m_stage);
        added.invalidate();
    }
}

void Node::removeLayer(int layer)
{
    for (auto& child : m_children) {
        if (child->m_layer != layer)
            continue;
        // The damage is worked out through the parent and the stage, so it must be reported before
        // both are cleared.
        child->invalidate();
        child->m_parent = nullptr;
        child->setStage(nullptr);
        // The stage takes over the removed child; without a stage, clearing the slot destroys it.
        if (m_stage)
            m_stage->retire(std::move(child));
        child = nullptr;
    }
    std::erase(m_children, nullptr);
}

void Node::setStage(Stage* stage)
{
    // The old stage's pointer must drop the node while m_stage still leads to it.
    if (m_stage)
        m_stage->pointer().forget(*this);
    m_stage = stage;
    for (const auto& child : m_children)
        child->setStage(stage);
}

QRectF Node::extent() const
{
    QRectF extent = rect();
    // Null means that both sides are 0, so a box of 100 by 0 still counts as a size.
    if (!extent.isNull())
        return extent;
    for (const auto& child : m_children) {
        if (child->m_visible)
            extent |= child->toParent().mapRect(child->extent());
    }
    return extent;
}

QRectF Node::paintedExtent() const
{
    QRectF extent = m_glow.isDrawn() ? grown(rect(), m_glow.blur) : paintedRect();
    if (m_clipsChildren)
        return extent;
    for (const auto& child : m_children) {
        if (child->m_visible)
            extent |= child->toParent().mapRect(child->paintedExtent());
    }
    return extent;
}

Node* Node::hitTest(QPointF pointInParent)
{
    // A scale of 0 has no inverse. A node scaled to 0 or below on either axis is passed over with
    // its children.
    if (!m_visible || m_scale.isEmpty())
        return nullptr;
    const QPointF point = toParent().inverted().map(pointInParent);
    const bool inside = rect().contains(point);
    if (m_clipsChildren && !inside)
        return nullptr;
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        if (Node* hit = (*child)->hitTest(point))
            return hit;
    }
    return inside && (m_swallowsTaps || isTarget()) ? this : nullptr;
}

void Node::prepareTree(const QTransform& parentToDevice, const QRectF& deviceArea) const
{
    if (!m_visible || m_opacity <= 0)
        return;
    const QTransform toDevice = toParent() * parentToDevice;
    if (toDevice.mapRect(rect()).intersects(deviceArea))
        prepare(toDevice);
    if (m_glow.isDrawn() && toDevice.mapRect(grown(rect(), m_glow.blur)).intersects(deviceArea))
        m_glow.prepare(toDevice, rect(), m_stage->pictures());
    for (const auto& child : m_children)
        child->prepareTree(toDevice, deviceArea);
}

void Node::paintTree(QPainter& painter, const QTransform& parentToStage, const QRegion& area) const
{
    if (!m_visible || m_opacity <= 0)
        return;
    const QTransform toStage = toParent() * parentToStage;
    const auto touchesArea = [&](const QRectF& rect) {
        return area.intersects(grown(toStage.mapRect(rect), 1).toAlignedRect());
    };
    const bool isDamaged = touchesArea(paintedRect());
    // Children may reach the area when the node itself does not, so only a childless node without
    // a glow can stop here.
    if (!isDamaged && m_children.empty() && !m_glow.isDrawn())
        return;

    // Cheaper than saving the whole painter for each of several hundred nodes.
    const QTransform outerTransform = painter.transform();
    const double outerOpacity = painter.opacity();
    painter.setTransform(toParent(), true);
    // Opacities multiply on the way down: 0.5 inside 0.5 paints at 0.25.
    painter.setOpacity(outerOpacity * m_opacity);

    if (isDamaged)
        paint(painter);
    if (m_clipsChildren) {
        // The clip is saved and restored around the children, so that it ends before paintOver and
        // the glow, which reaches outside the box.
        painter.save();
        painter.setClipRect(rect(), Qt::IntersectClip);
    }
    for (const auto& child : m_children)
        child->paintTree(painter, toStage, area);
    if (m_clipsChildren)
        painter.restore();
    if (isDamaged)
        paintOver(painter);
    if (m_glow.isDrawn() && touchesArea(grown(rect(), m_glow.blur)))
        m_glow.paint(painter, rect(), m_stage->pictures());

    // Only these two are put back, so paint and paintOver must undo any clip or other painter
    // setting they change, or it reaches the nodes painted next.
    painter.setOpacity(outerOpacity);
    painter.setTransform(outerTransform);
}

} // namespace corvane
