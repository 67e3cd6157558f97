#pragma once

#include <vector>

namespace corvane {

// Something that a page might say, and whether it is true of the product.
template <typename T>
struct Candidate {
    bool applies = false;
    T value;
};

template <typename T>
std::vector<T> allThatApply(const std::vector<Candidate<T>>& candidates)
{
    std::vector<T> chosen;
    for (const Candidate<T>& candidate : candidates) {
        if (candidate.applies)
            chosen.push_back(candidate.value);
    }
    return chosen;
}

} // namespace corvane
