#pragma once

#include "scene/clip.h"
#include "scene/picture.h"

#include <map>

namespace corvane {

// A clip that stands still and shows one picture a frame. A frame that is not listed is blank.
class PictureClip : public Clip {
public:
    using Sources = std::map<int, QString>;

    PictureClip(const QRectF& box, const Sources& sources, const PictureStyle& style = {});
};

} // namespace corvane
