/*
 * Compares two pictures pixel by pixel and counts those that differ by more than a small
 * tolerance.
 */
#include "harness/pixels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace corvane {

int pixelsThatDiffer(const QImage& one, const QImage& other)
{
    // Without a pixel for each pixel there is nothing to count, so the largest int stands for
    // "wholly different".
    if (one.size() != other.size())
        return std::numeric_limits<int>::max();
    constexpr int tolerance = 12;
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            count += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b))})
                     > tolerance;
        }
    }
    return count;
}

} // namespace corvane
