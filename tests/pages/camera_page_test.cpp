#include "testing.h"

#include "catalogue/camera_facts.h"
#include "catalogue/hosts.h"
#include "scene/tree.h"
#include "shell/frame_map.h"

#include <QRegularExpression>

namespace corvane {

namespace {

using enum Langue;

class CameraPageTest : public AppTest {
protected:
    void open(const QString& entryKey, Langue langue)
    {
        app.chooseLanguage(langue);
        app.openPage(entryKey);
    }

    // The shown nodes whose whole name matches.
    std::vector<const Node*> shown(const QString& pattern) const
    {
        const QRegularExpression whole(QRegularExpression::anchoredPattern(pattern));
        std::vector<const Node*> found;
        forEachNode(app.root(), [&](const Node& node) {
            if (node.isShown() && whole.match(node.name()).hasMatch())
                found.push_back(&node);
        });
        return found;
    }

    void showTab(int tab) { app.tap(*shown(QString("bt%1_\\d+.*").arg(tab)).at(0)); }

    QStringList openedBy(const QString& button)
    {
        app.tap(button);
        return app.takeOpened().replaceInStrings(hosts::documentServer, "*");
    }
};

TEST_F(CameraPageTest, ThePictureFadesWithTheTab)
{
    struct Case {
        const char* entry;
        Langue langue;
        const char* picture;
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
        for (int tab = 1; !shown(QString("bt%1_\\d+.*").arg(tab)).empty(); ++tab) {
            showTab(tab);
            seen.push_back(app.node(page.picture).opacity());
        }
        EXPECT_EQ(seen, page.opacities) << page.entry;
    }
}

TEST_F(CameraPageTest, FeaturesListsAllThatTheFilterKeepsTheCameraFor)
{
    for (const auto& [camera, title] : {std::pair{"cam1", "On-board storage"}, {"cam42", "Triple stream"}}) {
        open(camera, UsEnglish);
        showTab(2);
        EXPECT_THAT(app.texts(app.page().className()), Contains(title)) << camera;
    }
}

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
        EXPECT_THAT(texts, Not(Contains(unnamed))) << camera;
    }
}

TEST_F(CameraPageTest, ButtonsAnswerOnceHoweverOftenTheirTabWasShown)
{
    open("cam16", Spanish);
    for (const int tab : {2, 1, 5, 2, 3, 1, 2})
        showTab(tab);
    EXPECT_EQ(app.text("txt_menu3_01"), "Pedidos");
    EXPECT_EQ(app.text("txt_datasheet"), "Hoja técnica");
    EXPECT_EQ(openedBy("bt_qr_mc_voni").size(), 1);
    EXPECT_EQ(openedBy("bt_certif_ex").size(), 1);

    showTab(5);
    EXPECT_EQ(app.text("txt_datasheet2"), "Hoja técnica soportes");
    EXPECT_FALSE(app.isShown("bt_qr_mc_voni"));
    open("cam16", Spanish);
    EXPECT_EQ(app.frame("voni_content_es_973"), 1);
}

TEST_F(CameraPageTest, APopupLeftOpenDoesNotBlockTheNextOne)
{
    open("cam2", UsEnglish);
    app.tap("bt_wdr");
    showTab(2);
    EXPECT_EQ(app.frame("clp_wdr"), 2);
    EXPECT_EQ(app.state().clip_lock, 1);

    showTab(4);
    showTab(1);
    EXPECT_EQ(app.state().clip_lock, 0);
    app.tap("bt_poe");
    EXPECT_EQ(app.frame("clip_3xpoe"), 2);

    app.openPage("cam17");
    app.tap("bt_h265");
    EXPECT_EQ(app.frame("clp_h265"), 2);
}

TEST_F(CameraPageTest, AccessoriesAreCaptionedInOrderWhereThePageHasFields)
{
    struct Case {
        const char* entry;
        Langue langue;
        QStringList captions;
    };
    const std::vector<Case> cases{
        {"cam30", UkEnglish, {"Wall Mount Adapter", "Pole Mount (Junction box required)"}},
        {"cam43", Dutch, {"Aansluitdoos", "Aansluitdoos", "Mastverbindingsstuk", "Hoekverbindingsstuk"}},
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
        for (int slot = 1; app.isShown(QString("text_accessories%1").arg(slot)); ++slot)
            captions << app.text(QString("text_accessories%1").arg(slot));
        EXPECT_EQ(captions, page.captions) << page.entry;
    }
}

TEST_F(CameraPageTest, APageDemonstratesJustWhatItsFactsClaim)
{
    const std::vector<std::pair<const char*, const char*>> buttonOfTrait{
        {"wdr", "bt_wdr"},   {"noise", "bt_3dnr"},   {"analytics", "bt_analytics"},
        {"ndaa", "bt_ndaa"}, {"allInOne", "bt_aio"}, {"peopleCounting", "bt_peoplec"}};
    for (const Entry& camera : entries()) {
        if (camera.kind() != Kind::Camera)
            continue;
        app.root().gotoAndStop(frame_map::product(camera, Block::English));
        const QString page = app.page().className();
        const CameraFacts facts = cameraFacts(app.state().content, camera);
        for (const auto& [trait, button] : buttonOfTrait)
            EXPECT_EQ(app.isShown(page + '/' + button), facts.has(trait)) << camera.key << ' ' << trait;
    }
}

} // namespace

} // namespace corvane
