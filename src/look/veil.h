#pragma once

#include "scene/shape.h"

namespace corvane {

// Lies over words on a white card and fades them in by lifting. Translucent text would look the same, but Qt
// paints it many times slower.
class Veil : public Shape {
public:
    explicit Veil(const QRectF& box)
        : Shape(box, {.fill = Qt::white})
    {
    }

    // From 0, which hides all, to 1.
    void lift(double share) { setOpacity(1 - share); }
};

} // namespace corvane
