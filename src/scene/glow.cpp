#include "scene/glow.h"

#include "scene/device_pixels.h"
#include "scene/picture_cache.h"
#include "scene/shape.h"

#include <cmath>
#include <functional>

namespace corvane {

namespace {

// The halo of a box of this many pixels, on a picture that leaves it this margin.
QImage haloOf(const Glow& glow, QSize box, int margin, double scale)
{
    QImage image(box.grownBy({margin, margin, margin, margin}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto paintRing = [&](double reach, double width, double strength) {
        QColor tone(glow.colour);
        tone.setAlphaF(static_cast<float>(strength));
        const QRectF outer = QRectF(QPointF(margin, margin), box).adjusted(-reach, -reach, reach, reach);
        painter.fillPath(ringPath(outer, glow.cornerRadius * scale + reach, width), tone);
    };

    // Rings that all start at the box pile up towards it. Each is fainter the further it reaches, which
    // gives the falloff of a blur.
    constexpr int rings = 12;
    for (int ring = 1; ring <= rings; ++ring) {
        const double reach = 1.0 * margin * ring / rings;
        paintRing(reach, reach, glow.alpha * 2 * (rings + 1 - ring) / (rings * (rings + 1)));
    }
    paintRing(scale, 2 * scale, 1);
    return image;
}

// The halo of a glow around a box, in device pixels.
struct Halo {
    Halo(const Glow& glow, const QTransform& toDevice, const QRectF& box)
        : scale(toDevice.m11())
        , exact(toDevice.mapRect(box))
        , margin(static_cast<int>(std::floor(glow.blur * scale)))
        , key(QString::asprintf("glow %dx%d %f %x %f %f %f", size().width(), size().height(), scale,
                                glow.colour, glow.alpha, glow.blur, glow.cornerRadius))
        , make([glow, size = size(), margin = margin, scale = scale] {
            return haloOf(glow, size, margin, scale);
        })
    {
    }

    QSize size() const { return exact.size().toSize(); }

    double scale;
    QRectF exact;
    int margin;
    QString key;
    std::function<QImage()> make;
};

} // namespace

void Glow::prepare(const QTransform& toDevice, const QRectF& box, PictureCache& pictures) const
{
    Halo halo(*this, toDevice, box);
    pictures.prepareKept(halo.key, std::move(halo.make));
}

void Glow::paint(QPainter& painter, const QRectF& box, PictureCache& pictures) const
{
    const Halo halo(*this, painter.deviceTransform(), box);
    const QImage image = pictures.kept(halo.key, halo.make);
    const DevicePixels inPixels(painter);
    painter.drawImage(halo.exact.topLeft().toPoint() - QPoint(halo.margin, halo.margin), image);
}

} // namespace corvane
