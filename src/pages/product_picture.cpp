#include "pages/product_picture.h"

#include "look/theme.h"

namespace corvane {

PicturePlace PicturePlace::portrait(const QRectF& frame)
{
    // A short frame keeps less room above and below the product.
    const double room = std::min(1.0, frame.height() / 200);
    return {.frame = frame, .product = frame.adjusted(16, 40 * room, -16, -20 * room)};
}

ProductPicture::ProductPicture(const Entry& entry, const QString& pictureName)
    : m_entry(entry)
    , m_frame(add<Shape>(QRectF(), theme::patch))
    , m_backdrop(add<Picture>(QRectF(), QString()))
    , m_named(addNamed<Clip>(pictureName))
    , m_namedArtwork(m_named.add<Picture>(QRectF(), QString()))
    , m_product(add<Picture>(QRectF(), QString()))
{
    m_backdrop.setOpacity(0.1);
}

void ProductPicture::show(const PicturePlace& place, double opacity)
{
    const bool isFaint = opacity < 1;
    m_named.setOpacity(opacity);
    m_frame.setBox(place.frame);
    m_frame.setVisible(opacity > 0);
    poseAsBackdrop(isFaint ? m_namedArtwork : m_backdrop, place.frame);
    poseAsProduct(isFaint ? m_product : m_namedArtwork, place.product);
    m_backdrop.setVisible(!isFaint);
    m_product.setVisible(isFaint && opacity > 0);
}

void ProductPicture::poseAsBackdrop(Picture& picture, const QRectF& frame) const
{
    // Far larger than the frame, and running off its top and its right edge.
    QRectF bleed(0, 0, 1.85 * frame.height(), 1.6 * frame.height());
    bleed.moveCenter({0.62 * frame.width() + 0.38 * frame.height(), 0.46 * frame.height()});
    picture.setBox(frame);
    // It need not be sharp, and the small twin is decoded in a fraction of the time.
    picture.setSource(m_entry.picture() + ".small");
    picture.setStyle({.radius = theme::radius, .bleed = bleed});
}

void ProductPicture::poseAsProduct(Picture& picture, const QRectF& box) const
{
    picture.setBox(box);
    picture.setSource(m_entry.picture());
    picture.setStyle({});
}

} // namespace corvane
