/*
 * Lists the records of one camera family, a row for each camera. Rows name just what departs from
 * the defaults in CameraRecord, and they borrow the demos and mount sheets that several share from
 * the constants at the top. cameraRecord gathers the list once and finds a row by its entry. A
 * row's fields must follow the order in which CameraRecord declares them, as designated
 * initializers require.
 */
#include "pages/camera_record.h"

namespace corvane {

// Names can't be worked out from the entry: cam23 uses the key "vo60" beside classes that start
// with "te85id0", and cam37 has the tab number 34. The rows from cam29 on set the captions to "00"
// and the pop-up prefix to "clp", so the Screens pop-up is clp_screen there and clip_screen for
// cam21 to cam23. cam38 has four tabs and no sheet, so its names end with the datasheet's button.
// cam32 gives its Dutch page a full set of opacities, of which just the last differs from the
// default.
CameraRecords pvxRecords()
{
    using enum Block;
    using enum Demo;
    // Buttons are placed in this order. Rows that depart from it spell out their own list: cam30
    // leaves out Wdr, cam32 leaves out AllInOne, and cam37 has Fisheye in its place.
    const std::vector usualDemos{Wdr, Noise, Screens, AllInOne};
    // The US edition goes by "pvx_mounts" and the other five by "mount2". cam21 gives the bare
    // name instead, so its US edition is "mount2" as well.
    const Document mounts{.name = "mount2", .us = "pvx_mounts"};
    // Differs from mounts in the scheme alone: the French page links over HTTPS and the others
    // over HTTP.
    const Document mountsHttpsInFrench{.name = "mount2", .us = "pvx_mounts", .https = {French}};
    // clang-format off
    return {
        {.entry = "cam21",
         .classes = {"vn286_content_uk_463", "vn286_content_fr_675", "vn286_content_nl_781",
                     "vn286_content_it_880", "vn286_content_es_978"},
         .names = keyedNames(21, "vn286"),
         .datasheet = {.name = "ZADSUVJG", .fr = "QU87IK0_ZB373SW5", .it = "KA98MK1_QC258UD5_VACARD4"},
         .sheet = {"mount2"},
         .demos = usualDemos,
         .accessories = {"jb", "jb", "wk", "rs", "ic", "pk", "cb", "pm", "cm"},
         .drawingPager = "clp_drw_qo866_472"},

        {.entry = "cam22",
         .classes = {"ku93_content_uk_473", "ku93_content_fr_679", "ku93_content_nl_783",
                     "ku93_content_it_882", "ku93_content_es_980"},
         .names = keyedNames(22, "ku93"),
         .datasheet = {.name = "ZADSUVJG", .fr = "ZIGZQSEP", .it = "KA98MK1_QC258UD5_VACARD4"},
         .sheet = mounts,
         .demos = usualDemos,
         .accessories = {"jb", "wk", "rs", "pk", "cb", "pm", "cm"}},

        {.entry = "cam23",
         .classes = {"te85id0_content_uk_478", "te85id0_content_fr_680", "te85id0_content_nl_785",
                     "te85id0_content_it_883", "te85id0_content_es_981"},
         .names = keyedNames(23, "vo60"),
         .datasheet = {.name = "VSVMTSED", .fr = "TE85ID0", .it = "TE85ID0", .es = "QO21QS1-TE85ID0",
                       .https = {French}},
         .sheet = mountsHttpsInFrench,
         .demos = usualDemos,
         .accessories = {"jb", "wk", "jb", "pk", "cb", "pm", "cm"}},

        {.entry = "cam29",
         .classes = {"qvbr95_content_uk_509", "qvbr95_content_fr_689", "qvbr95_content_nl_792",
                     "qvbr95_content_it_890", "qvbr95_content_es_988"},
         .names = keyedNames(29, "qvbr95"), .translatedCaptions = "00",
         .datasheet = {"KIZG58PF0"}, .sheet = {"KDK-mount2"},
         .demos = usualDemos, .popupPrefix = "clp"},

        {.entry = "cam30",
         .classes = {"ka23zc3_content_uk_511", "ka23zc3_content_fr_690", "ka23zc3_content_nl_793",
                     "ka23zc3_content_it_891", "ka23zc3_content_es_989"},
         .names = keyedNames(30, "zi79"), .translatedCaptions = "00",
         .datasheet = {"QO21QS1"}, .sheet = mounts,
         .demos = {Noise, Screens, AllInOne}, .popupPrefix = "clp",
         .accessories = {"wk", "pm"}},

        {.entry = "cam31",
         .classes = {"tl88sv5_content_uk_515", "tl88sv5_content_fr_691", "tl88sv5_content_nl_794",
                     "tl88sv5_content_it_892", "tl88sv5_content_es_990"},
         .names = keyedNames(31, "qe64"), .translatedCaptions = "00",
         .datasheet = {"TL88SV5"}, .sheet = mounts,
         .demos = usualDemos, .popupPrefix = "clp",
         .accessories = {"jb", "wk", "pm", "cm"}},

        {.entry = "cam32",
         .classes = {"qa7lv0_content_uk_518", "qa7lv0_content_fr_692", "qa7lv0_content_nl_795",
                     "qa7lv0_content_it_893", "qa7lv0_content_es_991"},
         .names = keyedNames(32, "qa7lv0"), .translatedCaptions = "00",
         .datasheet = {"QA7LV0"}, .sheet = {"lens"}, .lensSheet = true,
         .demos = {Wdr, Noise, Screens}, .popupPrefix = "clp",
         .opacitiesOn = {.nl = Opacities{0.2, 0.2, 1, 0, 0.2}}},

        {.entry = "cam37",
         .classes = {"vug96zi4_content_uk_532", "vug96zi4_content_fr_697", "vug96zi4_content_nl_800",
                     "vug96zi4_content_it_898", "vug96zi4_content_es_996"},
         .names = keyedNames(34, "kut10"), .translatedCaptions = "00",
         .datasheet = {.name = "VUG96ZI4", .https = {French}}, .sheet = mountsHttpsInFrench,
         .demos = {Wdr, Noise, Screens, Fisheye}, .popupPrefix = "clp",
         .accessories = {"jb", "wk", "pk", "cb", "pm", "cm"}},

        {.entry = "cam38",
         .classes = {"tlub2_content_uk_535", "tlub2_content_fr_698", "tlub2_content_nl_801",
                     "tlub2_content_it_899", "tlub2_content_es_997"},
         .names = {"34", "mc_tlub2", "bt_qr_mc_tlub2"}, .translatedCaptions = "00", .tabCount = 4,
         .datasheet = {"TLUB2"},
         .demos = usualDemos, .popupPrefix = "clp"},
    };
    // clang-format on
}

} // namespace corvane
