/*
 * Holds the table of accessory lists and derives from a list the tabs, viewer letters and handler
 * names that the clip asks for. Position is the link: frame 1 belongs to the first accessory, the
 * first letter and the first handler name. The table is built on the first lookup and then kept,
 * so callers may hold on to what they find in it.
 */
#include "popups/accessories/accessory_table.h"

#include "popups/page_lookup.h"

namespace corvane {

namespace {

// Where a list has viewer letters or handler names, it has exactly one for each accessory, so
// adding, removing or moving an accessory means changing them too. cam8 and cam25 stand in two
// lists each, the second of which is limited to the French block by onlyOn.
std::vector<AccessoryList> makeLists()
{
    const Accessory bb1{"bb1", "pvx-bb1"};
    const Accessory bb2{"bb2", "pvx-bb2"};
    const Accessory bb3{"bb3", "pvx-bb3"};
    const Accessory bb4{"bb4", "pvx-bb4"};
    const Accessory quz0{"quz0", "quz0-bb"};
    const Accessory tgrk{"tgrk", "tgrk"};
    const Accessory wk{"wk", "pvx-wk"};
    const Accessory wk2{"wk2", "pvx-wk2"};
    const Accessory rs{"rs", "pvx-rs"};
    const Accessory ic{"ic", "pvx-ic"};
    const Accessory pk{"pk", "pvx-pk"};
    // Without a viewer code there is no page to open, so each list with letters has '-' in this
    // one's position: seventh in "abcdef-gh", fourth in "acf-gh".
    const Accessory cb{"cb"};
    const Accessory pm{"pm", "pvx-pm2"};
    const Accessory cm{"cm", "tc73d8-cm"};
    const Accessory jb{"jb"};
    const Accessory cma{"cma"};
    const Accessory pma{"pma"};
    // The %1 stays in both names until tabs() puts in the number: lettered("g") gives
    // "bt_mount%1g" and "mount%1g_Click".
    const auto lettered = [](const QString& letter) {
        return TabNames{"bt_mount%1" + letter, "mount%1" + letter + "_Click"};
    };

    // clang-format off
    return {
        {.className = "clip_bb2_bb4_wk_rs_ic_pk_cb_pm_cm_339", .cameras = {"cam4", "cam21", "cam47"},
         .accessories = {bb2, bb4, wk, rs, ic, pk, cb, pm, cm}, .viewerLetters = "abcdef-gh"},
        {.className = "clip_bb2_quz0_tgrk_wk_pm_cm_406", .cameras = {"cam13"},
         .accessories = {bb2, quz0, tgrk, wk, rs, pk, cb, pm, cm}, .viewerLetters = "abcdef-gh"},
        {.className = "clip_bb1_bb2_bb4_pk_cb_pm_cm_566", .cameras = {"cam48"},
         .accessories = {bb1, bb2, bb4, pk, cb, pm, cm}, .viewerLetters = "acdf-gh"},
        {.className = "clip_bb1_bb3_wk_pk_cb_pm_cm_402", .cameras = {"cam12", "cam23", "cam46"},
         .accessories = {bb1, wk, bb3, pk, cb, pm, cm}, .viewerLetters = "acdf-gh"},
        {.className = "clip_bb2_wk_rs_pk_cb_pm_cm_477", .cameras = {"cam22", "cam42"},
         .accessories = {bb2, wk, rs, pk, cb, pm, cm}, .viewerLetters = "acdf-gh"},
        {.className = "clip_bb1_wk_pk_cb_pm_cm_383", .cameras = {"cam8", "cam37"},
         .accessories = {bb1, wk, pk, cb, pm, cm}, .viewerLetters = "acf-gh"},
        {.className = "clip_wk_bb_jb_pm_cm_656", .cameras = {"cam8"}, .onlyOn = Block::French,
         .accessories = {wk, quz0, jb, pm, cm}, .tabNames = lettered("g")},
        {.className = "clip_bb2_wk2_pk_pm_cm_462", .cameras = {"cam20"},
         .accessories = {bb2, {"wk2", "pvx-wk"}, pk, cb, pm, cm}, .viewerLetters = "acf-gh"},
        {.className = "clip_bb3_wk_pk_cb_pm_cm_362", .cameras = {"cam6"},
         .accessories = {wk, bb3, pk, cb, pm, cm}, .viewerLetters = "cdf-gh"},
        {.className = "clip_bb2_bb4_pm2_cm_554", .cameras = {"cam43"},
         .accessories = {bb2, bb4, pm, cm}, .tabNames = lettered(""), .viewerLetters = "aaaa",
         .viewerHandlers = {"m360_1click", "m360_2click", "m360_3click", "m360_4click"}},
        {.className = "clip_vok1se_tgrk_pm_cm_395", .cameras = {"cam10", "cam33", "cam35", "cam36"},
         .accessories = {quz0, tgrk, pm, cm}, .tabNames = lettered("d"), .viewerLetters = "abcd",
         .viewerHandlers = {"m360_vok1se", "m360_tgrk", "m360_vovfm", "m360_tu08q5wj"}},
        {.className = "clip_tgrk_wk_pm2_cm_517", .cameras = {"cam31"},
         .accessories = {tgrk, wk, pm, cm}, .viewerLetters = "cdgh"},
        {.className = "clip_zom_pk_pm_cm_413", .cameras = {"cam14"},
         .accessories = {{"zom_wk", "zom-wk"}, {"zom_pk", "zom-pk"}, pm, cm},
         .tabNames = {"bt_mount%1b_fr", "mount%1b_Click_fr"}, .viewerLetters = "ab--"},
        {.className = "clip_pm_cm_pk2_wk2_328", .cameras = {"cam3"},
         .accessories = {pm, cm, {"pk2"}, wk2}, .tabNames = lettered("f")},
        {.className = "clip_bb1_pm_cm_487", .cameras = {"cam25", "cam44", "cam45"},
         .accessories = {bb1, pm, cm}, .tabNames = lettered("d"), .viewerLetters = "acd",
         .viewerHandlers = {"m360_qalon", "m360_vovfm", "m360_tu08q5wj"}},
        {.className = "clip_bb1_pm2_wk2_683", .cameras = {"cam25"}, .onlyOn = Block::French,
         .accessories = {bb1, pm, cm}, .tabNames = lettered("e")},
        {.className = "clip_bb_pm2_cm_388", .cameras = {"cam9", "cam11", "cam24", "cam34", "cam39"},
         .accessories = {quz0, pm, cm}, .tabNames = lettered("d"), .viewerLetters = "acd",
         .viewerHandlers = {"m360_vok1se", "m360_vovfm", "m360_tu08q5wj"}},
        {.className = "clip_cma_pma_jb_506", .cameras = {"cam28"},
         .accessories = {cma, pma, jb}, .tabNames = {"bt_mount%1pano", "mount%1pano_Click_fr"}},
        {.className = "clip_wk2_pm2_514", .cameras = {"cam30"},
         .accessories = {wk2, pm}, .tabNames = {"bt_mount%1b22", "mount%1b21_Click"}, .viewerLetters = "ab",
         .viewerHandlers = {"m360_1click", "m360_8click"}},

        {.cameras = {"cam1", "cam29"}, .accessories = {{"wm1"}, {"wm2"}, {"cm1"}, jb, pma, cma}},
        {.cameras = {"cam2"}, .accessories = {bb4, pm, cm, {"poe_extender"}}},
        {.cameras = {"cam5"}, .accessories = {wk2, ic, pk, cb}},
        {.cameras = {"cam40"}, .accessories = {{"bb5"}}},
    };
    // clang-format on
}

} // namespace

std::vector<PartTab> AccessoryList::tabs() const
{
    std::vector<PartTab> tabs;
    for (const Accessory& accessory : accessories) {
        // Taken before the tab is added, so numbers start at 1. With lettered("d"), the second
        // accessory gets bt_mount2d and mount2d_Click.
        const auto number = tabs.size() + 1;
        tabs.push_back({accessory.code, tabNames.button.arg(number), tabNames.handler.arg(number)});
    }
    return tabs;
}

// Gives the letter of a frame's button, or nothing where the list has no letters or a '-': in
// "acdf-gh", frame 3 gives 'd' and frame 5 nothing. The frame must lie between 1 and the number of
// accessories, as it is not checked here.
std::optional<QChar> AccessoryList::viewerLetter(int frame) const
{
    if (viewerLetters.isEmpty() || viewerLetters[frame - 1] == '-')
        return std::nullopt;
    return viewerLetters[frame - 1];
}

// Meant for frames that have a viewer letter; the clip asks viewerLetter() first.
QString AccessoryList::viewerHandler(int frame) const
{
    // Names given in the list win over those worked out from letters. For the letters "ab" of
    // cam30, the second would come out as m360_2click, but the list says m360_8click.
    if (!viewerHandlers.isEmpty())
        return viewerHandlers[frame - 1];
    // No handler has the number 7.
    return QString("m360_%1click").arg(QString("abcdef gh").indexOf(viewerLetters[frame - 1]) + 1);
}

// Returns null when no list fits the page, which the caller has to test.
const AccessoryList* findAccessoryList(const Entry& entry, Block block)
{
    // Static because AccessoryClip keeps a reference to the list it is given; a local table would
    // be gone while the clip still reads it.
    static const std::vector<AccessoryList> lists = makeLists();
    return findForPage(lists, entry, block);
}

} // namespace corvane
