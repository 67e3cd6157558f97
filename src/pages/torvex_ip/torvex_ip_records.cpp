/*
 * Returns the records of twelve cameras, each with the names, documents and options of one
 * catalogue entry. Apart from building the list there is no logic: one list of demos and three
 * documents that several rows share are made first, and the rows then state what sets them apart.
 * The fields are set by designator, so one that a row omits keeps its default, and the designators
 * must follow the order in which the record declares them. Each call builds the list anew and
 * returns it by value, so callers should not count on rows from two calls being the same objects.
 */
#include "pages/camera_record.h"

namespace corvane {

// The five classes of a row run English, French, Dutch, Italian, Spanish; all are strings, so a
// swapped pair would still compile. Names recur between rows: cam10, cam40 and cam41 all begin
// theirs with 10, and cam10 and cam40 share bt_qr_kal7, so only the entry tells rows apart.
// Accessory codes recur too, as cam13 starts with jb three times, and their order varies, so the
// lists should not be sorted or thinned out. Values of Langue are written in full because Block,
// whose names are used bare here, has an Italian and a Spanish as well.
CameraRecords torvexIpRecords()
{
    using enum Block;
    using enum Demo;
    // Ten of the twelve rows use this list, and a change here reaches them all. cam6, which has
    // PeopleCounting as well, and cam20, which has Fisheye but neither Wdr nor H265, spell out
    // lists of their own; another camera that departs from the usual four needs the same.
    const std::vector usualDemos{Wdr, Noise, Screens, H265};
    // The sheet of cam4, cam6, cam8 and cam20. Beside the common name mount2 it gives a separate
    // one for the US alone. cam19 names a sheet of its own and cam41 has none, so changes to these
    // three documents touch neither of them.
    const Document pvxMountsInUs{.name = "mount2", .us = "pvx_mounts"};
    // The sheet of cam11, cam12, cam13 and cam40. It holds the same two strings as the document
    // above and differs only in the designator, .en in place of .us, so the field matters as much
    // as the text when a row is given one or the other.
    const Document pvxMountsInEnglish{.name = "mount2", .en = "pvx_mounts"};
    // The sheet of cam9 and cam10, and the only one of the three that names the UK and the US
    // apart. The two names differ by their last letter, pvx_mount and pvx_mounts, and should not
    // be made alike.
    const Document singularInUk{.name = "mount2", .uk = "pvx_mount", .us = "pvx_mounts"};
    // clang-format off
    return {
        {.entry = "cam4",
         .classes = {"copiet0t_content3_333", "t0t_content32fr_645", "t0t_content2_nl_757",
                     "t0t_content32it_857", "t0t_content32es_954"},
         .names = {"4", "mc_k9u7", "btds_k9u7_english", "btds_mount2b_english"},
         .translated = {.tabs = "4_french", .datasheet = "btds_k9u7_french", .sheet = "btds_mount2b_french"},
         .datasheet = {.name = "K4feNgQo", .en = "Z8BTD", .it = "K2mmGKTi", .es = "K6JDMMv"},
         .sheet = pvxMountsInUs,
         .demos = usualDemos,
         .accessories = {"jb", "jb", "wk", "rs", "ic", "pk", "cb", "pm", "cm"},
         .drawingPager = "clp_drw_z6c_337"},

        {.entry = "cam6",
         .classes = {"t8g_content_uk_354", "master_contentfr_649", "t8g_content_nl_761",
                     "t8g_content_it_861", "master_contentes_958"},
         .names = {"6", "mc_t8g", "btds_t8g_english", "btds_mount2_english"},
         .translated = {.tabs = "6_french", .datasheet = "btds_t8g_french", .sheet = "btds_mount2b_french"},
         .datasheet = {.name = "T8G", .en = "K2UsJ", .underscored = {Langue::UkEnglish}},
         .sheet = pvxMountsInUs,
         .demos = {Wdr, Noise, Screens, PeopleCounting, H265},
         .accessories = {"wk", "jb", "pk", "cb", "pm", "cm"}},

        {.entry = "cam8",
         .classes = {"zaz_content_uk_379", "ka3u_content2_fr_654", "zaz_content_nl_766",
                     "ka3u_content2_it_865", "ka3u_content2_es_963"},
         .names = {"8", "mc_zaz", "btds_zaz_english", "btds_kzcdotwd_english"},
         .translated = {.tabs = "8_french", .datasheet = "btds_zaz_french", .sheet = "btds_mount2b_french"},
         .datasheet = {"QBglKOC7"}, .sheet = pvxMountsInUs,
         .demos = usualDemos,
         .accessories = {"jb", "wk", "pk", "cb", "pm", "cm"}, .uncaptioned = {French}},

        {.entry = "cam9",
         .classes = {"qupu_content_uk_385", "zi59_content_fr_661", "votugk3_content_nl_768",
                     "zi59_content_it_867", "zi59_content_es_964"},
         .names = {"9", "mc_teq7su2", "bt_qr_teq7su2", "bt_qr_mount2c"},
         .translated = {.tabs = "9_french", .datasheet = "bt_qr_teq7su2_french",
                        .sheet = "bt_qr_mount2c_french"},
         .datasheet = {.name = "QUVrMFI3", .nl = "QGJoZmO7", .it = "KOviDIz", .es = "TVU4WWF5-KZC3CC8"},
         .sheet = singularInUk,
         .demos = usualDemos,
         .accessories = {"jb", "pm", "cm"}, .uncaptioned = {Dutch, Italian, Spanish}},

        {.entry = "cam10",
         .classes = {"vobo_content_uk_392", "qa14zwb_contentfr_662", "zizamj7_content_nl_769",
                     "qa14zwb_contentit_868", "zopktiz3_contentes_965"},
         .names = {"10", "mc_kal7", "bt_qr_kal7", "bt_qr_kac1nstcu"},
         .translated = {.tabs = "10_french", .datasheet = "bt_qr_kal7_fr", .sheet = "btds_mount2b_french"},
         .datasheet = {.name = "ZOpkTIZ3", .en = "KJNsZBP7"}, .sheet = singularInUk,
         .demos = usualDemos,
         .accessories = {"jb", "jb", "pm", "cm"}},

        {.entry = "cam11",
         .classes = {"quron5_uk_398", "quron5_fr_663", "qiwafu3_content_nl_770",
                     "quron5_it_869", "quron5_es_966"},
         .names = {"11", "mc_quron5", "bt_qr_kvurk7", "bt_qr_mount2e"},
         .translated = {.tabs = "11_french", .datasheet = "bt_qr_TODjUQ2_french",
                        .sheet = "bt_qr_mount2e_french"},
         .datasheet = {"ZAP1QT9"}, .sheet = pvxMountsInEnglish,
         .demos = usualDemos,
         .accessories = {"jb", "pm", "cm"}},

        {.entry = "cam12",
         .classes = {"zfecekq_content_uk_400", "zfecekq_content_fr_664", "zfecekq_content_nl_771",
                     "zfecekq_content_it_870", "zfecekq_content_es_967"},
         .names = {"12", "mc_vjc4", "bt_qr_vjc4", "bt_qr_mount2"},
         .translated = {.tabs = "12_french", .datasheet = "bt_qr_vjc4_french",
                        .sheet = "bt_qr_mount2_french"},
         .datasheet = {.name = "KCisIRz", .en = "TILePUS0k", .it = "QLSbPOF8", .es = "QLSbPOF8"},
         .sheet = pvxMountsInEnglish,
         .demos = usualDemos,
         .accessories = {"jb", "wk", "jb", "pk", "cb", "pm", "cm"}},

        {.entry = "cam13",
         .classes = {"qkn0_content_uk_403", "qkn0_content_fr_665", "qkn0_content_nl_772",
                     "qkn0_content_it_871", "qkn0_content_es_968"},
         .names = {"13", "mc_qkn0", "bt_qr_qkn0", "bt_qr_kas1tljak"},
         .translated = {.tabs = "13_french", .datasheet = "bt_qr_qkn0_french",
                        .sheet = "bt_qr_kas1tljak_french"},
         .datasheet = {.name = "KDSaMPE4v", .fr = "QGRgKOZ6"}, .sheet = pvxMountsInEnglish,
         .demos = usualDemos,
         .accessories = {"jb", "jb", "jb", "wk", "rs", "pk", "cb", "pm", "cm"}},

        {.entry = "cam19",
         .classes = {"kwlp_content_uk_455", "kwlp_content_fr_673", "kwlp_content_nl_779",
                     "kwlp_content_it_878", "kwlp_content_es_976"},
         .names = keyedNames(19, "kwlp"),
         .datasheet = {.name = "KPERdefEW", .fr = "ZAJE817IB", .nl = "ZAJE817IB"}, .sheet = {"KDK-mount2"},
         .demos = usualDemos},

        {.entry = "cam20",
         .classes = {"tmf3_content_uk_458", "tmf3_content_fr_674", "tmf3_content_nl_780",
                     "tmf3_content_it_879", "tmf3_content_es_977"},
         .names = keyedNames(20, "tmf3"),
         .datasheet = {.name = "TMF3", .us = "VSM6IR6"}, .sheet = pvxMountsInUs,
         .demos = {Noise, Screens, Fisheye},
         .accessories = {"jb", "wk", "pk", "cb", "pm", "cm"}},

        {.entry = "cam40",
         .classes = {"vto9pum6_content_uk_543", "vto9pum6_content_fr_701", "vto9pum6_content_nl_804",
                     "vto9pum6_content_it_902", "vto9pum6_content_es_1000"},
         .names = {"10", "mc_vev8", "bt_qr_kal7", "bt_qr_kac1nstcu"}, .translatedCaptions = "00",
         .datasheet = {.name = "VTO9PUM6", .underscored = {Langue::Italian, Langue::Spanish}},
         .sheet = pvxMountsInEnglish,
         .viewer = ViewerLink{.button = "bt_m360a", .code = "pvx-bb5", .tab = 5},
         .demos = usualDemos, .popupPrefix = "clp",
         .accessories = {"jb"}},

        {.entry = "cam41",
         .classes = {"tar8n1_content_uk_546", "tar8n1_content_fr_702", "tar8n1_content_nl_805",
                     "tar8n1_content_it_903", "tar8n1_content_es_1001"},
         .names = {"10", "mc_tar8n1", "bt_qr_kal7"}, .translatedCaptions = "00", .tabCount = 4,
         .datasheet = {"TAR8N1"},
         .demos = usualDemos, .popupPrefix = "clp",
         .opacities = {1, 0.2, 1, 0}},
    };
    // clang-format on
}

} // namespace corvane
