/*
 * Works out, from the transform to the device, which scaled and cropped version of its source a
 * picture needs, and has the stage's cache supply it. Both prepare and paint go through request,
 * so under the same transform they ask for the same image and paint can pick up the work that
 * prepare started. The node must be on a stage for either.
 */
#include "scene/picture.h"

#include "scene/device_pixels.h"
#include "scene/stage.h"

namespace corvane {

Picture::Picture(const QRectF& box, QString source, const PictureStyle& style)
    : Node(box)
    , m_source(std::move(source))
    , m_style(style)
{
}

Picture::Picture(const QRectF& box, QString source, const QColor& tint)
    : Picture(box, std::move(source), PictureStyle{.tint = tint})
{
}

void Picture::setTint(const QColor& tint)
{
    change(m_style.tint, tint);
}

void Picture::prepare(const QTransform& toDevice) const
{
    if (const auto wanted = request(toDevice))
        stage()->pictures().prepare(*wanted);
}

void Picture::paint(QPainter& painter) const
{
    // The picture is scaled once to whole device pixels and then only copied, which is fast and sharp.
    const QTransform toDevice = painter.deviceTransform();
    const auto wanted = request(toDevice);
    if (!wanted)
        return;
    const QImage image = stage()->pictures().image(*wanted);
    const QPoint corner =
        (toDevice.map(rect().center()) - QPointF(wanted->crop.width(), wanted->crop.height()) / 2).toPoint();
    const DevicePixels inPixels(painter);
    // The image holds just the part of the crop that the picture covers, and its offset says where
    // in the crop that part begins.
    painter.drawImage(corner + image.offset(), image);
}

std::optional<PictureCache::Request> Picture::request(const QTransform& toDevice) const
{
    const QSizeF natural = stage()->pictures().naturalSize(m_source);
    const bool bleeds = !m_style.bleed.isEmpty();
    const QRectF box = toDevice.mapRect(rect());
    const QRectF room = bleeds ? toDevice.mapRect(m_style.bleed) : box;
    const QSize size = natural.scaled(room.size(), m_style.fit).toSize();
    const QSize shown = bleeds ? box.size().toSize() : size.boundedTo(box.size().toSize());
    if (natural.isEmpty() || shown.isEmpty())
        return std::nullopt;
    // For a 400x200 source that covers a 100x100 box, size is 200x100 and shown is 100x100, so the
    // crop starts at (50, 0). A bleed that is off centre shifts it further.
    const QSize cropped = (size - shown) / 2;
    const QPoint corner =
        QPoint(cropped.width(), cropped.height()) + (box.center() - room.center()).toPoint();
    return PictureCache::Request{.name = m_source,
                                 .size = size,
                                 .crop = {corner, shown},
                                 .cornerRadius = m_style.radius * toDevice.m11(),
                                 .tint = m_style.tint};
}

} // namespace corvane
