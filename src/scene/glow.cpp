#include "scene/glow.h"

#include "scene/shape.h"

#include <QPainter>

namespace corvane {

void Glow::paint(QPainter& painter, const QRectF& box) const
{
    const auto paintRing = [&](double reach, double width, double strength) {
        QColor tone(colour);
        tone.setAlphaF(static_cast<float>(strength));
        painter.fillPath(ringPath(box.adjusted(-reach, -reach, reach, reach), cornerRadius + reach, width),
                         tone);
    };

    // Rings that all start at the box pile up towards it. Each is fainter the further it reaches, which
    // gives the falloff of a blur without an offscreen pass.
    constexpr int rings = 12;
    for (int ring = 1; ring <= rings; ++ring) {
        const double reach = blur * ring / rings;
        paintRing(reach, reach, alpha * 2 * (rings + 1 - ring) / (rings * (rings + 1)));
    }
    paintRing(1, 2, 1);
}

} // namespace corvane
