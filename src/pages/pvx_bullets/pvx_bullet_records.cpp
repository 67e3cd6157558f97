/*
 * Lists the records of a second family in the same form: a row for each camera, with the mount
 * sheet and the accessory lists shared through constants. cameraRecord joins these rows to those
 * of the other families, so an entry must not appear in two of them. Tab numbers and button names
 * do repeat between rows, as cam34, cam35, cam36 and cam39 all use 34.
 */
#include "pages/camera_record.h"

namespace corvane {

// The datasheets show how names fall back. cam24 sets `en`, which serves both English editions;
// cam25 sets `uk` and `us` apart; cam33 sets `uk` alone, so its US edition takes the common name
// "QU54FM9". cam35 and cam36 write their names out because their sheet button carries the key
// "qj41", as cam34's does, while their pictures have keys of their own.
CameraRecords pvxBulletRecords()
{
    using enum Demo;
    // pvxRecords keeps an equal constant of its own, so a new file name has to go into both. cam36
    // spells its sheet out, since its French edition has another name.
    const Document mounts{.name = "mount2", .us = "pvx_mounts"};
    // placeAccessories turns each code into a caption, "jb" into the one called mount_jb, and
    // keeps the order.
    const QStringList oneBox{"jb", "pm", "cm"};
    // The repeated code is meant to stay: it yields two captions, one for each position.
    const QStringList twoBoxes{"jb", "jb", "pm", "cm"};
    // clang-format off
    return {
        {.entry = "cam24",
         .classes = {"tz800_content_uk_481", "tz800_content_fr_681", "tz800_content_nl_786",
                     "tz800_content_it_884", "tz800_content_es_982"},
         .names = keyedNames(24, "tz800"),
         .datasheet = {.name = "VO61NI7_TA616TA3", .en = "KAcuGUVG", .it = "pvx-bullet",
                       .es = "QU54FM9-ZE37FW2-VO61NI7-TA616TA3"},
         .sheet = mounts,
         .demos = {Wdr, Noise, Screens, AllInOne},
         .accessories = oneBox},

        {.entry = "cam25",
         .classes = {"ke31_content_uk_484", "ke31_content_fr_682", "ke31_content_nl_787",
                     "ke31_content_it_885", "ke31_content_es_983"},
         .names = keyedNames(25, "ke31"),
         .datasheet = {.name = "VO61NI7_TA616TA3", .uk = "KAcuGUVG", .us = "VO61NI7"}, .sheet = mounts,
         .demos = {Wdr, Noise, Screens},
         .accessories = oneBox},

        {.entry = "cam33",
         .classes = {"qu54fm9_content_uk_522", "qu54fm9_content_fr_693", "qu54fm9_content_nl_796",
                     "qu54fm9_content_it_894", "qu54fm9_content_es_992"},
         .names = keyedNames(33, "tu68"), .translatedCaptions = "00",
         .datasheet = {.name = "QU54FM9", .uk = "KAcuGUVG", .fr = "KAcuGUVG", .it = "KAcuGUVG"},
         .sheet = mounts,
         .demos = {Noise, Screens, AllInOne}, .popupPrefix = "clp",
         .accessories = twoBoxes},

        {.entry = "cam34",
         .classes = {"va74cf1_content_uk_524", "va74cf1_content_fr_694", "va74cf1_content_nl_797",
                     "va74cf1_content_it_895", "va74cf1_content_es_993"},
         .names = keyedNames(34, "qj41"), .translatedCaptions = "00",
         .datasheet = {"VA74CF1"}, .sheet = mounts,
         .demos = {Wdr, Noise, Screens, AllInOne}, .popupPrefix = "clp",
         .accessories = oneBox},

        {.entry = "cam35",
         .classes = {"kt01bub7_content_uk_526", "kt01bub7_content_fr_695", "kt01bub7_content_nl_798",
                     "kt01bub7_content_it_896", "kt01bub7_content_es_994"},
         .names = {"34", "mc_vf98c", "bt_qr_mc_qj41", "bt_qr_qj41_mount"},
         .datasheetButtonOn = {.fr = "bt_qr_mc_vf98c"}, .translatedCaptions = "00",
         .datasheet = {"KT01BUB7"}, .sheet = mounts,
         .demos = {Noise, Screens}, .popupPrefix = "clp",
         .accessories = twoBoxes},

        {.entry = "cam36",
         .classes = {"kp40sas8_content_uk_529", "kp40sas8_content_fr_696", "kp40sas8_content_nl_799",
                     "kp40sas8_content_it_897", "kp40sas8_content_es_995"},
         .names = {"34", "mc_za93p", "bt_qr_mc_za93p", "bt_qr_qj41_mount"}, .translatedCaptions = "00",
         .datasheet = {"KP40SAS8"}, .sheet = {.name = "mount2", .us = "pvx_mounts", .fr = "mount2c"},
         .demos = {Noise, Screens}, .popupPrefix = "clp",
         .accessories = twoBoxes},

        {.entry = "cam39",
         .classes = {"quc53ki0_content_uk_540", "quc53ki0_content_fr_700", "quc53ki0_content_nl_803",
                     "quc53ki0_content_it_901", "quc53ki0_content_es_999"},
         .names = keyedNames(34, "zet05"), .translatedCaptions = "00",
         .datasheet = {"QUC53KI0"}, .sheet = mounts,
         .demos = {Wdr, Noise, Screens, AllInOne}, .popupPrefix = "clp",
         .accessories = oneBox},
    };
    // clang-format on
}

} // namespace corvane
