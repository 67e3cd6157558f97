#pragma once

#include "scene/picture.h"

#include <QSvgRenderer>

namespace corvane {

// An SVG drawing that fills its box and is drawn afresh each time, past the cache. For one whose scale keeps
// changing, or that may grow far beyond the screen.
class VectorPicture final : public Picture {
public:
    VectorPicture(const QRectF& box, const QString& source);

protected:
    void prepare(const QTransform& /*toDevice*/) const override {}
    void paint(QPainter& painter) const override;

private:
    mutable QSvgRenderer m_drawing;
};

} // namespace corvane
