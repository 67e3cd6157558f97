#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QTransform;

namespace corvane {

class PictureCache;

// A soft halo around a node's box. The default one draws nothing.
struct Glow {
    QRgb colour = 0;
    double alpha = 0;
    double blur = 0;
    double cornerRadius = 10;

    bool operator==(const Glow&) const = default;
    bool isDrawn() const { return alpha > 0 && blur > 0; }
    // Starts making the halo of a box drawn through this transform, as a picture is prepared.
    void prepare(const QTransform& toDevice, const QRectF& box, PictureCache& pictures) const;
    void paint(QPainter& painter, const QRectF& box, PictureCache& pictures) const;
};

} // namespace corvane
