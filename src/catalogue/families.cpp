/*
 * Keeps the facts that the entries of a family share, and finds them by the Family value. Entry's
 * methods call familyInfo() for the kind, the button suffix, the features not offered and the
 * badge, so a change to one row here reaches every entry of that family.
 */
#include "catalogue/families.h"

#include "catalogue/lookup.h"

namespace corvane {

// Built once, on the first call, and constant afterwards. Fields left out take the defaults of
// FamilyInfo, and those given must keep its declaration order. The group has to differ between
// families, because Entry::buttonKey() appends it to the place: button 4 of Altavo gives 4e and
// button 4 of TorvexIp gives 4p.
const std::vector<FamilyInfo>& families()
{
    using enum Feature;
    // clang-format off
    static const std::vector<FamilyInfo> table{
        {.family = Family::Altavo, .key = "altavo", .title = "altavo® Series", .group = "e",
         .kind = Kind::Camera, .series = Series::First, .notOffered = {Unnamed, Pir, Temperature},
         .cameraCountIcon = "icons/analytics"},
        {.family = Family::TorvexIp, .key = "torv", .title = "Torvex IP", .group = "p",
         .kind = Kind::Camera, .series = Series::Torvex, .notOffered = {Unnamed, ExplosionProof, Pir, Temperature}},
        {.family = Family::Pvx, .key = "pvx", .title = "Torvex PVX", .group = "h",
         .kind = Kind::Camera, .analog = true, .series = Series::Torvex,
         .notOffered = {Unnamed, ExplosionProof, H265, SdCard, TripleStream, Microphone}, .badgeInEnglish = false,
         .cameraCountIcon = "marks/bnc"},
        {.family = Family::Nexalor, .key = "nexalor", .title = "NEXALOR® NVRs", .group = "m",
         .kind = Kind::Recorder, .series = Series::First, .frenchButtonName = true, .skuColumn = "nxl"},
        {.family = Family::TorvexNvr, .key = "nvrs", .title = "Torvex NVRs", .group = "n",
         .kind = Kind::Recorder, .series = Series::Torvex, .onvif = false, .pointsToLargerModels = true,
         .localMonitor = true, .skuColumn = "zok", .skuColumnAbove8Mp = "kug7g"},
        {.family = Family::TorvexDvr, .key = "dvrs", .title = "Torvex DVRs", .group = "d",
         .kind = Kind::Recorder, .analog = true, .series = Series::Torvex, .onvif = false, .localMonitor = true,
         .skuColumn = "ztan", .hybridSkuColumn = "kisi"},
        {.family = Family::Lyra, .key = "lyraseries", .title = "Lyra Series", .group = "qcq",
         .kind = Kind::Camera, .series = Series::Third, .notOffered = {Unnamed, ExplosionProof, Pir, Temperature},
         .iconMegapixels = 5, .resolutionFirst = true, .cameraCountIcon = "icons/lens"},
        {.family = Family::Vigilon, .key = "vigilon", .title = "VIGILON NVRs", .group = "vg",
         .kind = Kind::Recorder, .series = Series::Third, .englishOnly = true, .onvif = false,
         .cameraList = CameraList{.button = "bt_vigilon_list", .handler = "vigilon_list_Click",
                                  .captionField = "txt_vigilon_list", .caption = "english_captions.vigilon_list",
                                  .path = "/pdfs/cctv/RN/VIGILON_Supported_IP_Cameras_List.pdf"},
         .networkCabling = true, .analytics = true, .datasheetsOnHttps = true, .comparison = true,
         .skuColumn = "vigilon"},
    };
    // clang-format on
    return table;
}

// Each Family value in use needs a row above, since Entry::kind() and the other methods of Entry
// do not handle a miss. The reference is to the static table, so it can be held.
const FamilyInfo& familyInfo(Family family)
{
    return rowOf(families(), family, &FamilyInfo::family, "families()");
}

} // namespace corvane
