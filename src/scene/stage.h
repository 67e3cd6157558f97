#pragma once

#include "platform/surface.h"
#include "scene/clip.h"
#include "scene/picture_cache.h"
#include "scene/pointer.h"

namespace corvane {

// Holds the root clip, delivers events to the tree and gathers its damage.
//
// A handler may remove its own clip: a removed node leaves the tree at once, and is freed only when the
// event is over.
class Stage final : public Surface {
public:
    // Runs the root's frame 1.
    explicit Stage(std::unique_ptr<Clip> root);

    Clip& root() const { return *m_root; }
    Pointer& pointer() { return m_pointer; }
    PictureCache& pictures() { return m_pictures; }
    // The node that a pointer at this point would hit.
    Node* nodeAt(QPointF point) const { return m_root->hitTest(point); }

    // Swipes are reported from then on; taps and drags go on working.
    void enterGestureMode() { m_gestureMode = true; }
    // Whether anything listened.
    bool swipe(Event direction);

    void pointerMove(QPointF point) override;
    void pointerPress() override;
    void pointerRelease() override;
    void pointerCancel() override;
    void tick() override;
    bool needsTicks() const override;
    QRegion takeDamage() override;
    void paint(QPainter& painter, const QRegion& area) override;
    void setObserver(std::function<void()> observer) override { m_observer = std::move(observer); }

private:
    friend class Clip;
    friend class Node;

    bool broadcast(Event event);
    void addDamage(const QRectF& area);
    void wake();
    void retire(std::unique_ptr<Node> node) { m_retired.push_back(std::move(node)); }
    void finishEvent() { m_retired.clear(); }

    std::unique_ptr<Clip> m_root;
    std::vector<std::unique_ptr<Node>> m_retired;
    Pointer m_pointer{*this};
    PictureCache m_pictures;
    QRegion m_damage;
    std::function<void()> m_observer;
    bool m_gestureMode = false;
    bool m_stirred = true;
};

} // namespace corvane
