#pragma once

#include "scene/glow.h"
#include "scene/ref.h"

#include <QStringList>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace corvane {

class Stage;

enum class NodeKind { Clip, Button, Radio, Text, Picture, Shape };
enum class Event { Tap, Over, Out, Press, Release, Tick, SwipeLeft, SwipeRight };

// Anything that stands on the stage. A node's box is given in its parent's units, and its children are laid
// out from the box's top left corner, later ones in front.
class Node {
public:
    using Handler = std::function<void()>;

    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual NodeKind kind() const = 0;
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QString& className() const { return m_className; }
    void setClassName(const QString& className) { m_className = className; }

    template <typename T, typename... Arguments>
    T& add(Arguments&&... arguments)
    {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    template <typename T, typename... Arguments>
    T& addNamed(const QString& name, Arguments&&... arguments)
    {
        T& added = add<T>(std::forward<Arguments>(arguments)...);
        added.setName(name);
        return added;
    }

    Node* parent() const { return m_parent; }
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    bool isWithin(const Node& ancestor) const;
    // Null until the node is put on the stage, and again from the moment it is taken off.
    Stage* stage() const { return m_stage; }

    double x() const { return m_box.x(); }
    double y() const { return m_box.y(); }
    double width() const { return m_box.width(); }
    double height() const { return m_box.height(); }
    // The box in the node's own units.
    QRectF rect() const { return {QPointF(), m_box.size()}; }
    void setBox(const QRectF& box) { change(m_box, box); }
    void setPosition(QPointF position) { setBox({position, m_box.size()}); }
    void setX(double x) { setPosition({x, y()}); }

    double scaleX() const { return m_scale.width(); }
    void setScale(double x, double y) { change(m_scale, QSizeF(x, y)); }
    void setScale(double scale) { setScale(scale, scale); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { change(m_visible, visible); }
    // Visible, with all its ancestors.
    bool isShown() const;
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity) { change(m_opacity, opacity); }
    const Glow& glow() const { return m_glow; }
    void setGlow(const Glow& glow) { change(m_glow, glow); }
    void setClipsChildren(bool clips) { change(m_clipsChildren, clips); }

    // Puts the node in front of its siblings, and each of its ancestors in front of theirs.
    void bringToFront();
    // Something in front of it, outside it, takes the taps at the middle of its box.
    bool isCovered() const;

    QTransform toParent() const;
    QTransform toStage() const;
    // In stage units. A node without a size of its own spans its visible children.
    QRectF stageBox() const { return toStage().mapRect(extent()); }
    // The part of that box which its clipping ancestors leave.
    QRectF visibleBox() const { return unclippedPartOf(stageBox()); }

    // Handlers run in the order of their first registration; a name that is already there adds nothing.
    void on(Event event, const QString& handlerName, Handler handler);
    void off(Event event, const QString& handlerName);
    bool listensTo(Event event) const;

    // A button, or any node with a pointer handler.
    virtual bool isTarget() const;
    // Keeps the pointer from whatever lies behind the box.
    void setSwallowsTaps(bool swallows) { m_swallowsTaps = swallows; }

    // Follows the pointer with the offset it has now, its position held within bounds (parent's units).
    void startDrag(const QRectF& bounds);
    void stopDrag();

    std::weak_ptr<const void> life() const;

    // What a layout was given and could not place. The audit lists it while the node is shown.
    void reportFault(const QString& fault) { m_faults << fault; }
    const QStringList& faults() const { return m_faults; }

protected:
    explicit Node(const QRectF& box = {});

    // A chance to start slow work, before anything is painted.
    virtual void prepare(const QTransform& /*toDevice*/) const {}
    // Both paint in the node's own units, behind and in front of its children.
    virtual void paint(QPainter& /*painter*/) const {}
    virtual void paintOver(QPainter& /*painter*/) const {}
    // What paint() may touch.
    virtual QRectF paintedRect() const { return rect(); }
    virtual void setPressed(bool /*pressed*/) {}
    virtual void dispatch(Event event);

    void invalidate();

    // Every setter goes through here: writing the same value again repaints nothing.
    template <typename T>
    void change(T& member, const T& value)
    {
        if (member == value)
            return;
        invalidate();
        member = value;
        invalidate();
    }

private:
    friend class Clip;
    friend class Pointer;
    friend class Stage;

    struct Listener {
        Event event;
        QString name;
        Handler handler;
    };

    void adopt(std::unique_ptr<Node> child);
    void removeLayer(int layer);
    void setStage(Stage* stage);
    QRectF unclippedPartOf(QRectF stageArea) const;
    QRectF extent() const;
    QRectF paintedExtent() const;
    Node* hitTest(QPointF pointInParent);
    void prepareTree(const QTransform& parentToDevice, const QRectF& deviceArea) const;
    void paintTree(QPainter& painter, const QTransform& parentToStage, const QRegion& area) const;

    QString m_name;
    QString m_className;
    Node* m_parent = nullptr;
    Stage* m_stage = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::shared_ptr<const Listener>> m_listeners;
    mutable std::shared_ptr<const void> m_life;
    QStringList m_faults;

    // Children are sorted by layer, so that one that is built late still finds its depth in the layout.
    int m_layer = 0;
    int m_layerCount = 0;
    int m_openLayer = 0;

    QRectF m_box;
    QSizeF m_scale{1, 1};
    double m_opacity = 1;
    Glow m_glow;
    bool m_visible = true;
    bool m_clipsChildren = false;
    bool m_swallowsTaps = false;
};

} // namespace corvane
