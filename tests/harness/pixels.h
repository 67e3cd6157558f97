#pragma once

#include <QImage>

namespace corvane {

// How many pixels of two pictures of one size differ by more than antialiasing does from one machine to the
// next. A changed word or mark differs by much more.
int pixelsThatDiffer(const QImage& one, const QImage& other);

// So many may differ, and the pictures still count as the same.
constexpr int pixelsThatMayDiffer = 60;

} // namespace corvane
