#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"
#include "scene/node.h"

namespace corvane {

// One orthographic view of a product, cropped to its outline.
struct Drawing {
    QString picture;
    // "front", "rear", "side", "top" or "base".
    QString view;
    QSize millimetres;
};

// In that order of views. Empty for software.
std::vector<Drawing> drawingsOf(const Entry& entry);

// Draws views at one scale, and dimensions them in millimetres and inches.
class Draughtsman {
public:
    // What a dimension takes beside and below the outline.
    static constexpr double heightRoom = 92;
    static constexpr double widthRoom = 40;

    Draughtsman(Node& sheet, const Content& content, Block block, double unitsPerMillimetre);

    QSizeF sizeOf(const Drawing& drawing) const;
    // Returns the outline's box.
    QRectF draw(const Drawing& drawing, QPointF topLeft) const;
    void dimensionWidth(const Drawing& drawing, const QRectF& outline) const;
    void dimensionHeight(const Drawing& drawing, const QRectF& outline) const;

private:
    QString metric(int millimetres) const;
    QString imperial(int millimetres) const;

    Node& m_sheet;
    const Content& m_content;
    Block m_block;
    double m_scale;
};

} // namespace corvane
