#pragma once

#include "scene/shape.h"
#include "scene/text_style.h"

namespace corvane::theme {

inline constexpr QColor ink{0x14, 0x18, 0x1f};
inline constexpr QColor muted{0x56, 0x60, 0x70};
// Quiet text that keeps 4.5:1 over the darkest part of a backdrop.
inline constexpr QColor overBackdrop{0x3a, 0x42, 0x50};
inline constexpr QColor ground{0xee, 0xf1, 0xf5};
inline constexpr QColor white{0xff, 0xff, 0xff};
inline constexpr QColor edge{0xdb, 0xe0, 0xe8};
// The edge of a control, a step darker than a card's.
inline constexpr QColor controlEdge{0xc9, 0xd0, 0xdb};
// A quiet patch on a white card.
inline constexpr QColor wash{0xf3, 0xf5, 0xf9};
inline constexpr QColor red{0xc8, 0x20, 0x1a};
inline constexpr QColor green{0x18, 0x7a, 0x3c};
// Quiet text and edges on ink.
inline constexpr QColor mutedOnInk{0xa9, 0xb1, 0xbe};
inline constexpr QColor edgeOnInk{0x3a, 0x42, 0x50};

// The smallest side of anything that takes a tap.
inline constexpr double target = 44;
inline constexpr double gap = 8;
inline constexpr double radius = 10;

inline constexpr ShapeStyle card{.fill = white, .edge = edge, .radius = 12};
inline constexpr ShapeStyle patch{.fill = wash, .radius = radius};
inline constexpr ShapeStyle rule{.fill = edge};
// The track of a row of segments, and the thumb that marks the chosen one.
inline constexpr ShapeStyle track{.fill = {0xdf, 0xe4, 0xec}, .radius = radius};
inline constexpr ShapeStyle thumb{.fill = white, .edge = {0xd2, 0xd8, 0xe2}, .radius = 8};

// The bold and demibold styles head something, and break evenly.
inline constexpr TextStyle display{
    .size = 40, .weight = QFont::Bold, .colour = ink, .lineHeight = 1.2, .breaksEvenly = true};
inline constexpr TextStyle title{
    .size = 26, .weight = QFont::Bold, .colour = ink, .lineHeight = 1.2, .breaksEvenly = true};
inline constexpr TextStyle figure{
    .size = 20, .weight = QFont::Bold, .colour = ink, .lineHeight = 1.25, .breaksEvenly = true};
inline constexpr TextStyle heading{
    .size = 17, .weight = QFont::Bold, .colour = ink, .lineHeight = 1.3, .breaksEvenly = true};
inline constexpr TextStyle lead{.size = 17, .colour = ink, .lineHeight = 1.45};
inline constexpr TextStyle body{.size = 15, .colour = ink};
inline constexpr TextStyle label{
    .size = 15, .weight = QFont::DemiBold, .colour = ink, .lineHeight = 1.2, .breaksEvenly = true};
inline constexpr TextStyle note{.size = 14, .colour = muted};
inline constexpr TextStyle small{.size = 13, .colour = muted, .lineHeight = 1.3};
// Set in capitals, above a title.
inline constexpr TextStyle eyebrow{
    .size = 13, .weight = QFont::DemiBold, .colour = red, .letterSpacing = 0.8, .breaksEvenly = true};

} // namespace corvane::theme
