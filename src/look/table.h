#pragma once

#include "prose/page_text.h"
#include "scene/clip.h"

namespace corvane {

// Headings over ruled rows, the first column in bold. Columns share the width by what their texts need,
// and rows share the height, up to a comfortable pitch.
class Table : public Clip {
public:
    Table(const QRectF& box, const TextTable& table);

    // Rows are as far apart as this, unless the box is too short for it.
    static constexpr double comfortablePitch = 48;
    // The room that a table of this many rows needs at this pitch.
    static double heightFor(std::size_t rows, double pitch);

    // Where the last row ends, in the parent's units.
    double bottom() const { return y() + m_usedHeight; }

private:
    double m_usedHeight = 0;
};

} // namespace corvane
