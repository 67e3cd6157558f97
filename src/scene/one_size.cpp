/*
 * Measures each text alone with a throwaway Text and takes the smallest size drawn, so that the
 * whole group can share it.
 */
#include "scene/one_size.h"

#include <algorithm>

namespace corvane {

int oneSize(const TextStyle& style, const std::vector<Sized>& texts)
{
    int size = style.size;
    // Drawn sizes of 20, 16 and 18 give 16; an empty list gives the style's own size.
    for (const Sized& each : texts)
        size = std::min(size, Text(QRectF({0, 0}, each.box), each.text, style).drawnSize());
    return size;
}

void setAtOneSize(const std::vector<Text*>& texts, const TextStyle& style)
{
    std::vector<Sized> sized;
    sized.reserve(texts.size());
    for (const Text* text : texts)
        sized.push_back({text->text(), text->rect().size()});
    const TextStyle together = style.sized(oneSize(style, sized));
    for (Text* text : texts)
        text->setStyle(together);
}

} // namespace corvane
