/*
 * Inputs update a stored position, and the node under it is looked up afresh to send Out and Over.
 * A press remembers its node and starting point; the release compares both with where it ends to
 * choose between swipe and tap. A drag moves its node with the position and drops the starting
 * point, which rules out a swipe.
 */
#include "scene/pointer.h"

#include "scene/stage.h"

#include <cmath>
#include <utility>

namespace corvane {

namespace {

bool isSwipe(QPointF travel)
{
    constexpr double shortestSwipe = 60;
    // Travel of (80, 30) is a swipe; (80, 40) is not, as it must go more than twice as far across
    // as up or down.
    return std::abs(travel.x()) >= shortestSwipe && std::abs(travel.x()) > 2 * std::abs(travel.y());
}

} // namespace

Pointer::Pointer(Stage& stage)
    : m_stage(stage)
{
}

void Pointer::move(QPointF point)
{
    m_position = point;
    // The knob moves before the hover is judged, so that a fast finger does not drop it.
    followDrag();
    updateHover();
}

void Pointer::press()
{
    letGo();
    updateHover();
    m_swipeStart = m_position;
    m_pressed = m_hovered;
    if (m_pressed) {
        m_pressed->setPressed(true);
        m_pressed->dispatch(Event::Press);
    }
}

void Pointer::release()
{
    updateHover();
    // Measured before letGo() clears the start; a drag has cleared it already and gives no travel.
    const QPointF travel = m_swipeStart && m_position ? *m_position - *m_swipeStart : QPointF();
    const Node* pressed = letGo();
    Node* released = m_hovered;
    if (released)
        released->dispatch(Event::Release);

    const bool swiped =
        isSwipe(travel) && m_stage.swipe(travel.x() < 0 ? Event::SwipeLeft : Event::SwipeRight);
    // A swipe that found listeners takes the place of the tap.
    if (!swiped && released && released == pressed)
        released->dispatch(Event::Tap);
    updateHover();
}

void Pointer::cancel()
{
    letGo();
    m_position.reset();
    updateHover();
}

void Pointer::updateHover()
{
    Node* under = m_position ? m_stage.nodeAt(*m_position) : nullptr;
    if (under == m_hovered)
        return;
    // Stored first, so a handler that causes another hover check starts from the new node.
    Node* left = std::exchange(m_hovered, under);
    if (m_pressed)
        m_pressed->setPressed(m_pressed == under);
    if (left)
        left->dispatch(Event::Out);
    if (m_hovered)
        m_hovered->dispatch(Event::Over);
}

void Pointer::startDrag(Node& node, const QRectF& bounds)
{
    // With the pointer at 50 and the node at 40, the grip is 10, so moving to 70 puts the node at
    // 60.
    m_drag = Drag{&node, bounds, positionInParentOf(node) - QPointF(node.x(), node.y())};
    m_swipeStart.reset();
}

void Pointer::stopDrag(const Node& node)
{
    if (m_drag && m_drag->node == &node)
        m_drag.reset();
}

void Pointer::forget(const Node& node)
{
    stopDrag(node);
    if (m_hovered == &node)
        m_hovered = nullptr;
    if (m_pressed == &node)
        m_pressed = nullptr;
}

QPointF Pointer::positionInParentOf(const Node& node) const
{
    return node.parent()->toStage().inverted().map(m_position.value_or(QPointF()));
}

void Pointer::followDrag()
{
    if (!m_drag)
        return;
    // Scaling there and back leaves noise in the last digits, and the owners cut fractions off.
    const auto settle = [](double value, double low, double high) {
        constexpr double precision = 1e6;
        // Clamped last, so rounding cannot carry the node past its bounds.
        return std::clamp(std::round(value * precision) / precision, low, high);
    };
    const QPointF wanted = positionInParentOf(*m_drag->node) - m_drag->grip;
    const QRectF& bounds = m_drag->bounds;
    m_drag->node->setPosition({settle(wanted.x(), bounds.left(), bounds.right()),
                               settle(wanted.y(), bounds.top(), bounds.bottom())});
}

Node* Pointer::letGo()
{
    m_drag.reset();
    m_swipeStart.reset();
    if (m_pressed)
        m_pressed->setPressed(false);
    return std::exchange(m_pressed, nullptr);
}

} // namespace corvane
