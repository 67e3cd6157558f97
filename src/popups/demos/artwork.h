#pragma once

#include "look/theme.h"
#include "scene/clip.h"
#include "scene/path_shape.h"
#include "scene/picture.h"
#include "scene/text.h"

// The pieces that the demonstrations and the brochure are composed of.
namespace corvane::artwork {

// A demonstration is drawn from (0, 0) on a canvas of this size.
inline constexpr QRectF canvas{0, 0, 700, 272};

inline constexpr ShapeStyle darkPatch{.fill = theme::ink, .radius = theme::radius};
inline constexpr QColor cable{0x8b, 0x95, 0xa5};
inline constexpr LineStyle cableLine{.width = 3};

// A few white words on a coloured label, as wide as they need.
Clip& addTag(Node& parent, QPointF topLeft, const QString& text, const QColor& colour = theme::ink);
// A picture of assets/demos/ that fills its box, with a tag in the corner if it has a caption.
Picture& addPhoto(Node& parent, const QRectF& box, const QString& name, const QString& caption = {},
                  const QColor& tagColour = theme::ink);
// The number plate of the general view, as a sensor of this resolution sees it.
void addCloseUp(Node& parent, const QRectF& box, int megapixels, const QColor& tagColour = theme::ink);
// A drawing or product picture with its name centred under it.
void addDevice(Node& parent, const QRectF& box, const QString& source, const QString& caption);
// Ticked lines, one under the other.
void addPoints(Node& parent, QPointF topLeft, double width, const QStringList& points);
// A text as tall as its words. Gives the y at which it ends.
double addParagraph(Node& parent, QPointF topLeft, double width, const QString& text, const TextStyle& style);
// A cable that leaves and arrives level.
QPainterPath curveBetween(QPointF from, QPointF to);

} // namespace corvane::artwork
