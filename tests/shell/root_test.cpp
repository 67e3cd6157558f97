/*
 * Drives the app's main screen by taps, hovers, ticks and language choices, then reads back the
 * labels, frames, texts and glow that result. Within a test the harness keeps its state from one
 * case to the next, so the order of calls matters; gtest builds a new fixture, hence a new app,
 * for each TEST_F. US and UK English share the pages labelled "uk", so a check on the label does
 * not tell them apart and the language is read from the state.
 */
#include "testing.h"

#include "scene/text.h"
#include "scene/tree.h"

namespace corvane {
namespace {

class RootTest : public AppTest {
protected:
    QStringList glowing() const
    {
        QStringList names;
        // Walks the nodes under clip_selection and keeps the names of those whose glow is drawn. A
        // check for exactly one name therefore fails both when the right tile stays dark and when
        // an earlier tile still glows.
        forEachNode(app.node("clip_selection"), [&](const Node& node) {
            if (node.glow().isDrawn())
                names << node.name();
        });
        return names;
    }
};

// A plain TEST with its own Harness, because AppTest ticks in its constructor and would already
// have left the preloader.
TEST(Preloader, RoundsDownAndLeavesOnTheTickThatFindsAllLoaded)
{
    Harness app;
    app.package.loaded = 999;
    // 999 of 1000 is 99.9 percent: the text drops the fraction and reads 99%, while the bar keeps
    // the exact 0.999.
    app.tick(3);
    EXPECT_EQ(app.text("percent_txt"), "99%");
    EXPECT_DOUBLE_EQ(app.node("preLoaderFill_mc").scaleX(), 0.999);

    app.package.loaded = 1000;
    // A single tick must both notice the full count and leave for the intro; a second tick here
    // would hide a delay.
    app.tick();
    EXPECT_EQ(app.root().currentLabel(), "intro_uk");
    EXPECT_EQ(app.state().langue, Langue::UsEnglish);
    EXPECT_FALSE(app.isShown("clp_onvif"));
}

// The expected frame is counted along with entries(), not asked of the app. UK English has its
// intro on frame 2, so its first entry is expected on 3; French has 67, so 68.
TEST_F(RootTest, EveryProductFrameIsReachedByItsTileInItsLanguage)
{
    struct Case {
        Langue langue;
        const char* suffix;
        int intro;
    };
    QSet<int> reached;
    for (const auto& [langue, suffix, intro] :
         {Case{Langue::UkEnglish, "uk", 2}, Case{Langue::French, "_fr", 67}, Case{Langue::Dutch, "_nl", 129},
          Case{Langue::Italian, "_it", 191}, Case{Langue::Spanish, "_es", 253}}) {
        app.chooseLanguage(langue);
        ASSERT_EQ(app.root().currentFrame(), intro);
        int frame = intro;
        for (const Entry& each : entries()) {
            // Vigilon pages exist only in the UK block, and elsewhere these entries take up no
            // frame. So the UK block spans 65 frames, 2 to 66, and the French one 62, 67 to 128.
            if (each.family == Family::Vigilon && langue != Langue::UkEnglish)
                continue;
            // An empty frame stands between the cameras and the recorders.
            frame += each.key == "rec1" ? 2 : 1;
            // A withdrawn entry is not opened but still holds its frame, so this skip comes after
            // the count. Skipping first would put every later entry one frame too early.
            if (each.withdrawn)
                continue;
            app.openPage(each.key);
            EXPECT_EQ(app.root().currentFrame(), frame);
            EXPECT_EQ(app.root().currentLabel(), each.key + suffix);
            EXPECT_EQ(glowing().size(), 1);
            reached.insert(frame);
        }
    }
    // 62 pages in UK English and 59, without the three Vigilon ones, in each of the other four
    // languages: 62 + 4 × 59 = 298. The set holds expected frames, so this total catches an entry
    // that drops out of the loop.
    EXPECT_EQ(reached.size(), 298);
}

// One tile from each of eight families, all in the same app. Each case thus also proves that the
// previous glow is gone and that the badge really switches: it is hidden at Pvx, comes back at
// Lyra and is hidden again at TorvexNvr.
TEST_F(RootTest, AProductFrameSetsTheBadgeTheLogosTheGlowAndTheTopBar)
{
    struct Case {
        Family family;
        const char* button;
        const char* tile;
        int logos;
        bool badge;
    };
    for (const Case& c : {Case{Family::Altavo, "btn_1e", "clp_voni", 1, true},
                          Case{Family::TorvexIp, "btn_1p", "clp_t8g", 3, true},
                          Case{Family::Pvx, "btn_1h", "clp_qvbr95", 6, false},
                          Case{Family::Lyra, "btn_1qcq", "clp_zu34s9gr0", 2, true},
                          Case{Family::Nexalor, "btn_4m", "clp_nexalorsw", 7, true},
                          Case{Family::TorvexNvr, "btn_4n", "clp_quv6", 6, false},
                          Case{Family::TorvexDvr, "btn_1d", "clp_qoso9", 6, false},
                          Case{Family::Vigilon, "btn_1vg", "clp_otxg", 8, false}}) {
        app.showFamily(c.family);
        app.tap(c.button);
        EXPECT_THAT(glowing(), ElementsAre(c.tile));
        EXPECT_EQ(app.frame("clp_onvif_logos"), c.logos);
        EXPECT_EQ(app.isShown("clp_onvif"), c.badge) << c.button;
        EXPECT_FALSE(app.isShown("clp_langue") || app.isShown("clp_ico_select_cam")
                     || app.isShown("clp_ico_select_rec"));
    }
}

TEST_F(RootTest, ATitleTakesTheRoomThatTheBadgeLeaves)
{
    struct Case {
        Langue langue;
        const char* entry;
        double right;
    };
    // The badge starts at 1040 and the logos at 1136, 8 beyond the end of the title; the card's margin is at
    // 1240. An analog camera's pages show neither.
    for (const Case& c : {Case{Langue::UkEnglish, "cam21", 1240}, Case{Langue::Spanish, "cam32", 1240},
                          Case{Langue::French, "cam36", 1240}, Case{Langue::UkEnglish, "rec10", 1128},
                          Case{Langue::Dutch, "rec5", 1128}, Case{Langue::UkEnglish, "rec14", 1128},
                          Case{Langue::UkEnglish, "cam26", 1032}, Case{Langue::Spanish, "cam1", 1032},
                          Case{Langue::Dutch, "rec2", 1032}}) {
        app.chooseLanguage(c.langue);
        app.openPage(c.entry);
        const auto& title = dynamic_cast<const Text&>(app.node("txt_title"));
        EXPECT_EQ(title.stageBox().right(), c.right) << c.entry;
        EXPECT_EQ(title.textSize(), Text::measure(title.text(), title.style(), title.width()))
            << c.entry << " shrinks";
        // The gap of 8 is also measured against the overlays' actual boxes, so moving an overlay
        // without the title's limit is noticed. Hidden overlays are passed over, since the title
        // may run across their place.
        for (const char* overlay : {"clp_onvif", "clp_onvif_logos"}) {
            if (app.isShown(overlay)) {
                EXPECT_LE(title.stageBox().right() + 8, app.node(overlay).stageBox().left()) << c.entry;
            }
        }
    }
}

TEST_F(RootTest, EachTileNamesItsPartNumbersAndLeadsToItsOwnEntry)
{
    struct Tile {
        const char* button;
        int familyFrame;
        const char* entry;
        const char* tile;
        const char* references;
        // Where UK English differs.
        const char* referencesUk;
    };
    // clang-format off
    const Tile tiles[]{
    {"btn_1e", 1, "cam16", "clp_voni", "ZDMI934V46I06  •  VEZB049G69O50", ""},
    {"btn_2e", 1, "cam17", "clp_zibi", "ZBAZ753", "ZBAZ753 (Not available in the US)"},
    {"btn_3e", 1, "cam18", "clp_k0k6", "V4V2BA6", ""},
    {"btn_4e", 1, "cam1", "clp_kdk", "ZCK032TFP  •  TOV727SFM", ""},
    {"btn_5e", 1, "cam15", "clp_zad542r", "TKR213OW  •  ZAD542R  •  VAT334MQA-C1  •  VAT334MQA-S1", ""},
    {"btn_6e", 1, "cam3", "clp_z6c", "K7O1IP6  •  Q6L6SI4(V)  •  Z8Q2QF4  •  T7C5CN6(V)  •  V1G3WR0  •  T2K2BA8(V)", ""},
    {"btn_7e", 1, "cam5", "clp_k2i", "V8P5SO3(V)  •  K1B3ZJ9  •  K2A5BU5(V)", ""},
    {"btn_8e", 1, "cam14", "clp_qaq0", "TNA2WE7  •  QIQ8ML6", ""},
    {"btn_9e", 1, "cam7", "clp_tak", "VWJ5F  •  KJI3G(V)  •  TRZ0J(V)  •  ZTN7K", ""},
    {"btn_10e", 1, "cam2", "clp_qqi", "ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8  •  ZOC4JJ5(V)  •  VDL5FU0(V)  •  VFP7FZ2(V)", ""},
    {"btn_11e", 1, "cam26", "clp_kejq", "QBSU607I8", ""},
    {"btn_12e", 1, "cam27", "clp_kr9v", "QO1S8MT2", ""},
    {"btn_13e", 1, "cam28", "clp_zara", "QIMG5NF8", ""},
    {"btn_1p", 2, "cam6", "clp_t8g", "Z5Q3KAD0  •  V6V6KU4W  •  V2E1WJW6", ""},
    {"btn_2p", 2, "cam19", "clp_kwlp", "ZAJE817IB - TVPK634KO", ""},
    {"btn_3p", 2, "cam4", "clp_t0t", "Z6F7CJV4 • T7Z0ETE7 • T2T2FIM9 • T5R1USP7 • K0P7EB0", ""},
    {"btn_4p", 2, "none", "clp_qrw9do", "", ""},
    {"btn_5p", 2, "cam8", "clp_zaz", "VIP9EPE4  •  KEQ6NOB3", ""},
    {"btn_6p", 2, "cam12", "clp_vjc4", "VWV4EQE7  •  QMZ4VAZ4L", ""},
    {"btn_7p", 2, "cam13", "clp_qkn0", "ZWA6ODE7  •  VVE5CAS5  •  ZZA1NIQ8B", ""},
    {"btn_8p", 2, "cam9", "clp_qew10", "QSM0CAP8  •  TVU4WWF5", ""},
    {"btn_9p", 2, "cam10", "clp_kal23", "QPW5UCU5  •  TQI2DSU2  •  TOK7VAP1", ""},
    {"btn_10p", 2, "cam11", "clp_zap1qt9", "ZAP1QT9", ""},
    {"btn_11p", 2, "cam40", "clp_vto9pum6", "VTO9PUM6", ""},
    {"btn_12p", 2, "cam41", "clp_tar8n1", "TAR8N1", ""},
    {"btn_1h", 3, "cam29", "clp_qvbr95", "KIZG58PF0", ""},
    {"btn_2h", 3, "cam21", "clp_zb373sw5", "ZB373SW5 • TU23WU9 • KU83OL8 • K8G42EW6 • QT502JQ4", ""},
    {"btn_3h", 3, "cam22", "clp_qu87ik0", "QU87IK0  •  KD76NZ9", "QU87IK0 (Not available in the US)  •  KD76NZ9"},
    {"btn_4h", 3, "cam30", "clp_zi79", "KA23ZC3", "KA23ZC3 (Not available in the US)"},
    {"btn_5h", 3, "cam23", "clp_te85id0", "TE85ID0  •  QO21QS1  •  VR41MA0V", ""},
    {"btn_6h", 3, "cam31", "clp_qe64", "TL88SV5  •  QI28GU1V", ""},
    {"btn_7h", 3, "cam37", "clp_kut10", "VUG96ZI4", ""},
    {"btn_8h", 3, "cam32", "clp_zj2qa", "QA7LV0", "QA7LV0 (Not available in the US)"},
    {"btn_9h", 3, "cam35", "clp_vf98c", "KT01BUB7", ""},
    {"btn_10h", 3, "cam36", "clp_za93p", "KP40SAS8", "KP40SAS8 (Not available in the US)"},
    {"btn_11h", 3, "cam24", "clp_ta616ta3", "TA616TA3  •  ZE37FW2", ""},
    {"btn_12h", 3, "cam34", "clp_qj41", "VA74CF1", ""},
    {"btn_13h", 3, "cam33", "clp_tu68", "QU54FM9", ""},
    {"btn_14h", 3, "cam25", "clp_vo61ni7", "VO61NI7", ""},
    {"btn_15h", 3, "cam39", "clp_zet05", "QUC53KI0", ""},
    {"btn_16h", 3, "cam38", "clp_tlub2", "TLUB2", "TLUB2 (Not available in the US)"},
    {"btn_1m", 4, "rec1", "clp_nexalorpe", "NEXALOR NVR PE : QRVWV41D... • KLEMN30L... • KFECN655K...", ""},
    {"btn_2m", 4, "rec2", "clp_nexalorse", "NEXALOR NVR SE  :  KVUMI46O....  •  QQQZS55R....  •  QUNVI12O....", ""},
    {"btn_3m", 4, "rec3", "clp_nexalorxe", "NEXALOR NVR XE  :  ZVCOJ44F....  •  VCTEJ60K....", ""},
    {"btn_4m", 4, "rec4", "clp_nexalorsw", "NEXALOR NVR SOFTWARE", ""},
    {"btn_1n", 5, "rec6", "clp_qjn7", "VQWud9fg1 (4/8/16 - 4k/8MP)", ""},
    {"btn_2n", 5, "rec7", "clp_kdu6", "QWWoz7if8 (8/16/32 - 4k/12MP)", ""},
    {"btn_3n", 5, "rec8", "clp_vko1", "VUDag6zt1 (16/32/64 - 4k/12MP)", ""},
    {"btn_4n", 5, "rec5", "clp_quv6", "QKRej3bi2 (16/32/64 - 4k/12MP)", ""},
    {"btn_1d", 6, "rec9", "clp_qoso9", "TLAZ0463  •  KMFN5977  •  ZUMI8266", "TLAZ0463  (Not available in the US) •  KMFN5977  •  ZUMI8266"},
    {"btn_2d", 6, "rec11", "clp_qzav9", "ZUKI9111  •  KERE1292", "ZUKI9111  (Not available in the US) •  KERE1292"},
    {"btn_3d", 6, "rec10", "clp_zejq5", "TIDO1849  • KGAL5786 • TBIZ0954  • KACE1963  • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896", "TIDO1849 (Not avail. in the US) • KGAL5786 • TBIZ0954  • KACE1963 (Not avail. in the US) • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896"},
    {"btn_4d", 6, "rec12", "clp_kkvo5", "KADA4119 • VEKV2523 • TLJW4443 • TEGB5832 • TODL0811 • VAZE3445", "KADA4119 (Not available in the US) • VEKV2523 • TLJW4443 • TEGB5832 (Not available in the US) • TODL0811 • VAZE3445"},
    {"btn_1qcq", 7, "cam42", "clp_zu34s9gr0", "VC09U01S0 • QZ73D22C1", ""},
    {"btn_2qcq", 7, "cam43", "clp_to52k53w6", "TO52K53W6", ""},
    {"btn_3qcq", 7, "cam44", "clp_ze82okut6", "QC65IB3K6 • QO75TT6P6", ""},
    {"btn_4qcq", 7, "cam45", "clp_zs84ku0b6", "ZS84KU0B6", ""},
    {"btn_5qcq", 7, "cam46", "clp_qj97rulb2", "QI48IL1W3 • QA53QI5I2", ""},
    {"btn_6qcq", 7, "cam47", "clp_vp17ct6n7", "VP17CT6N7", ""},
    {"btn_7qcq", 7, "cam48", "clp_ka00nc6v2", "KA00NC6V2", ""},
    {"btn_1vg", 8, "rec13", "clp_otxg", "VIGILON oTX Gateway (4ch - 1080p)", ""},
    {"btn_2vg", 8, "rec14", "clp_otx", "VIGILON oTX (32ch - 1080p)", ""},
    {"btn_3vg", 8, "rec15", "clp_otxe", "VIGILON oTX-E (32ch - 1080p)", ""},
    };
    // clang-format on
    for (const Langue langue : {Langue::UsEnglish, Langue::UkEnglish}) {
        app.chooseLanguage(langue);
        for (const Tile& tile : tiles) {
            // No tile leads to a withdrawn entry.
            if (QString(tile.entry) == "none")
                continue;
            app.showFamily(static_cast<Family>(tile.familyFrame));
            app.hover(tile.button);
            // The UK text applies only in UK English and only when it has a first character;
            // otherwise both languages expect references. btn_2e reads "ZBAZ753" in US English and
            // "ZBAZ753 (Not available in the US)" in UK English.
            const bool inUk = langue == Langue::UkEnglish && *tile.referencesUk != 0;
            EXPECT_EQ(app.text("txt_ref"), inUk ? tile.referencesUk : tile.references) << tile.button;
            app.tap(tile.button);
            EXPECT_EQ(app.root().currentLabel(), QString(tile.entry) + "uk") << tile.button;
            EXPECT_THAT(glowing(), ElementsAre(tile.tile)) << tile.button;
        }
    }
}

// bt_ik10 is shown while its filter is off and bt_ik10_on while it is on. English home switches
// the filter off, returns clp_k2i to full opacity and removes the glow, but does not fall back to
// US English.
TEST_F(RootTest, EnglishHomeClearsFiltersAndGlowAndKeepsUkEnglish)
{
    app.chooseLanguage(Langue::UkEnglish);
    app.tap("bt_ik10");
    app.tap("btn_1e");
    app.tap("btn_home");
    app.settle();
    EXPECT_EQ(app.root().currentFrame(), 2);
    EXPECT_EQ(app.state().langue, Langue::UkEnglish);
    EXPECT_TRUE(app.isShown("bt_ik10"));
    EXPECT_EQ(app.node("clp_k2i").opacity(), 1);
    EXPECT_THAT(glowing(), IsEmpty());
}

// Unlike English home, the French one leaves the filter on, clp_k2i dimmed below 0.5 and the last
// tile, clp_voni from btn_1e, glowing. Three pages are opened before the single tap on
// btn_home_fr, so a button that merely stepped back one page would not reach intro_fr.
TEST_F(RootTest, FrenchHomeKeepsFiltersAndGlowAndIsOneReturnAfterSeveralPages)
{
    app.chooseLanguage(Langue::French);
    for (const char* button : {"bt_ik10", "btn_4e", "btn_10e", "btn_1e", "btn_home_fr"})
        app.tap(button);
    app.settle();
    EXPECT_EQ(app.root().currentLabel(), "intro_fr");
    EXPECT_TRUE(app.isShown("bt_ik10_on"));
    EXPECT_LT(app.node("clp_k2i").opacity(), 0.5);
    EXPECT_THAT(glowing(), ElementsAre("clp_voni"));
    EXPECT_TRUE(app.isShown("logo_cvn"));
}

// btn_2vg leads to rec14uk although French is chosen, because Vigilon has no French page. The page
// is left by the English btn_home, which turns French into US English, not into the UK English
// that the label might suggest; the flag and the button text must follow.
TEST_F(RootTest, AVigilonPageIsEnglishInAnyLanguageAndItsHomeLeadsToUsEnglish)
{
    app.showFamily(Family::Vigilon);
    app.chooseLanguage(Langue::French);
    app.tap("btn_2vg");
    EXPECT_EQ(app.root().currentLabel(), "rec14uk");
    app.tap("btn_home");
    EXPECT_EQ(app.state().langue, Langue::UsEnglish);
    EXPECT_THAT(app.texts("bt_flag_open"), ElementsAre("US"));
    EXPECT_EQ(app.text("txt_btn_glos"), "Glossary");
}

// Each case makes the same taps twice from a fresh start: once in c.from with a change to c.to at
// the end, once in c.to throughout. A text left in the old language makes the two lists differ.
TEST_F(RootTest, TheScreenReadsTheSameWhetherTheLanguageIsChosenFirstOrLast)
{
    struct Case {
        Langue from;
        Langue to;
        QStringList taps;
    };
    for (const Case& c : {Case{Langue::UsEnglish, Langue::French, {}},
                          Case{Langue::French, Langue::UsEnglish, {"btn_recorder"}},
                          Case{Langue::UkEnglish, Langue::Spanish, {"btn_recorder", "btn_torvex", "bt_raid"}},
                          Case{Langue::Italian, Langue::Dutch, {"btn_coax", "bt_pir", "btn_skus_on"}}}) {
        const auto textsWith = [&](Langue first) {
            app.restart();
            app.tick();
            app.chooseLanguage(first);
            for (const QString& button : c.taps)
                app.tap(button);
            app.settle();
            // Skipped when c.to was chosen at the start: choosing it again would refresh the very
            // texts that the taps are meant to have set correctly.
            if (first != c.to)
                app.chooseLanguage(c.to);
            return app.texts("clip_selection") + app.texts("clp_ico_select_cam")
                   + app.texts("clp_ico_select_rec");
        };
        EXPECT_EQ(textsWith(c.from), textsWith(c.to));
    }
}

TEST_F(RootTest, ThePickerOpensHintsAndRelabelsTheTools)
{
    app.tap("bt_flag_open");
    // The tap itself writes the hint, so it is read before settle(); the panel's frame is read
    // only afterwards, when it stands on 8.
    EXPECT_EQ(app.text("txt_change_lang"), "Change language");
    app.settle();
    EXPECT_EQ(app.frame("clp_langue"), 8);
    app.hover("bt_flag_nl");
    EXPECT_EQ(app.text("txt_change_lang"), "Netherland");
    app.tap("bt_flag_fr");
    EXPECT_EQ(app.text("txt_change_lang"), "");
    EXPECT_EQ(app.text("txt_btn_glos"), "Glossaire");
    EXPECT_EQ(app.text("txt_clp_famille_title"), "Caméras IP altavo® Series");
    EXPECT_FALSE(app.isShown("bt_flag_fr"));
}

// US and UK English share one intro frame, so the first change enters nothing and the filter stays
// on. The Spanish and Dutch intros leave it on too. Only the return from Dutch to UK English
// enters the English intro, and that clears it.
TEST_F(RootTest, AFlagClearsTheFiltersOnlyWhenItEntersTheEnglishIntro)
{
    app.tap("bt_ik10");
    for (const Langue langue : {Langue::UkEnglish, Langue::Spanish, Langue::Dutch}) {
        app.chooseLanguage(langue);
        EXPECT_TRUE(app.isShown("bt_ik10_on"));
    }
    app.chooseLanguage(Langue::UkEnglish);
    EXPECT_TRUE(app.isShown("bt_ik10"));
    EXPECT_EQ(app.state().langue, Langue::UkEnglish);
}

TEST_F(RootTest, ATileShowsItsPartNumbersWhileItIsPointedAt)
{
    app.hover("btn_2e");
    EXPECT_EQ(app.text("txt_ref"), "ZBAZ753");
    app.chooseLanguage(Langue::UkEnglish);
    EXPECT_EQ(app.text("txt_ref"), "");
    app.tap("btn_2e");
    EXPECT_EQ(app.text("txt_ref"), "ZBAZ753 (Not available in the US)");

    app.showFamily(Family::TorvexIp);
    app.tap("btn_4p");
    EXPECT_EQ(app.text("txt_ref"), "");
    // btn_4p has no entry behind it, so the tap leaves the app on cam17uk, the page that btn_2e
    // opened.
    EXPECT_EQ(app.root().currentLabel(), "cam17uk");
}

TEST_F(RootTest, BesideTheOpenTrayPartNumbersTakeTwoLinesAndBreakOnlyBetweenThem)
{
    app.chooseLanguage(Langue::UkEnglish);
    app.tap("bt_flag_open");
    app.settle();
    for (const FamilyInfo& family : families()) {
        app.showFamily(family.family);
        for (const Entry& entry : entries()) {
            if (entry.family != family.family || entry.withdrawn)
                continue;
            app.hover("btn_" + entry.buttonKey());
            const auto& ref = dynamic_cast<const Text&>(app.node("txt_ref"));
            // Joining the lines with " • " restores the text only if each break fell between two
            // part numbers. A break inside "(Not avail. in the US)" would put a bullet within the
            // brackets and fail. U+2060, the invisible word joiner, is taken out first, and
            // simplified() evens out double spaces.
            const QStringList lines = ref.lines();
            EXPECT_TRUE(ref.fits()) << entry.key;
            EXPECT_LE(lines.size(), 2) << entry.key;
            // The "•" at the break goes.
            EXPECT_EQ(lines.join(" • ").remove(QChar(0x2060)).simplified(), ref.text().simplified())
                << entry.key;
        }
    }
    app.showFamily(Family::TorvexDvr);
    app.hover("btn_3d");
    // text() still returns the whole string, with its bullets and its double space, although the
    // lines drawn leave out the bullet at the break.
    EXPECT_EQ(app.text("txt_ref"),
              "TIDO1849 (Not avail. in the US) • KGAL5786 • TBIZ0954  • KACE1963 (Not avail. "
              "in the US) • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896");
}

TEST_F(RootTest, TheShowcasePausesOnTheNextFrameAndResumesFromThere)
{
    app.tick(4);
    app.tap("btn_pause");
    // Ten ticks after the pause the showcase still stands on 6. Once resumed, a single tick brings
    // 7: it goes on from where it stopped and does not catch up on the ticks it missed.
    app.tick(10);
    EXPECT_EQ(app.frame("Symbole76_410"), 6);
    app.tap("btn_auto");
    app.tick();
    EXPECT_EQ(app.frame("Symbole76_410"), 7);
    EXPECT_TRUE(app.isShown("btn_pause"));
}

} // namespace
} // namespace corvane
