/*
 * Goes through the app in five languages and runs the audit at each stop, where an empty list
 * means that nothing was found. Two tests survey the product pages of one kind, one points at and
 * taps what the intro offers, and one opens the part number list with its help. The language is
 * chosen before a test's body starts, and it also decides which entries and families are visited.
 */
#include "testing.h"

#include "harness/audit.h"
#include "harness/survey.h"
#include "shell/frame_map.h"

namespace corvane {
namespace {

class EveryScreen : public AppTest, public testing::WithParamInterface<Langue> {
protected:
    EveryScreen() { app.chooseLanguage(GetParam()); }

    void surveyPagesOf(Kind kind)
    {
        const Block block = blockOf(GetParam());
        for (const Entry& entry : entries()) {
            if (entry.kind() != kind || !entry.hasPagesIn(block))
                continue;
            // Not by its tile: nothing leads to the withdrawn entry's pages.
            app.root().gotoAndStop(frame_map::product(entry, block));
            const QRectF title = app.node("txt_title").stageBox();
            for (const char* overlay : {"clp_onvif", "clp_onvif_logos"}) {
                // An overlay may share the title's place as long as it is not shown.
                EXPECT_FALSE(app.isShown(overlay) && title.intersects(app.node(overlay).stageBox()))
                    << entry.key << "'s title runs into " << overlay;
            }
            int views = 0;
            surveyPage(app, [&] {
                ++views;
                EXPECT_THAT(app.audit(), IsEmpty()) << entry.key << ", tab " << app.page().currentFrame();
                for (const Node* target : app.targets(app.page()))
                    EXPECT_TRUE(target->listensTo(Event::Tap) || target->listensTo(Event::Press))
                        << pathOf(*target) << " is dead";
            });
            // The checks above sit in a callback, so a survey that visited no view would pass
            // without this count.
            EXPECT_GE(views, 4) << entry.key;
        }
    }
};

TEST_P(EveryScreen, OfTheCameraPagesIsSound)
{
    surveyPagesOf(Kind::Camera);
}

TEST_P(EveryScreen, OfTheRecorderPagesIsSound)
{
    surveyPagesOf(Kind::Recorder);
}

TEST_P(EveryScreen, OfTheIntroIsSound)
{
    const auto pointAtEachTarget = [&] {
        for (const Node* target : app.targets(app.node("clip_selection"))) {
            // Pointing at a target can bring up text, such as part numbers, which the audit has to
            // see.
            app.stage().pointerMove(target->stageBox().center());
            EXPECT_THAT(app.audit(), IsEmpty()) << target->name();
        }
    };
    std::vector<Family> shown;
    for (const FamilyInfo& family : families()) {
        // This family is offered in the English block only.
        if (family.family == Family::Vigilon && app.state().block() != Block::English)
            continue;
        // Kept so that the round with the open tray visits the same families.
        shown.push_back(family.family);
        app.showFamily(family.family);
        pointAtEachTarget();
        for (const Node* icon : app.targets(
                 app.node(family.kind == Kind::Camera ? "clp_ico_select_cam" : "clp_ico_select_rec"))) {
            app.tap(*icon);
            app.tick(15);
            EXPECT_THAT(app.audit(), IsEmpty()) << icon->name();
        }
    }
    app.tap("bt_flag_open");
    app.settle();
    EXPECT_THAT(app.audit(), IsEmpty());
    // Beside the open tray, the part numbers have less room.
    for (const Family family : shown) {
        app.showFamily(family);
        pointAtEachTarget();
    }
}

TEST_P(EveryScreen, HasRoomForTheSkuListsHelp)
{
    app.tap("bt_ptz");
    app.tap("btn_skus_on");
    app.settle();
    app.hover("bt_ok");
    // An empty help text would fit in any room, so the audit proves something only if there is
    // one.
    ASSERT_NE(app.text("txt_cameras"), "");
    EXPECT_THAT(app.audit(), IsEmpty());
}

// The block's language code ends the name of each test, and these names must differ, so no two
// languages listed here may share a block.
INSTANTIATE_TEST_SUITE_P(Languages, EveryScreen,
                         testing::Values(Langue::UkEnglish, Langue::French, Langue::Dutch, Langue::Italian,
                                         Langue::Spanish),
                         [](const auto& info) { return languageCode(blockOf(info.param)).toStdString(); });

} // namespace
} // namespace corvane
