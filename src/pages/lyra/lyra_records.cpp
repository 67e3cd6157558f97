/*
 * Lists the cameras of one series and gives them their shared settings in a second step. Each row
 * holds what differs: classes, picture name, datasheet, viewer and accessories. The loop then
 * writes the rest over the rows, so a value that a row sets for one of those fields would be lost.
 * cameraRecord copies the finished list into its own.
 */
#include "pages/camera_record.h"

namespace corvane {

// Classes run in the order English, French, Dutch, Italian, Spanish. A viewer without a tab gets
// 3, which is Ordering, and its button stands beside the datasheet's there.
CameraRecords lyraRecords()
{
    using enum Block;
    // clang-format off
    CameraRecords records{
        {.entry = "cam42",
         .classes = {"ze97e2c_content_549", "ze97e2c_content_fr_703", "ze97e2c_content_nl_806",
                     "ze97e2c_content_it_904", "ze97e2c_content_es_1002"},
         .names = {.picture = "mc_k9u7"},
         .datasheet = {.name = "ZU34S9gR0", .https = {French}},
         .viewer = ViewerLink{"bt_vb630u", "qz73d22c1"},
         .accessories = {"jb", "wk", "rs", "pk", "cb", "pm", "cm"}},

        {.entry = "cam43",
         .classes = {"vq03u89_content_552", "vq03u89_content_fr_705", "vq03u89_content_nl_808",
                     "vq03u89_content_it_906", "vq03u89_content_es_1004"},
         .names = {.picture = "mc_vq03u89"},
         .datasheet = {"TO52K53W6"},
         .viewer = ViewerLink{"bt_zl333s", "to52k53w6"},
         .accessories = {"jb", "jb", "pm", "cm"}},

        {.entry = "cam44",
         .classes = {"za04afi_content_556", "za04afi_content_fr_706", "za04afi_content_nl_809",
                     "za04afi_content_it_907", "za04afi_content_es_1005"},
         .names = {.picture = "mc_kl13b4"},
         .datasheet = {.name = "ZE82OKuT6", .https = {French}},
         .viewer = ViewerLink{"bt_vb630u", "ze82okut6"},
         .accessories = {"jb", "pm", "cm"}},

        {.entry = "cam45",
         .classes = {"tu00rj4_558", "tu00rj4_fr_707", "tu00rj4_nl_810", "tu00rj4_it_908", "tu00rj4_es_1006"},
         .names = {.picture = "mc_qu48wq2"},
         .datasheet = {"ZS84KU0B6"},
         .viewer = ViewerLink{"bt_zl333s", "zs84ku0b6"},
         .accessories = {"jb", "pm", "cm"}},

        {.entry = "cam46",
         .classes = {"vg09muj_content_560", "vg09muj_content_fr_708", "vg09muj_content_nl_811",
                     "vg09muj_content_it_909", "vg09muj_content_es_1007"},
         .names = {.picture = "mc_vp31vo8"},
         .datasheet = {"QJ97RUlB2"},
         .viewer = ViewerLink{"bt_vb630u", "qj97rulb2"},
         .accessories = {"jb", "wk", "jb", "pk", "cb", "pm", "cm"}},

        {.entry = "cam47",
         .classes = {"qe01ol3_content_562", "qe01ol3_content_fr_709", "qe01ol3_content_nl_812",
                     "qe01ol3_content_it_910", "qe01ol3_content_es_1008"},
         .names = {.picture = "mc_qe01ol3"},
         .datasheet = {"VP17CT6N7"}, .sheet = {.https = {French}},
         .viewer = ViewerLink{"bt_zl333s", "vp17ct6n7"},
         .accessories = {"jb", "jb", "wk", "rs", "ic", "pk", "cb", "pm", "cm"}},

        {.entry = "cam48",
         .classes = {"tw73us5_content_564", "tw73us5_content_fr_710", "tw73us5_content_nl_813",
                     "tw73us5_content_it_911", "tw73us5_content_es_1009"},
         .names = {.picture = "mc_tw73us5"},
         .datasheet = {.name = "KA00NC6V2", .https = {Dutch, Italian, Spanish}}, .sheet = {.https = {French}},
         .viewer = ViewerLink{.button = "bt_zl333s", .code = "ka00nc6v2", .https = {Dutch, Italian, Spanish}},
         .accessories = {"jb", "jb", "jb", "pk", "cb", "pm", "cm"}},
    };
    // clang-format on

    // What the whole series shares.
    for (CameraRecord& record : records) {
        // Replaces all the names but the picture's, which is read from the row before the
        // assignment. For cam42 that leaves "mc_k9u7" as the picture and bt1_4 as the first tab
        // button.
        record.names = {"4", record.namesOn(English).picture, "btds_k9u7_english", "btds_mount2b_english"};
        // Gives the translated pages the caption names of the English one, such as txt_menu2_00.
        record.translatedCaptions = "00";
        // Sets the name alone, because cam47 and cam48 already hold an HTTPS page in their sheet.
        // Assigning a whole Document would drop it.
        record.sheet.name = "lyramounts";
        record.checksLanguage = true;
        // The buttons are placed in this order. With the default prefix, Screens and H265 open
        // clip_screen and clip_h265, while the other two pop-ups are named after their buttons.
        record.demos = {Demo::Wdr, Demo::Ndaa, Demo::Screens, Demo::H265};
    }
    return records;
}

} // namespace corvane
