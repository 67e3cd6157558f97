#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace corvane {

// A set of frame numbers: 3, {1, 4}, or Frames{1, 2} | 5.
class Frames {
public:
    Frames() = default;
    Frames(int frame) // Implicit: a bare number reads best in a layout
        : Frames(frame, frame)
    {
    }
    Frames(int first, int last)
        : m_ranges{{first, last}}
    {
    }

    bool contains(int frame) const
    {
        return std::ranges::any_of(m_ranges,
                                   [frame](auto r) { return r.first <= frame && frame <= r.second; });
    }

    friend Frames operator|(Frames left, const Frames& right)
    {
        left.m_ranges.insert(left.m_ranges.end(), right.m_ranges.begin(), right.m_ranges.end());
        return left;
    }

private:
    std::vector<std::pair<int, int>> m_ranges;
};

} // namespace corvane
