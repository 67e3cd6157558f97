#pragma once

#include "prose/page_text.h"
#include "scene/clip.h"

#include <vector>

namespace corvane {

// Headings over ruled rows, the first column in bold. Columns share the width by what their texts need,
// and rows share the height, up to a comfortable pitch. A row whose cells wrap is as high as its lines and
// the room around them, however close the others are.
class Table : public Clip {
public:
    Table(const QRectF& box, const TextTable& table);

    // Rows are as far apart as this, unless the box is too short for it.
    static constexpr double comfortablePitch = 48;
    // What each row needs at this width: the height of its wrapped lines and the room around them, or 0
    // where it has one line and takes the pitch.
    static std::vector<double> wrappedRows(const TextTable& table, double width);
    // The room that rows with these needs take at this pitch.
    static double heightFor(const std::vector<double>& wrapped, double pitch);

    // Where the last row ends, in the parent's units.
    double bottom() const { return y() + m_usedHeight; }

private:
    double m_usedHeight = 0;
};

} // namespace corvane
