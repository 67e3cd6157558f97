#pragma once

#include "scene/clip.h"

namespace corvane {

// One mark, set in type, for each badge frame of the entries. The root chooses the frame.
class OnvifLogos : public Clip {
public:
    explicit OnvifLogos(const QRectF& box);
};

} // namespace corvane
