#pragma once

#include "scene/text.h"

#include <vector>

namespace corvane {

// A text and the room that it is set in.
struct Sized {
    QString text;
    QSizeF box;
};

// The texts of one list are set at one size: the largest, from the style's own down, at which each fits its
// box, or the smallest that the style shrinks to. A style that does not shrink keeps its size.
int oneSize(const TextStyle& style, const std::vector<Sized>& texts);

// Sets these texts, which stand together, in this style at the one size of their words and boxes.
void setAtOneSize(const std::vector<Text*>& texts, const TextStyle& style);

} // namespace corvane
