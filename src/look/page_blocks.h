#pragma once

#include "look/button_plate.h"
#include "prose/page_text.h"

// The blocks that the tabs of a product page are made of. Boxes are in the page's units.
namespace corvane {

namespace page_places {

inline constexpr QRectF picture{448, 156, 300, 340};
inline constexpr QRectF description{24, 156, 408, 340};
// The datasheet's button starts the document row; the rest of the row takes the page's other buttons.
inline constexpr QRectF datasheetButton{24, 564, 184, 48};
inline constexpr QRectF besideDatasheet{216, datasheetButton.top(), 532, 48};
// Between the blocks of a tab: a table and its notes, one note and the next, the lowest and the document row.
inline constexpr double blockGap = 16;
// A column of blocks starts with the picture and ends a gap above the document row.
inline constexpr double columnHeight = datasheetButton.top() - blockGap - picture.top();
// Beside the picture, and the picture's own column.
inline constexpr QRectF tableColumn{description.left(), picture.top(), description.width(), columnHeight};
inline constexpr QRectF pictureColumn{picture.left(), picture.top(), picture.width(), columnHeight};

} // namespace page_places

// Prose over a grid of key figures, two to a row, which stands on the bottom of the box.
void addDescription(Node& page, const QRectF& box, const QString& prose,
                    const std::vector<KeyFigure>& figures);
// Each feature's icon, title and text, in two columns that read along the rows. It stands on a backdrop, and
// closes up as the list grows.
void addFeatureList(Node& page, const QRectF& box, const std::vector<FeatureLine>& features);
// The box for a list of this many features, from the top of `box`, at the pitch that a list of `rows` rows
// has there: `box` itself for as many rows or fewer, and for more, a pitch deeper for each further row, down
// to `bottom` at most, where the list closes up.
QRectF featureListBox(const QRectF& box, std::size_t rows, std::size_t features, double bottom);
// The table at the top of its column, and its notes in their order: under the table while there is room, then
// under the picture in the column beside it, if there is one. The rows close up as far as need be for every
// note to show. Returns the picture's box: the top of its column, as high as the notes leave it but never
// shorter than the smallest picture that still shows the product. Notes that find no room are reported.
QRectF addOrdering(Node& page, const QRectF& tableColumn, const QRectF& pictureColumn, const TextTable& table,
                   const std::vector<FeatureLine>& notes);

// Boxes for these buttons, from the row's left. They narrow alike when the row is too short for them.
std::vector<QRectF> buttonRow(const QRectF& row, const std::vector<ButtonFace>& faces);

} // namespace corvane
