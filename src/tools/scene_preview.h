#pragma once

#include "scene/clip.h"
#include "scene/picture.h"

namespace corvane {

// What the camera would see: a street, and a person drawn to the scale of the scene and cut off at its edge.
class ScenePreview final : public Clip {
public:
    ScenePreview();

    void fitTo(const QRectF& outline);
    // 1 for a scene that is 2 m high.
    void scaleFigure(double scale);

private:
    Picture& m_street;
    Clip& clp_distance;
};

} // namespace corvane
