#include "scene/vector_picture.h"

#include "scene/picture_cache.h"

namespace corvane {

VectorPicture::VectorPicture(const QRectF& box, const QString& source)
    : Picture(box, source)
    , m_drawing(vectorFile(source))
{
}

void VectorPicture::paint(QPainter& painter) const
{
    m_drawing.render(&painter, rect());
}

} // namespace corvane
