#pragma once

#include "catalogue/feature_set.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace corvane {

// The value is the family's frame of the selection screen.
enum class Family { Altavo = 1, TorvexIp, Pvx, Nexalor, TorvexNvr, TorvexDvr, Lyra, Vigilon };

// The place of a family's tab in the series row.
enum class Series { First, Torvex, Third };

// A list of cameras that a family's recorders work with, which the maker keeps on the document server.
struct CameraList {
    // The button on the recorders' pages and the name of its tap handler, the field of its caption, and the
    // content key of that.
    QString button;
    QString handler;
    QString captionField;
    QString caption;
    // Its path on the document server, over HTTPS.
    QString path;
};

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
    // Cameras: the icon by which a recorder's cameras page counts the family's models that work with it.
    QString cameraCountIcon = "icons/video";

    // Recorders: the cameras that they work with are on a list of the family's own, which their pages open,
    // rather than in the SKU list; few of them are Torvex cameras.
    std::optional<CameraList> cameraList;
    // Recorders: the installation page says that the cameras come in over network cable.
    bool networkCabling = false;
    // Recorders: they detect intruders, loiterers and plates, and their last feature page tells of that
    // rather than of the range.
    bool analytics = false;
    // Recorders: a model of fewer than 64 channels points to the larger ones.
    bool pointsToLargerModels = false;
    // Recorders: the hardware drives a monitor of its own.
    bool localMonitor = false;
    // Recorders: the datasheet button's name ends in "_fr" on the French, Dutch and Spanish pages.
    bool frenchButtonName = false;
    // Recorders: the datasheets are served over HTTPS, and the US one is named English_us-<document>.
    bool datasheetsOnHttps = false;
    // Recorders: the last two tabs are Diagram and Comparison, in place of Dimensions and Diagram.
    bool comparison = false;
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
