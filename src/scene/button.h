#pragma once

#include "scene/node.h"

namespace corvane {

// A target. Its children are its face; while it is held down it lays a veil over them.
class Button : public Node {
public:
    static constexpr QColor darkVeil{20, 24, 31, 36};
    static constexpr QColor lightVeil{255, 255, 255, 56};

    explicit Button(const QRectF& box, double cornerRadius = 10);

    NodeKind kind() const override { return NodeKind::Button; }
    bool isTarget() const override { return true; }
    // A dark face needs a light veil.
    void setVeil(const QColor& veil) { m_veil = veil; }

protected:
    void paintOver(QPainter& painter) const override;
    void setPressed(bool pressed) override { change(m_pressed, pressed); }

private:
    double m_cornerRadius;
    QColor m_veil = darkVeil;
    bool m_pressed = false;
};

} // namespace corvane
