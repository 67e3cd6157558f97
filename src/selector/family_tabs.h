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
// Whether the family's third series tab leads, in English, to a family that is offered in English only.
bool leadsToEnglishOnlyFamily(Family current);

} // namespace corvane
