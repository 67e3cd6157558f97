#pragma once

#include <QRectF>

#include <optional>

namespace corvane {

class Node;
class Stage;

// Turns the moves of one mouse or finger into over, out, press, release, tap, drag and swipe.
class Pointer {
public:
    explicit Pointer(Stage& stage);

    void move(QPointF point);
    void press();
    void release();
    void cancel();
    // Tells the nodes that came or went under a resting pointer.
    void updateHover();

    void startDrag(Node& node, const QRectF& bounds);
    void stopDrag(const Node& node);
    void forget(const Node& node);

private:
    struct Drag {
        Node* node;
        QRectF bounds;
        QPointF grip;
    };

    QPointF positionInParentOf(const Node& node) const;
    void followDrag();
    Node* letGo();

    Stage& m_stage;
    std::optional<QPointF> m_position;
    std::optional<QPointF> m_swipeStart;
    std::optional<Drag> m_drag;
    Node* m_hovered = nullptr;
    Node* m_pressed = nullptr;
};

} // namespace corvane
