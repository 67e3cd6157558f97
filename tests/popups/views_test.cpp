/*
 * Checks the pictures of products: the spins turned by a slider knob, and the drawings on the
 * fourth tab with their sizes and names. The fixture finds pictures by the folder at the start of
 * their source and reads the page's texts with plain spaces. The tests then move a knob, change
 * tabs or tap page buttons, and compare frames, sources and boxes.
 */
#include "popups/popup_test.h"

#include "scene/picture.h"
#include "scene/text.h"
#include "scene/tree.h"

namespace corvane {
namespace {

class Views : public PopupTest {
protected:
    // Returns the pictures in the order of the walk through the page, hidden ones included. Tests
    // use the first entry or compare neighbours, so this order matters.
    std::vector<const Picture*> picturesIn(const QString& folder) const
    {
        std::vector<const Picture*> found;
        forEachNode(app.page(), [&](const Node& node) {
            const auto* picture = dynamic_cast<const Picture*>(&node);
            if (picture && picture->source().startsWith(folder))
                found.push_back(picture);
        });
        return found;
    }

    QStringList pageTexts() const
    {
        // No-break spaces become plain ones, so that expected texts such as "112 mm" can be typed
        // normally.
        return app.texts(app.page().className()).replaceInStrings("\u00a0", " ");
    }
};

TEST_F(Views, EverySpinFollowsItsKnobThroughOneWholeTurn)
{
    const struct {
        QString entry, className, knob;
        // The distance the knob travels for one picture.
        double k;
    } cases[] = {
        {"cam1", "tov727sfm_285", "sld_tmj9kuk", 5.3},
        {"cam2", "clp360_qqi_321", "sld_qqi", 4.5},
        {"cam3", "clp360_z6c_326", "sld_z6c", 4.7},
        {"cam7", "clp360_tnv_368", "sld_tnv", 4.5},
        {"cam18", "clp360_v4v2ba6_451", "sld_k2i", 4.5},
        {"cam8", "clp360_zaz_382", "sld_zaz", 4.5},
        {"cam9", "clp360_koq5_387", "sld_koq5", 4.5},
        {"cam40", "clp360_vto9pum6_545", "sld_tmj9kuk", 4},
        {"cam24", "clp360_tc454mr5_483", "sld_tmj9kuk", 4.5},
        {"cam39", "copiequc53ki0_542", "sld_zara", 4.8},
        {"rec11", "kere1292_612", "sld_tmj9kuk", 5.5},
    };
    for (const auto& [key, view, field, k] : cases) {
        SCOPED_TRACE(view);
        openPage(key);
        const QString knob = view + '/' + field + "/sliderKnob";
        app.tick(5);
        // Time alone must not turn the spin; only the knob does.
        EXPECT_EQ(app.frame(view), 1);

        // Always just short of the next picture: the fraction is dropped, never rounded.
        app.drag(knob, 0.9 * k);
        // The knob stands at 0.9 k before the loop, so each step ends at frame + 0.9 pictures.
        // With k = 4.5 the first stop is 8.55, or 1.9 pictures, and must show 1; rounding would
        // show 2. The last is 166.05, or 36.9 pictures, and must show 36.
        for (int frame = 1; frame <= 36; ++frame) {
            app.drag(knob, k);
            app.tick();
            ASSERT_EQ(app.frame(view), frame);
            EXPECT_EQ(picturesIn("spins/").at(0)->source(),
                      QString("spins/%1/%2").arg(key).arg(frame, 2, 10, QChar('0')));
            EXPECT_THAT(app.audit(), IsEmpty());
        }
        // With k = 4.5 the knob must end below 166.5, where a picture 37 would begin.
        EXPECT_LT(app.node(knob).x(), 37 * k);
        EXPECT_TRUE(app.node(view).stageBox().contains(app.node(knob).stageBox()));
    }
}

TEST_F(Views, ASpinStartsAfreshWithItsTab)
{
    openPage("cam2", Langue::Dutch);
    app.drag("sliderKnob", 100);
    app.tick();
    // 100 / 4.5 is 22.2, and the fraction is dropped.
    EXPECT_EQ(app.frame("clp360_qqi_321"), 22);

    showTab(3);
    showTab(1);
    app.tick();
    EXPECT_EQ(app.frame("clp360_qqi_321"), 1);
}

TEST_F(Views, DrawingsGiveTheirSizesInThePagesLanguage)
{
    // Spanish writes the inches with a comma: 112 / 25.4 is 4.41, shown as 4,4, and 319 / 25.4 is
    // 12.56, shown as 12,6.
    openPage("cam2", Langue::Spanish);
    showTab(4);
    EXPECT_THAT(pageTexts(), testing::IsSupersetOf<QString>({"Vista frontal", "112 mm", "4,4 pulg.",
                                                             "Vista lateral", "319 mm", "12,6 pulg."}));
}

TEST_F(Views, TheNamesBesideAStackOfViewsTakeOneLineEachAtOneSize)
{
    // The column takes the widest name.
    const struct {
        Langue langue;
        QStringList names;
        // The width shared by all three names of the language, including the shorter ones.
        double width;
    } cases[]{
        {Langue::Italian, {"Vista frontale", "Vista posteriore", "Vista laterale"}, 116},
        {Langue::Dutch, {"Vooraanzicht", "Achteraanzicht", "Zijaanzicht"}, 111},
        {Langue::UkEnglish, {"Front view", "Rear view", "Side view"}, 100},
    };
    for (const auto& each : cases) {
        openPage("rec10", each.langue);
        showTab(4);
        std::vector<const Text*> names;
        forEachNode(app.page(), [&](const Node& node) {
            if (const auto* text = dynamic_cast<const Text*>(&node);
                text && each.names.contains(text->text()))
                names.push_back(text);
        });
        // The names are found by their exact text, so a missing or repeated name stops the test
        // here.
        ASSERT_EQ(names.size(), 3) << each.names.first();
        for (const Text* name : names) {
            EXPECT_EQ(name->lines(), QStringList{name->text()});
            EXPECT_EQ(name->drawnSize(), 15) << name->text();
            EXPECT_EQ(name->stageBox().width(), each.width) << name->text();
        }
    }
}

TEST_F(Views, TheViewsOfASheetShareOneScaleAndStayApart)
{
    for (const Entry& each : entries()) {
        // The software and the appliances have no drawings on their fourth tab.
        if (each.withdrawn || each.key == "rec4" || each.family == Family::Vigilon)
            continue;
        SCOPED_TRACE(each.key);
        app.openPage(each.key);
        // Goes straight to the frame of the fourth tab instead of tapping its button.
        app.page().gotoAndStop(4);
        const auto views = picturesIn("drawings/");
        // Must stop on an empty list, since the first view is the measure for the others.
        ASSERT_THAT(views, Not(IsEmpty()));
        for (std::size_t index = 0; index < views.size(); ++index) {
            const QRectF box = views[index]->stageBox();
            // Every view must be as high on the stage as the first one's own height, so a view
            // scaled on its own fails.
            EXPECT_EQ(box.height(), views[0]->height());
            EXPECT_TRUE(views[index]->parent()->stageBox().contains(box));
            EXPECT_FALSE(index > 0 && box.intersects(views[index - 1]->stageBox()));
        }
    }
}

TEST_F(Views, RuggedDomesPageThroughTheirDrawings)
{
    const struct {
        QString entry, className;
        QStringList views;
    } cases[] = {{"cam3", "clp_drw_z6c_337", {"front", "side", "base"}},
                 {"cam4", "clp_drw_z6c_337", {"front", "side", "base"}},
                 {"cam21", "clp_drw_qo866_472", {"front", "rear", "side", "top", "base"}}};
    for (const auto& [key, className, views] : cases) {
        openPage(key, Langue::Italian);
        showTab(4);
        // Runs from the last page to the first, for cam3 3, 2, 1. The names count from 0, so page
        // 3 of cam3 must show "drawings/cam3-base". cam3 and cam4 share a class, yet each must
        // show its own drawings.
        for (auto page = views.size(); page >= 1; --page) {
            app.tap(QString("%1/bt_drt7q_%2").arg(className).arg(page));
            app.tick();
            EXPECT_EQ(app.frame(className), page);
            EXPECT_EQ(picturesIn("drawings/").at(0)->source(), "drawings/" + key + '-' + views[page - 1]);
        }
    }
}

} // namespace
} // namespace corvane
