#include "scene/vector_picture.h"

#include "scene/device_pixels.h"

namespace corvane {

VectorPicture::VectorPicture(const QRectF& box, const QString& source)
    : Picture(box, source)
    , m_drawing(vectorFile(source))
{
}

void VectorPicture::paint(QPainter& painter) const
{
    // By way of an image of its visible part: thin strokes would come out differently under each clip.
    const QTransform toDevice = painter.deviceTransform();
    const QRect area = (toStage().inverted() * toDevice).mapRect(visibleBox()).toAlignedRect();
    if (area.isEmpty())
        return;
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter imagePainter(&image);
    m_drawing.render(&imagePainter, toDevice.mapRect(rect()).translated(-area.topLeft()));
    imagePainter.end();

    const DevicePixels inPixels(painter);
    painter.drawImage(area.topLeft(), image);
}

} // namespace corvane
