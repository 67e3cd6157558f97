#pragma once

#include "catalogue/feature_set.h"

#include <QString>

#include <string_view>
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
    // The resolution of its resolution icon: the bar has one for 4 MP and one for 5 MP.
    int iconMegapixels = 4;
    // A part description names the resolution first, before the form.
    bool resolutionFirst = false;
    // Its pages show the ONVIF badge, and its recorders' features say that they take cameras through ONVIF.
    bool onvif = true;
    // False where the English pages hide that badge.
    bool badgeInEnglish = true;

    // Recorders: the cameras that they work with are on a list of the family's own, which their pages open,
    // rather than in the SKU list; few of them are Torvex cameras.
    bool ownCameraList = false;
    // Recorders: the installation page says that the cameras come in over network cable.
    bool networkCabling = false;
    // Recorders: they detect intruders, loiterers and plates, and their last feature page tells of that
    // rather than of the range.
    bool analytics = false;
    // Recorders: a model of fewer than 64 channels points to the larger ones.
    bool pointsToLargerModels = false;
    // Recorders: the key of their column in the SKU list, and those of the hybrids and of the models that
    // take cameras of more than 8 MP, where these have a column of their own.
    std::string_view skuColumn;
    std::string_view hybridSkuColumn;
    std::string_view skuColumnAbove8Mp;
};

const std::vector<FamilyInfo>& families();
// Throws MissingKey.
const FamilyInfo& familyInfo(Family family);

} // namespace corvane
