#pragma once

#include "catalogue/entries.h"

namespace corvane {

// The root's routines, for the clips that lead somewhere.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Restores every tile and hides the maker's logo.
    virtual void reset_home() = 0;
    // Shows the icon bar of the current family and recomputes every tile from the filter flags.
    virtual void reset_null() = 0;
    // Goes to the entry's product frame in the current language.
    virtual void showProduct(const Entry& entry) = 0;
};

} // namespace corvane
