/*
 * Holds the two fixed tables of filter icons and decides which of them a family offers. Each entry
 * ties a feature to its key, its word and any exceptions to the usual naming. IconBar builds its
 * buttons from one table and asks each entry's isOfferedBy when it lays out a family.
 */
#include "filter/icon_table.h"

namespace corvane {

bool Icon::isOfferedBy(Family family) const
{
    const FamilyInfo& info = familyInfo(family);
    // An icon with 0 megapixels depends on the family's exclusions alone. 4MP and 5MP share one
    // feature, so the family's iconMegapixels picks between them: at 5, the 4MP icon fails both 4
    // == 0 and 4 == 5 and stays hidden, while the 5MP icon passes.
    return !info.notOffered.contains(feature) && (megapixels == 0 || megapixels == info.iconMegapixels);
}

// Both lists are static and do not change after the first call, so callers may keep references to
// single icons, as IconBar's pairs do.
const std::vector<Icon>& iconsOf(Kind kind)
{
    using enum Feature;
    // clang-format off
    static const std::vector<Icon> cameraIcons{
        {.feature = ExplosionProof, .key = "expl", .word = "Ex", .onHandler = "expl_Click", .offHandler = "explon_Click", .leadsTo = Family::Altavo},
        {.feature = Panoramic, .key = "pano", .word = "180°", .textKey = "180", .onHandler = "pano_Click", .offHandler = "panon_Click"},
        {.feature = Ik10, .key = "ik10", .word = "IK10", .onHandler = "ik10_Click", .offHandler = "ik10on_Click"},
        {.feature = Ip66, .key = "ip66", .word = "IP66", .onHandler = "ip66_Click", .offHandler = "ip66on_Click"},
        {.feature = Ip68, .key = "ip68", .word = "IP68"},
        {.feature = Megapixels4Or5, .key = "4m", .word = "4MP", .megapixels = 4},
        {.feature = Megapixels4Or5, .key = "5m", .word = "5MP", .megapixels = 5},
        {.feature = UltraHd, .key = "4k", .word = "4K", .offHandler = "hd4k_on_Click"},
        {.feature = Fisheye, .key = "360", .word = "360°"},
        {.feature = MotorZoom, .key = "mfz", .word = "MFZ"},
        {.feature = PanTiltZoom, .key = "ptz", .word = "PTZ", .onHandler = "ptz1_Click"},
        {.feature = Infrared, .key = "leds", .word = "IR"},
        {.feature = H265, .key = "wdr", .word = "H.265"},
        {.feature = SdCard, .key = "sdcard", .word = "SD", .textKey = "sd"},
        {.feature = TripleStream, .key = "stream3", .word = "×3", .textKey = "3str"},
        {.feature = Microphone, .key = "micro", .word = "Mic"},
        {.feature = Pir, .key = "pir", .word = "PIR"},
        {.feature = Temperature, .key = "temp", .word = "°C"},
    };
    // The keys 4m, 4k and 360 occur in the camera list too, with other features, so a key
    // identifies an icon only together with its kind.
    static const std::vector<Icon> recorderIcons{
        {.feature = Channels4, .key = "4ch", .word = "4 ch"},
        {.feature = Channels8, .key = "8ch", .word = "8 ch"},
        {.feature = Channels16, .key = "16ch", .word = "16 ch"},
        {.feature = Channels32, .key = "32ch", .word = "32 ch"},
        {.feature = Channels64, .key = "64ch", .word = "64 ch"},
        {.feature = Channels128, .key = "128ch", .word = "128 ch"},
        {.feature = Records4Mp, .key = "4m", .word = "4MP"},
        {.feature = Records4k, .key = "4k", .word = "4K"},
        {.feature = Dewarping, .key = "360", .word = "360°"},
        {.feature = Raid, .key = "raid", .word = "RAID"},
        {.feature = PoePorts, .key = "poe", .word = "PoE"},
        {.feature = Analog, .key = "ana", .word = "Analog"},
    };
    // clang-format on
    return kind == Kind::Camera ? cameraIcons : recorderIcons;
}

} // namespace corvane
