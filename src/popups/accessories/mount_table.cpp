/*
 * Holds the table of mount and lens lists and picks the one for a camera's page. Small helpers
 * spell out the names of buttons, handlers and thumbnails, which follow patterns, and makeLists
 * puts their tabs together with the cameras they serve. The table is built on the first lookup and
 * then kept.
 */
#include "popups/accessories/mount_table.h"

#include "popups/page_lookup.h"

namespace corvane {

namespace {

// The pan-tilt-zoom and multi-imager domes take the first so many of these.
std::vector<PartTab> domeMounts(std::size_t count, const QString& suffix = {})
{
    // clang-format off
    std::vector<PartTab> tabs{
        {"cma",  "bt_znkcba",  "Click_vne7"},
        {"wm1",  "bt_kiper3",  "Click_zpo9"},
        {"cm1",  "bt_qkgot5",  "Click_kte9"},
        {"jb",   "bt_taljd",   "taljd_Click"},
        {"wm2",  "bt_tacqb0",  "tacqb0_Click"},
        {"pma",  "bt_tvukvc",  "tvukvc_Click"},
        {"cm2",  "bt_qacav8",  "qacav8_Click"},
        {"cm3",  "bt_zovcn9",  "zovcn9_Click"},
        {"npta", "bt_qudipmu", "qudipmu_Click"},
        {"gm",   "bt_zrckk",   "zrckk_Click"},
        {"inpl", "bt_tlubzoc", "tlubzoc_Click"},
    };
    // clang-format on
    tabs.resize(count);
    // The list has just been cut to its first count entries, so 8 ends at cm3 and 9 at npta; a
    // count above 11 would add blank tabs. The suffix goes on the button and handler only, as in
    // bt_kiper3_fr and Click_zpo9_fr. The code stays as it is, so both lists share their pictures
    // and words.
    for (PartTab& tab : tabs) {
        tab.button += suffix;
        tab.handler += suffix;
    }
    return tabs;
}

// The key names the button and handler, the code the thumbnail: kavma with zural1 gives bt_zural1,
// Click_zural1 and clp_kavma.
PartTab glowing(const QString& code, const QString& key)
{
    return {code, "bt_" + key, "Click_" + key, "clp_" + code};
}

// Here code and key are the same, from mount26_1 to mount26_7.
std::vector<PartTab> heavyMounts()
{
    std::vector<PartTab> tabs;
    for (int number = 1; number <= 7; ++number) {
        const QString code = QString("mount26_%1").arg(number);
        tabs.push_back(glowing(code, code));
    }
    return tabs;
}

// The tab's number and the lens need not agree: lens(2, "lens3") gives bt_lens2 and lens2_Click
// but shows lens3. The thumbnail is left without a name.
PartTab lens(int tab, const QString& code)
{
    return {code, QString("bt_lens%1").arg(tab), QString("lens%1_Click").arg(tab)};
}

// A camera may stand in two lists, as cam15 does, where the second has onlyOn set to French.
std::vector<MountList> makeLists()
{
    using enum MountList::Kind;
    // clang-format off
    return {
        {.kind = GlowCatalogue, .className = "clip_mount_4_436", .cameras = {"cam16"},
         .tabs = {glowing("kavma", "zural1"), glowing("konktq", "krudiw2"), glowing("vifomn", "qswefe9"),
                  glowing("qjacab", "vurzim9"), glowing("vjomukw", "qvnjwbj9"), glowing("kacgo", "qipci4")}},
        {.kind = GlowCatalogue, .className = "clip_mount_5_446", .cameras = {"cam17"},
         .tabs = {glowing("kavma", "qiris9"), glowing("konktq", "vtcolq0"), glowing("vifomn", "tqocmf6"),
                  glowing("ttuwet", "qlajub6"), glowing("zfigb", "tarjp8")}},
        {.kind = GlowCatalogue, .className = "clip_mount_5_2_490", .cameras = {"cam26"}, .tabs = heavyMounts()},
        {.kind = GlowCatalogue, .className = "clip_mount_k0k6_452", .cameras = {"cam18"},
         .tabs = {glowing("qnim", "qnim"), {"cm1", "bt_QKGOT5", "Click_QKGOT5", "clp_QKGOT5"}}},

        {.kind = LabelCatalogue, .className = "clip_mount_zpo9_429", .cameras = {"cam15"}, .tabs = domeMounts(11)},
        {.kind = LabelCatalogue, .className = "clip_mount_zpo9_fr_669", .cameras = {"cam15"},
         .onlyOn = Block::French, .tabs = domeMounts(11, "_fr")},
        {.kind = LabelCatalogue, .className = "clip_mount_kte9_457", .cameras = {"cam19"}, .tabs = domeMounts(9)},
        {.kind = LabelCatalogue, .className = "clip_mount_kr9v_502", .cameras = {"cam27"}, .tabs = domeMounts(8)},

        {.kind = LensTabs, .className = "clip_lens_371", .cameras = {"cam7"},
         .tabs = {lens(1, "lens1"), lens(2, "lens2"), lens(3, "lens3"), lens(4, "lens4"), lens(5, "lens5")}},
        {.kind = LensTabs, .className = "clip_lens2_520", .cameras = {"cam32"},
         .tabs = {lens(1, "lens1"), lens(2, "lens3"), {"brack", "bt_brack", "lens3_Click"}}},
    };
    // clang-format on
}

} // namespace

const MountList* findMountList(const Entry& entry, Block block)
{
    // Being static, the table outlives the call, so a pointer into it stays valid for the callers.
    static const std::vector<MountList> lists = makeLists();
    return findForPage(lists, entry, block);
}

} // namespace corvane
