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
        forEachNode(app.node("clip_selection"), [&](const Node& node) {
            if (node.glow().isDrawn())
                names << node.name();
        });
        return names;
    }
};

TEST(Preloader, RoundsDownAndLeavesOnTheTickThatFindsAllLoaded)
{
    Harness app;
    app.package.loaded = 999;
    app.tick(3);
    EXPECT_EQ(app.text("percent_txt"), "99%");
    EXPECT_DOUBLE_EQ(app.node("preLoaderFill_mc").scaleX(), 0.999);

    app.package.loaded = 1000;
    app.tick();
    EXPECT_EQ(app.root().currentLabel(), "intro_uk");
    EXPECT_EQ(app.state().langue, Langue::UsEnglish);
    EXPECT_FALSE(app.isShown("clp_onvif"));
}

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
            if (each.family == Family::Vigilon && langue != Langue::UkEnglish)
                continue;
            // An empty frame stands between the cameras and the recorders.
            frame += each.key == "rec1" ? 2 : 1;
            if (each.withdrawn)
                continue;
            app.openPage(each.key);
            EXPECT_EQ(app.root().currentFrame(), frame);
            EXPECT_EQ(app.root().currentLabel(), each.key + suffix);
            EXPECT_EQ(glowing().size(), 1);
            reached.insert(frame);
        }
    }
    EXPECT_EQ(reached.size(), 298);
}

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
        for (const char* overlay : {"clp_onvif", "clp_onvif_logos"}) {
            if (app.isShown(overlay)) {
                EXPECT_LE(title.stageBox().right() + 8, app.node(overlay).stageBox().left()) << c.entry;
            }
        }
    }
}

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
            const QStringList lines = ref.lines();
            EXPECT_TRUE(ref.fits()) << entry.key;
            EXPECT_LE(lines.size(), 2) << entry.key;
            for (qsizetype line = 1; line < lines.size(); ++line) {
                EXPECT_TRUE(lines[line - 1].trimmed().endsWith(u'•')
                            || lines[line].trimmed().startsWith(u'•'))
                    << entry.key << ": " << lines.join(" | ");
            }
        }
    }
    app.showFamily(Family::TorvexDvr);
    app.hover("btn_3d");
    EXPECT_EQ(app.text("txt_ref"),
              "TIDO1849 (Not avail. in the US) • KGAL5786 • TBIZ0954  • KACE1963 (Not avail. "
              "in the US) • QAMA2460 • VIBL3775 • KASK0185 • TWGW26896");
}

TEST_F(RootTest, TheShowcasePausesOnTheNextFrameAndResumesFromThere)
{
    app.tick(4);
    app.tap("btn_pause");
    app.tick(10);
    EXPECT_EQ(app.frame("Symbole76_410"), 6);
    app.tap("btn_auto");
    app.tick();
    EXPECT_EQ(app.frame("Symbole76_410"), 7);
    EXPECT_TRUE(app.isShown("btn_pause"));
}

} // namespace
} // namespace corvane
