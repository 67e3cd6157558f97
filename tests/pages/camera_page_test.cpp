/*
 * Brings up camera pages in their languages and checks what they show: class names, pictures and
 * their fading, features, pop-ups and accessory captions. The tests open a page through the
 * fixture, tap tabs or buttons that are found by name, and then read texts, frames and opacities
 * from the scene or the clip_lock from the state. Expected values stand in tables, and where a row
 * lists one value for each language, the loop over the languages has to keep the same order. The
 * last test instead goes through all camera entries and holds each page against the facts worked
 * out from the content.
 */
#include "testing.h"

#include "catalogue/camera_facts.h"
#include "catalogue/hosts.h"
#include "scene/tree.h"
#include "shell/frame_map.h"

#include <QRegularExpression>

namespace corvane {

namespace {

using enum Langue;

// Adds to the app fixture a way to any camera page and searches by name pattern, because the names
// of tabs and pages change with model and language.
class CameraPageTest : public AppTest {
protected:
    // Takes any camera key, so a test need not know which cameras are withdrawn. For those the
    // root is sent straight to the frame that frame_map gives for the camera and the language's
    // block; the others go through openPage.
    void open(const QString& entryKey, Langue langue)
    {
        app.chooseLanguage(langue);
        const Entry& camera = entry(entryKey);
        // No tile leads to a withdrawn camera.
        if (camera.withdrawn)
            app.root().gotoAndStop(frame_map::product(camera, blockOf(langue)));
        else
            app.openPage(entryKey);
    }

    // The shown nodes whose whole name matches.
    std::vector<const Node*> shown(const QString& pattern) const
    {
        // Anchored at both ends, so a plain name such as mc_tak finds only that name and not a
        // longer one that contains it.
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        std::vector<const Node*> found;
        // The walk starts at the root, so nodes outside the page are found too. The pointers lead
        // into the scene and are not owned here; use them before the next tap or change of page.
        forEachNode(app.root(), [&](const Node& node) {
            if (node.isShown() && whole.match(node.name()).hasMatch())
                found.push_back(&node);
        });
        return found;
    }

    // The number after the underscore and what follows it differ from page to page, so only the
    // tab's own number is fixed: tab 3 finds bt3_2 as well as bt3_2_french. If no such button is
    // shown, at(0) throws and the test fails there.
    void showTab(int tab) { app.tap(*shown(QString("bt%1_\\d+.*").arg(tab)).at(0)); }

    // Taps the button and hands back what takeOpened then holds, with an asterisk in place of the
    // document server's name. The callers count the entries to see that one tap opened one
    // document.
    QStringList openedBy(const QString& button)
    {
        app.tap(button);
        return app.takeOpened().replaceInStrings(hosts::documentServer, "*");
    }
};

// The class names follow no single pattern, so none can be worked out from another: cam3 has
// t0t_content22fr_643 in French but t0t_content_nl_754 in Dutch. Each is therefore written out in
// full.
TEST_F(CameraPageTest, EachPageHasTheClassOfItsModelAndLanguage)
{
    // In the order UK English, French, Dutch, Italian, Spanish.
    // clang-format off
    const std::pair<const char*, std::array<const char*, 5>> classes[]{
    {"cam1", {"kdk_content_uk_260", "kdk_content_fr_629", "kdk_content_nl_741", "kdk_content_it_841", "kdk_content_es_939"}},
    {"cam2", {"kat_content_uk_316", "kat_content_fr_639", "kat_content_nl_750", "kat_content_it_851", "kat_content_es_948"}},
    {"cam3", {"t0t_content_uk_324", "t0t_content22fr_643", "t0t_content_nl_754", "t0t_content22it_855", "t0t_content22es_952"}},
    {"cam4", {"copiet0t_content3_333", "t0t_content32fr_645", "t0t_content2_nl_757", "t0t_content32it_857", "t0t_content32es_954"}},
    {"cam5", {"z5i_content_uk_349", "z5i_contentfr_647", "z5i_content_nl_759", "z5i_contentit_859", "z5i_contentes_956"}},
    {"cam6", {"t8g_content_uk_354", "master_contentfr_649", "t8g_content_nl_761", "t8g_content_it_861", "master_contentes_958"}},
    {"cam7", {"ka3u_content_365", "ka3u_content2fr_652", "tak_contenr_nl_764", "ka3u_content2it_863", "ka3u_content2es_961"}},
    {"cam8", {"zaz_content_uk_379", "ka3u_content2_fr_654", "zaz_content_nl_766", "ka3u_content2_it_865", "ka3u_content2_es_963"}},
    {"cam9", {"qupu_content_uk_385", "zi59_content_fr_661", "votugk3_content_nl_768", "zi59_content_it_867", "zi59_content_es_964"}},
    {"cam10", {"vobo_content_uk_392", "qa14zwb_contentfr_662", "zizamj7_content_nl_769", "qa14zwb_contentit_868", "zopktiz3_contentes_965"}},
    {"cam11", {"quron5_uk_398", "quron5_fr_663", "qiwafu3_content_nl_770", "quron5_it_869", "quron5_es_966"}},
    {"cam12", {"zfecekq_content_uk_400", "zfecekq_content_fr_664", "zfecekq_content_nl_771", "zfecekq_content_it_870", "zfecekq_content_es_967"}},
    {"cam13", {"qkn0_content_uk_403", "qkn0_content_fr_665", "qkn0_content_nl_772", "qkn0_content_it_871", "qkn0_content_es_968"}},
    {"cam14", {"qaq0_content_uk_407", "qaq0_content_fr_666", "qaq0_content_nl_773", "qaq0_content_it_872", "qaq0_content_es_969"}},
    {"cam15", {"zpo9_content_uk_418", "zad542r_content_fr_668", "zad542r_content_nl_775", "zad542r_content_it_874", "zad542r_content_es_972"}},
    {"cam16", {"voni_content_uk_434", "voni_content_fr_670", "voni_content_nl_776", "voni_content_it_875", "voni_content_es_973"}},
    {"cam17", {"zibi_content_uk_444", "zibi_content_fr_671", "zibi_content_nl_777", "zibi_content_it_876", "zibi_content_es_974"}},
    {"cam18", {"zfaj_content_uk_449", "k0k6_content_fr_672", "k0k6_content_nl_778", "k0k6_content_it_877", "k0k6_content_es_975"}},
    {"cam19", {"kwlp_content_uk_455", "kwlp_content_fr_673", "kwlp_content_nl_779", "kwlp_content_it_878", "kwlp_content_es_976"}},
    {"cam20", {"tmf3_content_uk_458", "tmf3_content_fr_674", "tmf3_content_nl_780", "tmf3_content_it_879", "tmf3_content_es_977"}},
    {"cam21", {"vn286_content_uk_463", "vn286_content_fr_675", "vn286_content_nl_781", "vn286_content_it_880", "vn286_content_es_978"}},
    {"cam22", {"ku93_content_uk_473", "ku93_content_fr_679", "ku93_content_nl_783", "ku93_content_it_882", "ku93_content_es_980"}},
    {"cam23", {"te85id0_content_uk_478", "te85id0_content_fr_680", "te85id0_content_nl_785", "te85id0_content_it_883", "te85id0_content_es_981"}},
    {"cam24", {"tz800_content_uk_481", "tz800_content_fr_681", "tz800_content_nl_786", "tz800_content_it_884", "tz800_content_es_982"}},
    {"cam25", {"ke31_content_uk_484", "ke31_content_fr_682", "ke31_content_nl_787", "ke31_content_it_885", "ke31_content_es_983"}},
    {"cam26", {"kejq_content_uk_488", "kejq_content_fr_685", "kejq_content_nl_788", "kejq_content_it_886", "kejq_content_es_984"}},
    {"cam27", {"kr9v_content_uk_498", "kr9v_content_fr_687", "kr9v_content_nl_790", "kr9v_content_it_888", "kr9v_content_es_986"}},
    {"cam28", {"zara_content_uk_503", "zara_content_fr_688", "zara_content_nl_791", "zara_content_it_889", "zara_content_es_987"}},
    {"cam29", {"qvbr95_content_uk_509", "qvbr95_content_fr_689", "qvbr95_content_nl_792", "qvbr95_content_it_890", "qvbr95_content_es_988"}},
    {"cam30", {"ka23zc3_content_uk_511", "ka23zc3_content_fr_690", "ka23zc3_content_nl_793", "ka23zc3_content_it_891", "ka23zc3_content_es_989"}},
    {"cam31", {"tl88sv5_content_uk_515", "tl88sv5_content_fr_691", "tl88sv5_content_nl_794", "tl88sv5_content_it_892", "tl88sv5_content_es_990"}},
    {"cam32", {"qa7lv0_content_uk_518", "qa7lv0_content_fr_692", "qa7lv0_content_nl_795", "qa7lv0_content_it_893", "qa7lv0_content_es_991"}},
    {"cam33", {"qu54fm9_content_uk_522", "qu54fm9_content_fr_693", "qu54fm9_content_nl_796", "qu54fm9_content_it_894", "qu54fm9_content_es_992"}},
    {"cam34", {"va74cf1_content_uk_524", "va74cf1_content_fr_694", "va74cf1_content_nl_797", "va74cf1_content_it_895", "va74cf1_content_es_993"}},
    {"cam35", {"kt01bub7_content_uk_526", "kt01bub7_content_fr_695", "kt01bub7_content_nl_798", "kt01bub7_content_it_896", "kt01bub7_content_es_994"}},
    {"cam36", {"kp40sas8_content_uk_529", "kp40sas8_content_fr_696", "kp40sas8_content_nl_799", "kp40sas8_content_it_897", "kp40sas8_content_es_995"}},
    {"cam37", {"vug96zi4_content_uk_532", "vug96zi4_content_fr_697", "vug96zi4_content_nl_800", "vug96zi4_content_it_898", "vug96zi4_content_es_996"}},
    {"cam38", {"tlub2_content_uk_535", "tlub2_content_fr_698", "tlub2_content_nl_801", "tlub2_content_it_899", "tlub2_content_es_997"}},
    {"cam39", {"quc53ki0_content_uk_540", "quc53ki0_content_fr_700", "quc53ki0_content_nl_803", "quc53ki0_content_it_901", "quc53ki0_content_es_999"}},
    {"cam40", {"vto9pum6_content_uk_543", "vto9pum6_content_fr_701", "vto9pum6_content_nl_804", "vto9pum6_content_it_902", "vto9pum6_content_es_1000"}},
    {"cam41", {"tar8n1_content_uk_546", "tar8n1_content_fr_702", "tar8n1_content_nl_805", "tar8n1_content_it_903", "tar8n1_content_es_1001"}},
    {"cam42", {"ze97e2c_content_549", "ze97e2c_content_fr_703", "ze97e2c_content_nl_806", "ze97e2c_content_it_904", "ze97e2c_content_es_1002"}},
    {"cam43", {"vq03u89_content_552", "vq03u89_content_fr_705", "vq03u89_content_nl_808", "vq03u89_content_it_906", "vq03u89_content_es_1004"}},
    {"cam44", {"za04afi_content_556", "za04afi_content_fr_706", "za04afi_content_nl_809", "za04afi_content_it_907", "za04afi_content_es_1005"}},
    {"cam45", {"tu00rj4_558", "tu00rj4_fr_707", "tu00rj4_nl_810", "tu00rj4_it_908", "tu00rj4_es_1006"}},
    {"cam46", {"vg09muj_content_560", "vg09muj_content_fr_708", "vg09muj_content_nl_811", "vg09muj_content_it_909", "vg09muj_content_es_1007"}},
    {"cam47", {"qe01ol3_content_562", "qe01ol3_content_fr_709", "qe01ol3_content_nl_812", "qe01ol3_content_it_910", "qe01ol3_content_es_1008"}},
    {"cam48", {"tw73us5_content_564", "tw73us5_content_fr_710", "tw73us5_content_nl_813", "tw73us5_content_it_911", "tw73us5_content_es_1009"}},
    };
    // clang-format on
    for (const auto& [key, names] : classes) {
        // The index moves along the names as the loop moves along the languages, and starts at 0
        // again for each camera. For cam1, Dutch comes third and so expects kdk_content_nl_741. A
        // change in the order of either list has to be made in the other as well.
        for (int each = 0; const Langue langue : {UkEnglish, French, Dutch, Italian, Spanish}) {
            open(key, langue);
            EXPECT_EQ(app.page().className(), names.at(each++)) << key;
        }
    }
}

// Looks for the picture by its whole name, in the same five languages as the class names.
TEST_F(CameraPageTest, EachPageShowsThePictureOfItsModelAndLanguage)
{
    // One name for all five pages, or one each in the order UK English, French, Dutch, Italian, Spanish.
    // clang-format off
    const std::pair<const char*, std::vector<const char*>> pictures[]{
    {"cam1", {"mc_znn706", "mc_vtcqq", "mc_vtcqq", "mc_vtcqq", "mc_vtcqq"}},
    {"cam2", {"mc_qqi", "mc_zmg7", "mc_zmg7", "mc_zmg7", "mc_zmg7"}},
    {"cam3", {"mc_z6c", "mc_t0t", "mc_t0t", "mc_t0t", "mc_t0t"}},
    {"cam4", {"mc_k9u7"}},
    {"cam5", {"mc_k2i", "mc_z5i", "mc_z5i", "mc_z5i", "mc_z5i"}},
    {"cam6", {"mc_t8g"}},
    {"cam7", {"mc_tak"}},
    {"cam8", {"mc_zaz"}},
    {"cam9", {"mc_teq7su2"}},
    {"cam10", {"mc_kal7"}},
    {"cam11", {"mc_quron5"}},
    {"cam12", {"mc_vjc4"}},
    {"cam13", {"mc_qkn0"}},
    {"cam14", {"mc_qaq0"}},
    {"cam15", {"mc_zad542r"}},
    {"cam16", {"mc_voni"}},
    {"cam17", {"mc_zibi"}},
    {"cam18", {"mc_v4v2ba6"}},
    {"cam19", {"mc_kwlp"}},
    {"cam20", {"mc_tmf3"}},
    {"cam21", {"mc_vn286"}},
    {"cam22", {"mc_ku93"}},
    {"cam23", {"mc_vo60"}},
    {"cam24", {"mc_tz800"}},
    {"cam25", {"mc_ke31"}},
    {"cam26", {"mc_kejq"}},
    {"cam27", {"mc_kr9v"}},
    {"cam28", {"mc_zara"}},
    {"cam29", {"mc_qvbr95"}},
    {"cam30", {"mc_zi79"}},
    {"cam31", {"mc_qe64"}},
    {"cam32", {"mc_qa7lv0"}},
    {"cam33", {"mc_tu68"}},
    {"cam34", {"mc_qj41"}},
    {"cam35", {"mc_vf98c"}},
    {"cam36", {"mc_za93p"}},
    {"cam37", {"mc_kut10"}},
    {"cam38", {"mc_tlub2"}},
    {"cam39", {"mc_zet05"}},
    {"cam40", {"mc_vev8"}},
    {"cam41", {"mc_tar8n1"}},
    {"cam42", {"mc_k9u7"}},
    {"cam43", {"mc_vq03u89"}},
    {"cam44", {"mc_kl13b4"}},
    {"cam45", {"mc_qu48wq2"}},
    {"cam46", {"mc_vp31vo8"}},
    {"cam47", {"mc_qe01ol3"}},
    {"cam48", {"mc_tw73us5"}},
    };
    // clang-format on
    for (const auto& [key, names] : pictures) {
        // The index is only moved on when a row has a name for each language. A row must hold
        // either one name or five; with two to four, at() throws once the names run out.
        for (std::size_t each = 0; const Langue langue : {UkEnglish, French, Dutch, Italian, Spanish}) {
            open(key, langue);
            // cam4 has one name, so all five languages expect mc_k9u7. cam5 has five, so UK
            // English expects mc_k2i and the other four languages mc_z5i.
            const QString picture = names.at(names.size() == 1 ? 0 : each++);
            // Exactly one node may carry the name: none means that the picture is absent, two that
            // it is shown twice.
            EXPECT_EQ(shown(picture).size(), 1U) << key << ' ' << picture;
        }
    }
}

// Visits the tabs from the first on and notes the picture's opacity on each. The values can depend
// on the language as well as the model: on the fifth tab of cam7 the picture is at 0 in UK English
// and at 0.2 in Dutch.
TEST_F(CameraPageTest, ThePictureFadesWithTheTab)
{
    struct Case {
        const char* entry;
        Langue langue;
        const char* picture;
        // One value for each tab, in the order of the tabs, so the length also states how many
        // tabs the page has.
        std::vector<double> opacities;
    };
    const std::vector<Case> cases{
        {"cam1", UsEnglish, "mc_znn706", {0.2, 0.2, 1, 0, 0}},
        {"cam3", French, "mc_t0t", {0.2, 0.2, 0.2, 0.2, 0.2}},
        {"cam5", Spanish, "mc_z5i", {0.2, 0.2, 0, 0, 0}},
        {"cam7", UkEnglish, "mc_tak", {0.2, 0.2, 0, 0, 0}},
        {"cam7", Dutch, "mc_tak", {0.2, 0.2, 0, 0, 0.2}},
        {"cam32", Dutch, "mc_qa7lv0", {0.2, 0.2, 1, 0, 0.2}},
        {"cam41", Italian, "mc_tar8n1", {1, 0.2, 1, 0}},
    };
    for (const Case& page : cases) {
        open(page.entry, page.langue);
        std::vector<double> seen;
        // Ends at the first number for which no tab button is shown. That lets one loop serve
        // pages of four tabs, such as cam41, and of five.
        for (int tab = 1; !shown(QString("bt%1_\\d+.*").arg(tab)).empty(); ++tab) {
            showTab(tab);
            seen.push_back(app.node(page.picture).opacity());
        }
        // The vectors are compared whole and exactly: a tab too many or too few fails like a wrong
        // value, and the app has to set the very numbers of the table.
        EXPECT_EQ(seen, page.opacities) << page.entry;
    }
}

// Each camera is paired with a title that its second tab has to show.
TEST_F(CameraPageTest, FeaturesListsAllThatTheFilterKeepsTheCameraFor)
{
    for (const auto& [camera, title] : {std::pair{"cam1", "On-board storage"}, {"cam42", "Triple stream"}}) {
        open(camera, UsEnglish);
        showTab(2);
        // The page is looked up by its class name, so only texts within it count.
        EXPECT_THAT(app.texts(app.page().className()), Contains(title)) << camera;
    }
}

// cam16 has to name the stainless steel seal and leave out the weatherproof one, while cam2 names
// the weatherproof one. cam17 holds the translated titles to the same rule.
TEST_F(CameraPageTest, FeaturesNameOnlyTheTighterSeal)
{
    for (const auto& [camera, langue, named, unnamed] :
         {std::tuple{"cam16", UkEnglish, "IP68 stainless steel", "Weatherproof"},
          {"cam17", Spanish, "Acero inoxidable IP68", "Resistente a la intemperie"},
          {"cam2", UsEnglish, "Weatherproof", "IP68 stainless steel"}}) {
        open(camera, langue);
        showTab(2);
        const QStringList texts = app.texts(app.page().className());
        EXPECT_THAT(texts, Contains(named)) << camera;
        // Without this check a page that lists both titles would pass.
        EXPECT_THAT(texts, Not(Contains(unnamed))) << camera;
    }
}

// If each showing of a tab hooked up its buttons once more, a single tap would open the same
// document several times. The test comes back to the tabs before it taps, so that such repeats
// would show in the count.
TEST_F(CameraPageTest, ButtonsAnswerOnceHoweverOftenTheirTabWasShown)
{
    open("cam16", Spanish);
    // Tab 1 is shown twice and tab 2 three times, with others in between. The walk ends on tab 2,
    // where the texts and buttons below are checked.
    for (const int tab : {2, 1, 5, 2, 3, 1, 2})
        showTab(tab);
    EXPECT_EQ(app.text("txt_menu3_01"), "Pedidos");
    EXPECT_EQ(app.text("txt_datasheet"), "Hoja técnica");
    EXPECT_EQ(openedBy("bt_qr_mc_voni").size(), 1);
    EXPECT_EQ(openedBy("bt_certif_ex").size(), 1);

    // The fifth tab has a datasheet text of its own, and the button of the other datasheet must be
    // gone with its tab.
    showTab(5);
    EXPECT_EQ(app.text("txt_datasheet2"), "Hoja técnica soportes");
    EXPECT_FALSE(app.isShown("bt_qr_mc_voni"));
    // The page was left on its fifth tab; opened again, it has to start on frame 1.
    open("cam16", Spanish);
    EXPECT_EQ(app.frame("voni_content_es_973"), 1);
}

// Leaves a pop-up open twice, first for other tabs of the same page and then for another page, and
// each time opens a different one afterwards.
TEST_F(CameraPageTest, APopupLeftOpenDoesNotBlockTheNextOne)
{
    open("cam2", UsEnglish);
    app.tap("bt_wdr");
    showTab(2);
    // A pop-up stands on frame 2 while it is open. The change to the second tab neither closes
    // this one nor gives back its lock.
    EXPECT_EQ(app.frame("clp_wdr"), 2);
    EXPECT_EQ(app.state().clip_lock, 1);

    // The way over tab 4 back to tab 1 has to clear the lock that the first pop-up took, although
    // its close button was never tapped.
    showTab(4);
    showTab(1);
    EXPECT_EQ(app.state().clip_lock, 0);
    app.tap("bt_poe");
    EXPECT_EQ(app.frame("clip_3xpoe"), 2);

    // clip_3xpoe is still open when the page changes, and the new page's pop-up has to open all
    // the same.
    app.openPage("cam17");
    app.tap("bt_h265");
    EXPECT_EQ(app.frame("clp_h265"), 2);
}

// The captions stand in fields numbered from 1, and are read in that order from the fifth tab.
TEST_F(CameraPageTest, AccessoriesAreCaptionedInOrderWhereThePageHasFields)
{
    struct Case {
        const char* entry;
        Langue langue;
        QStringList captions;
    };
    const std::vector<Case> cases{
        {"cam30", UkEnglish, {"Wall Mount Adapter", "Pole Mount (Junction box required)"}},
        {"cam43",
         Dutch,
         {"Aansluitdoos", "Aansluitdoos", "Mast\u00adverbindingsstuk", "Hoek\u00adverbindingsstuk"}},
        {"cam9", French, {"Boîte de connexion", "Support pour poteau", "Support d'angle"}},
        {"cam40", Italian, {"Scatola di derivazione"}},
        {"cam9", Spanish, {}},
        {"cam8", French, {}},
        {"cam3", UsEnglish, {}},
    };
    for (const Case& page : cases) {
        open(page.entry, page.langue);
        showTab(5);
        QStringList captions;
        // Stops at the first field that is not shown, so the fields in use have to be numbered
        // without a gap.
        for (int slot = 1; app.isShown(QString("text_accessories%1").arg(slot)); ++slot)
            captions << app.text(QString("text_accessories%1").arg(slot));
        EXPECT_EQ(captions, page.captions) << page.entry;
    }
}

// Checks both directions for each camera, withdrawn ones included: a trait without its button
// fails, and so does a button without its trait.
TEST_F(CameraPageTest, APageDemonstratesJustWhatItsFactsClaim)
{
    // Each trait is named as the camera's facts know it, beside the button that opens its
    // demonstration. Traits not listed here are not checked, so a new button needs a row of its
    // own.
    const std::vector<std::pair<const char*, const char*>> buttonOfTrait{
        {"wdr", "bt_wdr"},   {"noise", "bt_3dnr"},   {"analytics", "bt_analytics"},
        {"ndaa", "bt_ndaa"}, {"allInOne", "bt_aio"}, {"peopleCounting", "bt_peoplec"}};
    for (const Entry& camera : entries()) {
        if (camera.kind() != Kind::Camera)
            continue;
        // Going to the frame directly needs no tile, so withdrawn cameras are covered without a
        // special case.
        app.root().gotoAndStop(frame_map::product(camera, Block::English));
        const QString page = app.page().className();
        const CameraFacts facts = cameraFacts(app.state().content, camera);
        // The path starts with the page's class name, so a button of the same name elsewhere in
        // the scene does not count.
        for (const auto& [trait, button] : buttonOfTrait)
            EXPECT_EQ(app.isShown(page + '/' + button), facts.has(trait)) << camera.key << ' ' << trait;
    }
}

} // namespace

} // namespace corvane
