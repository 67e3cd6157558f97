/*
 * Walks through the accessories tab of the camera pages and checks the part shown for each button,
 * its caption, its glow and the viewer it opens. The fixture finds things by their place: the
 * large picture is looked up first, and its parent then serves as the area in which headings and
 * buttons are sought. Tests call open() before these helpers, which read whatever the page shows
 * at that moment. Expected results are mostly written as space-separated lists, one word for each
 * button in tapping order.
 */
#include "popups/popup_test.h"

#include "scene/picture.h"
#include "scene/text.h"
#include "scene/tree.h"
#include "shell/frame_map.h"

namespace corvane {
namespace {

constexpr std::array languages{Langue::UkEnglish, Langue::French, Langue::Dutch, Langue::Italian,
                               Langue::Spanish};

class Accessories : public PopupTest {
protected:
    // Leaves the page on its fifth tab, the accessories. A withdrawn camera is reached by its
    // frame in the English block, whichever language is chosen.
    void open(const QString& camera)
    {
        // No tile leads to the withdrawn camera.
        if (entry(camera).withdrawn)
            app.root().gotoAndStop(frame_map::product(entry(camera), Block::English));
        else
            app.openPage(camera);
        showTab(5);
        app.tick();
    }

    // The large picture comes before the thumbnails.
    const Picture& largePicture() const
    {
        const auto isPart = [](const Node& node) {
            const auto* picture = dynamic_cast<const Picture*>(&node);
            return picture && picture->source().startsWith("accessories/");
        };
        // The cast needs no check, since isPart lets only Pictures through.
        return static_cast<const Picture&>(*collect<Node>(app.page(), isPart).at(0));
    }

    // The source without its folder: "accessories/bb1" gives "bb1".
    QString partShown() const { return largePicture().source().section('/', 1); }

    // The chosen part's name, in bold over its words.
    const Text& heading() const
    {
        // Only siblings of the large picture are searched, and bold texts that are empty are
        // passed over, so the first one with words wins.
        for (const auto& child : largePicture().parent()->children()) {
            const auto* text = dynamic_cast<const Text*>(child.get());
            if (text && text->style().weight == QFont::Bold && !text->text().isEmpty())
                return *text;
        }
        throw std::runtime_error("no heading");
    }

    // The tappable nodes beside the large picture: with viewers true those whose names start with
    // "bt_m360", otherwise all the others, which choose a part.
    std::vector<Node*> buttons(bool viewers) const
    {
        std::vector<Node*> found = app.targets(*largePicture().parent());
        std::erase_if(found, [=](const Node* node) { return node->name().startsWith("bt_m360") != viewers; });
        return found;
    }

    // "a:pvx-bb2" for the viewer button that is shown and the page that it opens, or a dash.
    QString tapViewer()
    {
        QStringList outcomes;
        for (const Node* button : buttons(true)) {
            app.tap(*button);
            for (QString address : app.takeOpened()) {
                // Reduces the address to the folder of the viewer, and the button's name to what
                // follows "bt_m360". A handler that ran twice would give "a:pvx-bb2+a:pvx-bb2",
                // which matches no expected word.
                address.remove(document("/images/360/")).remove("/index.html");
                outcomes << button->name().mid(7) + ':' + address;
            }
        }
        return outcomes.isEmpty() ? "-" : outcomes.join('+');
    }
};

TEST_F(Accessories, EachTabShowsItsFrameAndOpensItsViewerOnce)
{
    // In tab, %1 is the number of the button, so "bt_mount%1b21" gives "bt_mount1b21",
    // "bt_mount2b21" and so on. The words in viewers follow the same order: for cam47 the seventh
    // of nine is a dash, as that part opens no viewer.
    const struct {
        QString camera, className, tab, viewers;
        Langue langue = Langue::UkEnglish;
    } cases[] = {
        // clang-format off
        {"cam47", "clip_bb2_bb4_wk_rs_ic_pk_cb_pm_cm_339", "bt_mount%1b21",
         "a:pvx-bb2 b:pvx-bb4 c:pvx-wk d:pvx-rs e:pvx-ic f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam13", "clip_bb2_quz0_tgrk_wk_pm_cm_406", "bt_mount%1b21",
         "a:pvx-bb2 b:quz0-bb c:tgrk d:pvx-wk e:pvx-rs f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam48", "clip_bb1_bb2_bb4_pk_cb_pm_cm_566", "bt_mount%1b21",
         "a:pvx-bb1 c:pvx-bb2 d:pvx-bb4 f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam23", "clip_bb1_bb3_wk_pk_cb_pm_cm_402", "bt_mount%1b21",
         "a:pvx-bb1 c:pvx-wk d:pvx-bb3 f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam22", "clip_bb2_wk_rs_pk_cb_pm_cm_477", "bt_mount%1b21",
         "a:pvx-bb2 c:pvx-wk d:pvx-rs f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam8", "clip_bb1_wk_pk_cb_pm_cm_383", "bt_mount%1b21",
         "a:pvx-bb1 c:pvx-wk f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam20", "clip_bb2_wk2_pk_pm_cm_462", "bt_mount%1b21",
         "a:pvx-bb2 c:pvx-wk f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam6", "clip_bb3_wk_pk_cb_pm_cm_362", "bt_mount%1b21",
         "c:pvx-wk d:pvx-bb3 f:pvx-pk - g:pvx-pm2 h:tc73d8-cm"},
        {"cam43", "clip_bb2_bb4_pm2_cm_554", "bt_mount%1", "a:pvx-bb2 a:pvx-bb4 a:pvx-pm2 a:tc73d8-cm"},
        {"cam33", "clip_vok1se_tgrk_pm_cm_395", "bt_mount%1d", "a:quz0-bb b:tgrk c:pvx-pm2 d:tc73d8-cm"},
        {"cam31", "clip_tgrk_wk_pm2_cm_517", "bt_mount%1b21", "c:tgrk d:pvx-wk g:pvx-pm2 h:tc73d8-cm"},
        {"cam14", "clip_zom_pk_pm_cm_413", "bt_mount%1b_fr", "a:zom-wk b:zom-pk - -"},
        {"cam3", "clip_pm_cm_pk2_wk2_328", "bt_mount%1f", "- - - -"},
        {"cam25", "clip_bb1_pm_cm_487", "bt_mount%1d", "a:pvx-bb1 c:pvx-pm2 d:tc73d8-cm"},
        {"cam28", "clip_cma_pma_jb_506", "bt_mount%1pano", "- - -"},
        {"cam30", "clip_wk2_pm2_514", "bt_mount%1b22", "a:pvx-wk2 b:pvx-pm2"},
        {"cam8", "clip_wk_bb_jb_pm_cm_656", "bt_mount%1g", "- - - - -", Langue::French},
        {"cam25", "clip_bb1_pm2_wk2_683", "bt_mount%1e", "- - -", Langue::French},
        {"cam9", "clip_bb_pm2_cm_388", "bt_mount%1d", "a:quz0-bb c:pvx-pm2 d:tc73d8-cm", Langue::Spanish},
        // clang-format on
    };
    for (const auto& [camera, className, tab, viewers, langue] : cases) {
        SCOPED_TRACE(className);
        // The withdrawn camera's page has no way home.
        app.restart();
        app.tick();
        app.chooseLanguage(langue);
        open(camera);
        // The second round finds any handler that was added twice or left behind.
        for (int round = 1; round <= 2; ++round) {
            QStringList opened;
            // Button n must lead to frame n, counting from 1. The number of buttons is read from
            // the page, so a missing or extra one makes the joined list differ from viewers.
            for (int frame = 1; frame <= std::ssize(buttons(false)); ++frame) {
                app.tap(className + '/' + tab.arg(frame));
                app.tick();
                EXPECT_EQ(app.frame(className), frame);
                opened << tapViewer();
            }
            EXPECT_EQ(opened.join(' '), viewers);
        }
        // Leaving the accessories and coming back must start again at the first part, not at the
        // last one tapped.
        showTab(1);
        showTab(5);
        EXPECT_EQ(app.frame(className), 1);
    }
}

TEST_F(Accessories, ThePagesCaptionsNameThePicturesOfTheirTabs)
{
    const QHash<QString, QStringList> pictures{
        {"Junction Box", {"bb1", "bb2", "bb3", "bb4", "quz0", "tgrk"}},
        {"Wall Mount Adapter", {"wk", "wk2"}},
        {"Rain Shield Bracket", {"rs"}},
        {"In-Ceiling Bracket", {"ic"}},
        {"Pendant Mount Cap", {"pk"}},
        {"Ceiling Mount Bracket for PVX-\u2060PK", {"cb"}},
        {"Pole Mount (Junction box required)", {"pm"}},
        {"Corner Mount (Junction box required)", {"cm"}},
    };
    for (const int camera : {4,  6,  8,  9,  10, 11, 12, 13, 20, 21, 22, 23, 24, 25, 30,
                             31, 33, 34, 35, 36, 37, 39, 42, 43, 44, 45, 46, 47, 48}) {
        SCOPED_TRACE(camera);
        open(QString("cam%1").arg(camera));
        // The buttons must come in the order of their captions: the first goes with
        // text_accessories1, the second with text_accessories2.
        for (int number = 0; const Node* tab : buttons(false)) {
            const QString field = QString("text_accessories%1").arg(++number);
            app.tap(*tab);
            EXPECT_THAT(pictures[app.text(field)], Contains(partShown()));
            // The caption must also lie wholly within its own tab, or it would name a neighbour.
            EXPECT_TRUE(tab->stageBox().contains(app.node(field).stageBox()));
        }
    }
}

TEST_F(Accessories, OnlyTheThumbnailOfThePartShownGlows)
{
    // The two lists pair up by position: on cam17, tapping bt_vtcolq0, the second button, must
    // light konktq, the second thumbnail. The cam18 row returns to its first button, to see the
    // glow move back.
    const struct {
        QString camera, className, buttons, thumbnails;
    } cases[] = {
        {"cam16", "clip_mount_4_436", "zural1 krudiw2 qswefe9 vurzim9 qvnjwbj9 qipci4",
         "kavma konktq vifomn qjacab vjomukw kacgo"},
        {"cam17", "clip_mount_5_446", "qiris9 vtcolq0 tqocmf6 qlajub6 tarjp8",
         "kavma konktq vifomn ttuwet zfigb"},
        {"cam26", "clip_mount_5_2_490", "mount26_1 mount26_2 mount26_7", "mount26_1 mount26_2 mount26_7"},
        {"cam18", "clip_mount_k0k6_452", "qnim QKGOT5 qnim", "qnim QKGOT5 qnim"},
    };
    for (const auto& each : cases) {
        open(each.camera);
        // Joins the names of all glowing nodes, less their first four characters. If two glowed at
        // once, the "+" between them would spoil the match.
        const auto glowing = [&] {
            QStringList names;
            forEachNode(app.node(each.className), [&](const Node& node) {
                if (node.glow().alpha > 0)
                    names << node.name().mid(4);
            });
            return names.join('+');
        };
        // The first thumbnail must glow before anything is tapped.
        EXPECT_EQ(glowing(), each.thumbnails.section(' ', 0, 0));
        QStringList seen;
        for (const QString& button : each.buttons.split(' ')) {
            app.tap("bt_" + button);
            seen << glowing();
        }
        EXPECT_EQ(seen.join(' '), each.thumbnails);
    }
}

TEST_F(Accessories, LabelCataloguesRestOnTheirFirstPartAndGoToEachLabel)
{
    // Names and labels pair up by index, so bt_kiper3 leads to label "wm1". A catalogue with fewer
    // parts uses the front of both lists: the 8 of cam27 end at "cm3".
    const QStringList names{"znkcba", "kiper3", "qkgot5",  "taljd", "tacqb0", "tvukvc",
                            "qacav8", "zovcn9", "qudipmu", "zrckk", "tlubzoc"};
    const QStringList labels{"cma", "wm1", "cm1", "jb", "wm2", "pma", "cm2", "cm3", "npta", "gm", "inpl"};
    const struct {
        QString camera, className;
        int parts;
        Langue langue = Langue::UkEnglish;
        QString suffix;
    } cases[] = {{"cam15", "clip_mount_zpo9_429", 11},
                 {"cam19", "clip_mount_kte9_457", 9},
                 {"cam27", "clip_mount_kr9v_502", 8},
                 {"cam15", "clip_mount_zpo9_fr_669", 11, Langue::French, "_fr"}};
    for (const auto& [camera, className, parts, langue, suffix] : cases) {
        SCOPED_TRACE(className);
        app.chooseLanguage(langue);
        open(camera);
        app.settle();
        // Read only after the page has settled, as the clip comes to rest on its second frame.
        EXPECT_EQ(app.frame(className), 2);
        EXPECT_EQ(std::ssize(buttons(false)), parts);
        // Goes backwards because the catalogue rests on its first part: the first tap then has to
        // move it, and the tap on part 0 comes last, when another part is showing.
        for (int part = parts - 1; part >= 0; --part) {
            app.tap("bt_" + names[part] + suffix);
            app.tick(2);
            // Label and picture are checked apart, since the clip could reach the right label and
            // still show another part.
            EXPECT_EQ(dynamic_cast<Clip&>(app.node(className)).currentLabel(), labels[part]);
            EXPECT_EQ(partShown(), labels[part]);
        }
    }
}

TEST_F(Accessories, BoxCamerasShowTheirLenses)
{
    open("cam7");
    app.tap("clip_lens_371/bt_lens5");
    EXPECT_EQ(app.frame("clip_lens_371"), 5);
    // The dash and the no-break space before "mm" belong to the expected text; a plain hyphen or
    // space would not match.
    EXPECT_THAT(app.texts("clip_lens_371"), Contains("Long telephoto lens, 12–120\u00a0mm"));

    open("cam32");
    app.tap("clip_lens2_520/bt_brack");
    EXPECT_EQ(app.frame("clip_lens2_520"), 3);
    EXPECT_EQ(partShown(), "brack");
}

// Where one label or heading of a list would shrink to fit, the others are set at its size, unless it can
// break.
TEST_F(Accessories, TheLabelsOfAListAndTheHeadingsOfItsChoicesKeepOneSize)
{
    // Each list holds one drawn size for each button. On cam4 in Dutch, nine headings all stand at
    // 17, where those of cam11 stand at 20.
    const struct {
        QString camera;
        Langue langue;
        QString labels, headings;
    } cases[] = {
        {"cam11", Langue::Dutch, "14 14 14", "20 20 20"},
        {"cam24", Langue::Dutch, "14 14 14", "20 20 20"},
        {"cam4", Langue::Dutch, "14 14 14 14 14 14 14 14 14", "17 17 17 17 17 17 17 17 17"},
        {"cam21", Langue::Dutch, "14 14 14 14 14 14 14 14 14", "17 17 17 17 17 17 17 17 17"},
    };
    for (const auto& [camera, langue, labels, headings] : cases) {
        SCOPED_TRACE(camera);
        app.chooseLanguage(langue);
        open(camera);
        QStringList labelSizes;
        QStringList headingSizes;
        for (int number = 0; const Node* tab : buttons(false)) {
            const auto& label =
                dynamic_cast<const Text&>(app.node(QString("text_accessories%1").arg(++number)));
            // The labels are all on the page together, but a heading can be measured only once its
            // button has been tapped.
            labelSizes << QString::number(label.drawnSize());
            app.tap(*tab);
            headingSizes << QString::number(heading().drawnSize());
        }
        EXPECT_EQ(labelSizes.join(' '), labels);
        EXPECT_EQ(headingSizes.join(' '), headings);
    }
}

TEST_F(Accessories, EveryTabOfEveryCameraIsLabelledAndSoundInEveryLanguage)
{
    for (const Langue langue : languages) {
        app.chooseLanguage(langue);
        for (const Entry& camera : entries()) {
            // Withdrawn cameras are left out, as are cam38 and cam41.
            if (camera.kind() != Kind::Camera || camera.withdrawn || camera.key == "cam38"
                || camera.key == "cam41")
                continue;
            SCOPED_TRACE(camera.key);
            open(camera.key);
            // Checked before any tap, so the page must open with a part already on show.
            EXPECT_NE(partShown(), "");
            std::set<int> headingSizes;
            for (const Node* tab : buttons(false)) {
                app.tap(*tab);
                EXPECT_THAT(app.audit(), IsEmpty());
                headingSizes.insert(heading().drawnSize());
                // Counts the texts with words that lie wholly inside the tab. Exactly one is
                // wanted: none means a missing or overflowing label, two a stray one.
                const auto labelsTab = [tab](const Node& node) {
                    const auto* text = dynamic_cast<const Text*>(&node);
                    return text && !text->text().isEmpty() && tab->stageBox().contains(text->stageBox());
                };
                EXPECT_EQ(collect<Node>(app.page(), labelsTab).size(), 1U) << tab->name();
            }
            // A set keeps each size once, so more than one entry means that the headings of this
            // camera differ in size.
            EXPECT_LE(headingSizes.size(), 1U);
        }
    }
}

} // namespace
} // namespace corvane
