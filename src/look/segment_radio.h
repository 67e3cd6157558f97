#pragma once

#include "scene/radio.h"
#include "scene/shape.h"
#include "scene/text.h"

namespace corvane {

// A radio that looks like one segment of a row. Its owner lays theme::track behind the row.
class SegmentRadio : public Radio {
public:
    SegmentRadio(const QRectF& box, const QString& group, int value, const QString& caption);

protected:
    void showState() override;

private:
    Shape& m_thumb;
    Text& m_caption;
};

} // namespace corvane
