/*
 * Draws a camera and a fan whose spread in degrees is the clip's frame number. The constructor
 * shapes everything around the origin, looking right, and one transform moves it all into the box.
 * The track and the camera body stay as they are, while the frame callback replaces the fan and
 * its outline.
 */
#include "tools/angle_fan.h"

#include "look/theme.h"
#include "scene/path_shape.h"

namespace corvane {

namespace {

// 7.6 mm of sensor at 2 mm gives 124.48 degrees, which viewAngle() cuts to 124.
constexpr int widestAngle = 124;
constexpr QColor fanColour{0xee, 0x31, 0x24, 70};

// All paths look to the right from the origin.
QPainterPath sector(double degrees, double radius)
{
    QPainterPath path;
    // Starting at minus half the angle keeps the fan even about its axis.
    path.arcTo(-radius, -radius, 2 * radius, 2 * radius, -degrees / 2, degrees);
    path.closeSubpath();
    return path;
}

QPainterPath cameraBody()
{
    QPainterPath path;
    path.addRoundedRect(-20, -5, 15, 10, 2, 2);
    path.addPolygon(QPolygonF({{-5, -2}, {0, -4.5}, {0, 4.5}, {-5, 2}}));
    return path;
}

} // namespace

AngleFan::AngleFan(const QRectF& box, View view)
    : Clip(box, widestAngle)
{
    const bool fromAbove = view == View::FromAbove;
    // The 20 left over is the camera body's length behind the apex.
    const double radius = fromAbove ? height() - 20 : height() * 0.56;
    const QTransform place = fromAbove ? QTransform::fromTranslate(width() / 2, radius).rotate(-90)
                                       : QTransform::fromTranslate((width() - radius + 20) / 2, height() / 2);

    add<PathShape>(place.map(sector(widestAngle, radius)), theme::track.fill);
    auto& fan = add<PathShape>(QPainterPath(), fanColour);
    auto& edge = add<PathShape>(QPainterPath(), theme::red);
    add<PathShape>(place.map(cameraBody()), theme::ink);
    animate([&fan, &edge, place, radius](int degrees) {
        const QPainterPath path = place.map(sector(degrees, radius));
        fan.setPath(path);
        edge.setPath(outlineOf(path, {.width = 1.2}));
    });
    stop();
}

} // namespace corvane
