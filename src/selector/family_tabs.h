#pragma once

#include "catalogue/families.h"
#include "catalogue/language.h"

#include <array>
#include <optional>

namespace corvane {

enum class FamilyTab { FirstSeries, TorvexSeries, ThirdSeries, Analog, Ip, Cameras, Recorders };

inline constexpr std::array seriesTabs{FamilyTab::FirstSeries, FamilyTab::TorvexSeries,
                                       FamilyTab::ThirdSeries};

// The family that a tap on a tab leads to, if any.
std::optional<Family> familyBehind(FamilyTab tab, Family current, Block block);
// The family offered in English only that the third series tab leads to in English, if it leads to one.
std::optional<Family> englishOnlyFamilyBehind(Family current);

} // namespace corvane
