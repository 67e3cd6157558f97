#include "tools/scene_preview.h"

#include "scene/vector_picture.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// In the units of the street's drawing.
constexpr double sceneHeight = 180;
constexpr double horizon = 142;
constexpr double nearestGround = 174;
// 1.8 m tall in a scene of 2 m.
constexpr QSizeF figure{50.4, 162};
constexpr double crownToEyes = 13;

} // namespace

ScenePreview::ScenePreview()
    : m_street(
        add<Picture>(QRectF(), "calculator/scene", PictureStyle{.fit = Qt::KeepAspectRatioByExpanding}))
    , clp_distance(addNamed<Clip>("clp_distance"))
{
    setClipsChildren(true);
    clp_distance.add<VectorPicture>(QRectF(QPointF(-figure.width() / 2, -crownToEyes), figure),
                                    "calculator/figure");
}

void ScenePreview::fitTo(const QRectF& outline)
{
    const double scale = outline.height() / sceneHeight;
    setScale(scale);
    setBox({outline.topLeft(), outline.size() / scale});
    m_street.setBox(rect());
    clp_distance.setX(width() / 2);
}

void ScenePreview::scaleFigure(double scale)
{
    // The person walks up from the horizon. Once too tall for the picture, the face is what stays in it.
    const double feet = std::lerp(horizon, nearestGround, std::min(scale, 1.0));
    const double eyesWhenStanding = feet - (figure.height() - crownToEyes) * scale;
    const double eyesInCloseUp =
        std::min(nearestGround - figure.height() + crownToEyes * scale, sceneHeight / 2);
    clp_distance.setScale(scale);
    clp_distance.setPosition({width() / 2, std::max(eyesWhenStanding, eyesInCloseUp)});
}

} // namespace corvane
