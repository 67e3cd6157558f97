#include "scene/glow.h"

#include "scene/device_pixels.h"
#include "scene/picture_cache.h"
#include "scene/shape.h"

#include <cmath>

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

} // namespace

void Glow::paint(QPainter& painter, const QRectF& box, PictureCache& pictures) const
{
    const double scale = painter.deviceTransform().m11();
    const QRectF exact = painter.deviceTransform().mapRect(box);
    const QSize size = exact.size().toSize();
    const auto margin = static_cast<int>(std::floor(blur * scale));
    const QString key = QString::asprintf("glow %dx%d %f %x %f %f %f", size.width(), size.height(), scale,
                                          colour, alpha, blur, cornerRadius);
    const QImage halo = pictures.kept(key, [&] { return haloOf(*this, size, margin, scale); });
    const DevicePixels inPixels(painter);
    painter.drawImage(exact.topLeft().toPoint() - QPoint(margin, margin), halo);
}

} // namespace corvane
