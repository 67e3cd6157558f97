/*
 * Builds the small pieces that the demonstrations and brochure pages are put together from. Each
 * builder adds its nodes straight to the parent it is given, in that parent's coordinates, and
 * several return the new node or the y reached so that the caller can go on from there. Texts are
 * measured before they are placed, which lets labels and paragraphs follow the length of a
 * translation.
 */
#include "popups/demos/artwork.h"

#include <cmath>

namespace corvane::artwork {

// The box is the measured text rounded up, plus 8 on either side of the centred words. Shape and
// text are children of the tag, so moving the returned clip moves both.
Clip& addTag(Node& parent, QPointF topLeft, const QString& text, const QColor& colour)
{
    const TextStyle style = theme::label.sized(13).coloured(theme::white).centred();
    auto& tag =
        parent.add<Clip>(QRectF(topLeft, QSizeF(std::ceil(Text::measure(text, style).width()) + 16, 24)));
    tag.add<Shape>(tag.rect(), ShapeStyle{.fill = colour, .radius = 6});
    tag.add<Text>(tag.rect(), text, style);
    return tag;
}

// The tag becomes a sibling of the photo, not its child: opacity or position set on the returned
// picture leaves the tag as it is.
Picture& addPhoto(Node& parent, const QRectF& box, const QString& name, const QString& caption,
                  const QColor& tagColour)
{
    auto& photo = parent.add<Picture>(
        box, "demos/" + name, PictureStyle{.fit = Qt::KeepAspectRatioByExpanding, .radius = theme::radius});
    if (!caption.isEmpty())
        addTag(parent, box.topLeft() + QPointF(theme::gap, theme::gap), caption, tagColour);
    return photo;
}

void addCloseUp(Node& parent, const QRectF& box, int megapixels, const QColor& tagColour)
{
    constexpr QSizeF enlarged{560, 420};
    constexpr QPointF plate{166, 220};

    // Puts the plate's point of the enlarged picture at the centre of the box. A box of 200 by 184
    // gives (100, 92) - (166, 220) = (-66, -128). A box wider than 332 would give a positive x and
    // bare its left edge, so x stops at 0.
    const QPointF corner = QPointF(box.width(), box.height()) / 2 - plate;
    parent.add<Picture>(box, QString("demos/detail_%1mp").arg(megapixels),
                        PictureStyle{.radius = theme::radius,
                                     .bleed = {QPointF(std::min(0.0, corner.x()), corner.y()), enlarged}});
    addTag(parent, box.topLeft() + QPointF(theme::gap, theme::gap), QString("%1 MP").arg(megapixels),
           tagColour);
}

void addDevice(Node& parent, const QRectF& box, const QString& source, const QString& caption)
{
    constexpr double captionWidth = 136;
    parent.add<Picture>(box, source);
    parent.add<Text>(QRectF(box.center().x() - captionWidth / 2, box.bottom() + 2, captionWidth, 20), caption,
                     theme::label.sized(13).centred());
}

void addPoints(Node& parent, QPointF topLeft, double width, const QStringList& points)
{
    constexpr double indent = 26;
    double top = topLeft.y();
    for (const QString& point : points) {
        parent.add<Picture>(QRectF(topLeft.x(), top, 18, 18), "icons/check", theme::red);
        // The text is laid out at the old top, and its end plus a gap becomes the next one, so a
        // point that wraps moves the later ticks down.
        top = theme::gap
              + addParagraph(parent, {topLeft.x() + indent, top}, width - indent, point,
                             theme::body.sized(14).leading(1.3));
    }
}

double addParagraph(Node& parent, QPointF topLeft, double width, const QString& text, const TextStyle& style)
{
    // Rounded up so that a fraction of a unit does not make the box shorter than its text.
    const double height = std::ceil(Text::measure(text, style, width).height());
    parent.add<Text>(QRectF(topLeft, QSizeF(width, height)), text, style);
    return topLeft.y() + height;
}

QPainterPath curveBetween(QPointF from, QPointF to)
{
    // Both control points lie halfway across, each at the height of its own end, which makes the
    // curve level where it leaves and arrives.
    const double middle = (from.x() + to.x()) / 2;
    QPainterPath path(from);
    path.cubicTo({middle, from.y()}, {middle, to.y()}, to);
    return path;
}

} // namespace corvane::artwork
