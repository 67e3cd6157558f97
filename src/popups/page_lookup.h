#pragma once

#include "catalogue/entries.h"

namespace corvane {

// The row that has the entry among its `cameras`, or null. One that is `onlyOn` the page's language comes
// before one for all languages.
template <typename Row>
const Row* findForPage(const std::vector<Row>& rows, const Entry& entry, Block block)
{
    const Row* general = nullptr;
    for (const Row& row : rows) {
        if (!row.cameras.contains(entry.key))
            continue;
        if (row.onlyOn == block)
            return &row;
        if (!row.onlyOn)
            general = &row;
    }
    return general;
}

} // namespace corvane
