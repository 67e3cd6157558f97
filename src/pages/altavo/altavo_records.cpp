/*
 * Holds the differences between the cameras as data: each record gives one entry's names,
 * documents, demos and the like, and CameraPage works from such a record. The function only builds
 * and returns the list, and no entry appears in it twice. Fields left out of a record keep the
 * defaults of CameraRecord, so a short record is a complete one.
 */
#include "pages/camera_record.h"

namespace corvane {

// The strings follow no one pattern, so copy them exactly: cam3 has t0t_content_uk_324 beside
// t0t_content22fr_643, and cam14 and cam15 share 13_french for their tabs. keyedNames() serves the
// records whose names come from a number and a key, as for 16 and voni. A record without a sheet
// name, such as cam2, keeps its datasheet button on the last tab, and lensSheet on cam7 picks the
// caption datasheet3 instead of datasheet2. Designated fields must stay in the order in which
// their structs declare them.
CameraRecords altavoRecords()
{
    using enum Block;
    using enum Demo;
    // One opacity for each tab, in tab order: CameraPage::pictureOpacity() reads the place
    // currentFrame() - 1, so a list needs a value for every tab. Here the picture stays at 0.2
    // throughout, as on cam2 and cam3; a record that sets no opacities takes the default of
    // CameraRecord.
    constexpr Opacities alwaysFaint{0.2, 0.2, 0.2, 0.2, 0.2};
    // Tabs 1 and 2 show the picture at 0.2 and the others at 0, which hides it. cam7 also gives
    // its nl block a list of its own, and that list replaces this one as a whole rather than tab
    // by tab: on tab 5 nl reads 0.2 while the other blocks read 0, and on tab 3 both read 0.
    constexpr Opacities goneFromOrdering{0.2, 0.2, 0, 0, 0};
    // clang-format off
    return {
        {.entry = "cam1",
         .classes = {"kdk_content_uk_260", "kdk_content_fr_629", "kdk_content_nl_741",
                     "kdk_content_it_841", "kdk_content_es_939"},
         .names = {"1_english", "mc_znn706", "btds_kdk_english", "btds_tumqdpat_english"},
         .translated = {"1_french", "mc_vtcqq", "btpdf_kdk_french", "btds_tumqdpat_french"},
         .datasheet = {.name = "ZNN706", .us = "VOB265W", .https = {English}},
         .sheet = {.name = "KDK-mount", .https = {English}},
         .demos = {Wdr, Noise, Screens, Analytics}},

        {.entry = "cam2",
         .classes = {"kat_content_uk_316", "kat_content_fr_639", "kat_content_nl_750",
                     "kat_content_it_851", "kat_content_es_948"},
         .names = {"2", "mc_qqi", "btds_qqi_english"},
         .translated = {"2_french", "mc_zmg7", "bt_qr_qqi_fr"},
         .datasheetButtonOn = {.it = "bt_qr_qqi_it"},
         .datasheet = {"QIBEMI"},
         .demos = {Wdr, Noise, Screens, H265, Analytics, Poe},
         .opacities = alwaysFaint},

        {.entry = "cam3",
         .classes = {"t0t_content_uk_324", "t0t_content22fr_643", "t0t_content_nl_754",
                     "t0t_content22it_855", "t0t_content22es_952"},
         .names = {"3", "mc_z6c", "btds_z6c_english", "btds_k0idtvim_english"},
         .translated = {"3_french", "mc_t0t", "btds_z6c_french", "btds_mount2_french"},
         .datasheet = {"V4FARA"}, .sheet = {"mount3"},
         .demos = {Wdr, Noise, Screens, H265, Analytics, Poe},
         .opacities = alwaysFaint, .drawingPager = "clp_drw_z6c_337"},

        {.entry = "cam5",
         .classes = {"z5i_content_uk_349", "z5i_contentfr_647", "z5i_content_nl_759",
                     "z5i_contentit_859", "z5i_contentes_956"},
         .names = {"5", "mc_k2i", "btds_k2i_english"},
         .translated = {"5_french", "mc_z5i", "btds_k2i_french", "btds_mount2b_french"},
         .datasheet = {.name = "K0EC", .uk = "K2I"}, .sheet = {"mount2"},
         .demos = {Wdr, Noise, Screens, H265, Analytics, Poe},
         .opacities = goneFromOrdering},

        {.entry = "cam7",
         .classes = {"ka3u_content_365", "ka3u_content2fr_652", "tak_contenr_nl_764",
                     "ka3u_content2it_863", "ka3u_content2es_961"},
         .names = {"7", "mc_tak", "btds_tak_english", "btds_lens_english"},
         .translated = {.tabs = "7_french", .datasheet = "btds_tak_french", .sheet = "btds_lens_french"},
         .datasheet = {"TQGAGG"}, .sheet = {"lens"}, .lensSheet = true,
         .demos = {Wdr, Noise, Screens, H265, Analytics, Poe},
         .opacities = goneFromOrdering, .opacitiesOn = {.nl = Opacities{0.2, 0.2, 0, 0, 0.2}}},

        {.entry = "cam14",
         .classes = {"qaq0_content_uk_407", "qaq0_content_fr_666", "qaq0_content_nl_773",
                     "qaq0_content_it_872", "qaq0_content_es_969"},
         .names = {"14", "mc_qaq0", "bt_qr_qaq0_uk", "bt_qr_zda4ccadi"},
         .translated = {.tabs = "13_french", .datasheet = "bt_qr_qaq0_french",
                        .sheet = "bt_qr_zda4ccadi_french"},
         .datasheet = {"KTVbTQ2"}, .sheet = {"mount3"},
         .demos = {Noise, Screens, H265, Analytics, Fisheye},
         .opacities = goneFromOrdering},

        {.entry = "cam15",
         .classes = {"zpo9_content_uk_418", "zad542r_content_fr_668", "zad542r_content_nl_775",
                     "zad542r_content_it_874", "zad542r_content_es_972"},
         .names = keyedNames(15, "zad542r"),
         .translated = {.tabs = "13_french", .datasheet = "bt_qr_zad542r_french",
                        .sheet = "bt_qr_kas1tljak_french"},
         .datasheet = {"ZAD542R"}, .sheet = {"KDK-mount2"},
         .demos = {Wdr, Noise, Screens, H265, Analytics, PtzImages}, .popupPrefix = "clp"},

        {.entry = "cam16",
         .classes = {"voni_content_uk_434", "voni_content_fr_670", "voni_content_nl_776",
                     "voni_content_it_875", "voni_content_es_973"},
         .names = keyedNames(16, "voni"),
         .datasheet = {.name = "KPGU016I", .us = "TTLW914"}, .sheet = {"mount4"},
         .certificates = {{"bt_certif_ex", "certificat_ex"}, {"bt_certif_iecex", "certificat_iecex"}},
         .demos = {Wdr, Noise, Screens, H265, Analytics}, .popupPrefix = "clp"},

        {.entry = "cam17",
         .classes = {"zibi_content_uk_444", "zibi_content_fr_671", "zibi_content_nl_777",
                     "zibi_content_it_876", "zibi_content_es_974"},
         .names = keyedNames(17, "zibi"),
         .datasheet = {"ZBAZ753"}, .sheet = {"mount4"},
         .demos = {Wdr, Noise, Screens, H265, Analytics}, .popupPrefix = "clp"},

        {.entry = "cam18",
         .classes = {"zfaj_content_uk_449", "k0k6_content_fr_672", "k0k6_content_nl_778",
                     "k0k6_content_it_877", "k0k6_content_es_975"},
         .names = {"18", "mc_v4v2ba6", "bt_qr_mc_k0k6", "bt_qr_k0k6_mount"}, .translatedCaptions = "00",
         .datasheet = {"V4V2BA6"}, .sheet = {"mount3"},
         .demos = {Wdr, Noise, Screens, H265, Analytics}},

        {.entry = "cam26",
         .classes = {"kejq_content_uk_488", "kejq_content_fr_685", "kejq_content_nl_788",
                     "kejq_content_it_886", "kejq_content_es_984"},
         .names = keyedNames(26, "kejq"),
         .datasheet = {"QBSU607I8"}, .sheet = {"mount5"},
         .certificates = {{"bt_certif_ex2", "certificat_ex2"}},
         .demos = {Wdr, Noise, Screens, H265, Analytics}, .popupPrefix = "clp"},

        {.entry = "cam27",
         .classes = {"kr9v_content_uk_498", "kr9v_content_fr_687", "kr9v_content_nl_790",
                     "kr9v_content_it_888", "kr9v_content_es_986"},
         .names = keyedNames(27, "kr9v"),
         .datasheet = {"QO1S8MT2"}, .sheet = {"KDK-mount2"},
         .demos = {Noise, Screens, H265, Analytics, Panorama}, .popupPrefix = "clp"},

        {.entry = "cam28",
         .classes = {"zara_content_uk_503", "zara_content_fr_688", "zara_content_nl_791",
                     "zara_content_it_889", "zara_content_es_987"},
         .names = keyedNames(28, "zara"),
         .datasheet = {"QIMG5NF8"}, .sheet = {"KDK-mount2"},
         .demos = {Noise, Screens, H265, Analytics, Panorama}, .popupPrefix = "clp"},
    };
    // clang-format on
}

} // namespace corvane
