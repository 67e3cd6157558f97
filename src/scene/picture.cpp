#include "scene/picture.h"

#include "scene/stage.h"

#include <QPainter>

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

void Picture::paint(QPainter& painter) const
{
    PictureCache& pictures = stage()->pictures();
    const QSizeF natural = pictures.naturalSize(m_source);
    if (natural.isEmpty())
        return;

    // The picture is scaled once to whole device pixels and then only copied, which is fast and sharp.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF box = toDevice.mapRect(rect());
    const QSize size = natural.scaled(box.size(), m_style.fit).toSize();
    const QSize shown = size.boundedTo(box.size().toSize());
    if (shown.isEmpty())
        return;
    const QSize cropped = (size - shown) / 2;
    const QImage image = pictures.image({.name = m_source,
                                         .size = size,
                                         .crop = {QPoint(cropped.width(), cropped.height()), shown},
                                         .cornerRadius = m_style.radius * toDevice.m11(),
                                         .tint = m_style.tint});

    const QPoint corner = (box.center() - QPointF(shown.width(), shown.height()) / 2).toPoint();
    const QTransform own = painter.transform();
    painter.setTransform(toDevice.inverted(), true);
    painter.drawImage(corner, image);
    painter.setTransform(own);
}

} // namespace corvane
