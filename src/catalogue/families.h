#pragma once

#include "catalogue/feature_set.h"

#include <QString>

#include <vector>

namespace corvane {

// The value is the family's frame of the selection screen.
enum class Family { Altavo = 1, TorvexIp, Pvx, Nexalor, TorvexNvr, TorvexDvr, Lyra, Vigilon };

// The place of a family's tab in the series row.
enum class Series { First, Torvex, Third };

struct FamilyInfo {
    Family family;
    // Names the family in content/*/families.json.
    QString key;
    // English in every language.
    QString title;
    // Ends the names of the family's tile buttons.
    QString group;
    Kind kind;
    bool analog = false;
    Series series;
    // The features that the family has no icon for. Its models' vectors say nothing about them.
    FeatureSet notOffered;
    // Its pages, its description and its models' words exist in English only.
    bool englishOnly = false;
};

const std::vector<FamilyInfo>& families();
const FamilyInfo& familyInfo(Family family);

} // namespace corvane
