/*
 * Opens the app's panels together and checks that they leave each other's controls, the brand and
 * a product's header uncovered. About and the calculator are the exception: they share a place,
 * and the one opened last shows and answers. The proof is either a hit test at the centre of each
 * control or an exact comparison of pictures taken before and after. A panel is known by the
 * button that opens it and the node that holds its controls, and the order of opening and closing
 * matters throughout.
 */
#include "testing.h"

#include "harness/audit.h"
#include "harness/screen.h"
#include "scene/tree.h"

namespace corvane {
namespace {

class OpenTogether : public AppTest {
protected:
    struct Panel {
        const char* opener;
        // The node that holds its controls.
        const char* path;
    };

    // The shown controls of a panel on which a tap would land elsewhere.
    QStringList coveredControls(const Panel& panel) const
    {
        QStringList covered;
        forEachNode(app.node(panel.path), [&](const Node& node) {
            // Only the centre is tried, so a control that is overlapped just at its edge is not
            // listed.
            if (node.isTarget() && node.isShown() && app.stage().nodeAt(node.stageBox().center()) != &node)
                covered << pathOf(node);
        });
        return covered;
    }

    // Settles after the tap, so that no hit test or picture catches the panel on its way.
    void open(const Panel& panel)
    {
        app.tap(panel.opener);
        app.settle();
    }

    // At a scale of 1 a pixel is one unit of the stage, so the area can be given in stage
    // coordinates.
    QImage shot(const QRect& area) const { return Screen::shot(app.stage(), 1).copy(area); }

    static constexpr Panel calculator{"btn_fov_on", "clp_fov"};
    static constexpr Panel skuList{"btn_skus_on", "clip_skus"};
    static constexpr Panel flags{"bt_flag_open", "clp_langue"};
    static constexpr Panel onvif{"button_2", "clp_onvif"};
    static constexpr Panel filterBar{"btn_recorder", "clp_ico_select_rec"};
    static constexpr Panel about{"btn_about", "clip_about_en_250"};
};

TEST_F(OpenTogether, PanelsCoverNoneOfEachOthersControls)
{
    // About and the calculator share a place: the last opened is in front.
    const auto shareAPlace = [](const Panel& one, const Panel& other) {
        // Compared as sets, so the pair is found in either order.
        return QSet<QString>{one.opener, other.opener} == QSet<QString>{about.opener, calculator.opener};
    };
    for (const bool overPage : {false, true}) {
        const std::vector panels = overPage ? std::vector{calculator, skuList, filterBar, onvif}
                                            : std::vector{calculator, skuList, filterBar, flags, about};
        for (const Panel& first : panels) {
            for (const Panel& second : panels) {
                // Both loops run over one vector, so equal addresses mean the same panel. Each
                // pair is tried in both orders, since what opens last may lie in front: the
                // intro's five panels give 20 ordered pairs, less the 2 of about and the
                // calculator.
                if (&first == &second || shareAPlace(first, second))
                    continue;
                // Without a fresh start, panels left open by the pair before could cover the
                // controls of this one.
                app.restart();
                app.tick();
                if (overPage)
                    app.tap("btn_6e");
                open(first);
                open(second);
                EXPECT_THAT(coveredControls(first) + coveredControls(second), IsEmpty());
            }
        }
    }
}

TEST_F(OpenTogether, OverTheIntroTheCalculatorFillsThePaneAndOverAPageItLeavesTheHead)
{
    const auto calculatorBox = [this] { return app.node("clp_fov/clp_cache_4bt").stageBox(); };
    open(calculator);
    EXPECT_EQ(calculatorBox(), QRectF(492, 68, 772, 612));
    app.tap("btn_1e");
    // The calculator stays open while the page comes up. Its bottom remains at 680 and its top
    // moves from 68 to 156, which leaves 88 to the page's head.
    EXPECT_EQ(calculatorBox(), QRectF(492, 156, 772, 524));
    EXPECT_THAT(coveredControls(calculator), IsEmpty());
    app.goHome();
    EXPECT_EQ(calculatorBox(), QRectF(492, 68, 772, 612));
}

TEST_F(OpenTogether, OfAboutAndTheCalculatorOnlyTheLastOpenedShowsAndAnswers)
{
    // The pane within its rounded corners.
    constexpr QRect pane{504, 80, 748, 588};
    // The close button last, as it closes the page.
    const std::vector<const char*> aboutControls{"btn_corvane_en", "btn_web_en",       "btn_terms_en",
                                                 "btn_privacy_en", "btn_about_close3", "btn_about_close"};
    const std::vector<const char*> calculatorControls{"btn_fov_close", "radio_units_f", "radio_ppm1",
                                                      "radio_size5", "slider_d"};
    open(calculator);
    const QImage calculatorAlone = shot(pane);
    app.tap("btn_fov_off");
    open(about);
    const QImage aboutAlone = shot(pane);

    open(calculator);
    EXPECT_TRUE(shot(pane) == calculatorAlone);
    // About is still open behind, but a tap on its controls must be refused and not reach it
    // through the calculator.
    for (const char* control : aboutControls)
        EXPECT_THROW(app.tap(control), Refusal) << control;

    // The calculator is in front, so its toggle closes it, and then about's toggle does the same.
    // The other way round, the first tap would only bring about forward.
    app.tap("btn_fov_off");
    app.tap("btn_about_close2");
    open(calculator);
    open(about);
    EXPECT_TRUE(shot(pane) == aboutAlone);
    for (const char* control : calculatorControls)
        EXPECT_THROW(app.tap(control), Refusal) << control;
    for (const char* control :
         {"btn_corvane_en", "btn_web_en", "btn_terms_en", "btn_privacy_en", "btn_about_close"})
        EXPECT_NO_THROW(app.tap(control)) << control;
    // Refused a moment ago while about covered it. Closing about has uncovered the calculator, so
    // it answers again.
    EXPECT_NO_THROW(app.tap("btn_fov_close"));
}

TEST_F(OpenTogether, TheLitToggleOfACoveredPanelBringsItForwardAndInFrontClosesIt)
{
    constexpr QRect pane{504, 80, 748, 588};
    struct Case {
        Panel behind;
        Panel front;
        bool offersUpdate;
        // The pressed toggle of the panel behind, and the frame that the panel goes to once it is in front.
        const char* toggle;
        int frameOnClosing;
    };
    // About goes to frame 10 on closing when an update is offered. In the other three cases the
    // closed panel goes to frame 1.
    for (const auto& [behind, front, offersUpdate, toggle, frameOnClosing] :
         {Case{about, calculator, false, "btn_about_close2", 1},
          Case{about, calculator, true, "btn_about_close2", 10},
          Case{calculator, about, false, "btn_fov_off", 1},
          Case{calculator, about, true, "btn_fov_off", 1}}) {
        SCOPED_TRACE(std::string(toggle) + (offersUpdate ? " over the update page" : ""));
        // Set before the restart, so that the app starts on this system. Both systems get the same
        // reply below, and only the name decides whether an update is offered.
        app.system.systemName = offersUpdate ? "Windows 11" : "Linux";
        app.restart();
        app.tick();
        app.reply(
            "<release><ver_current>12</ver_current><ver_new_en>A new calculator.</ver_new_en></release>");
        open(behind);
        const QImage behindAlone = shot(pane);
        const int behindFrame = app.frame(behind.path);
        open(front);
        const QImage frontAlone = shot(pane);
        const int frontFrame = app.frame(front.path);
        // If the two looked alike, the pictures could not tell which one is in front.
        ASSERT_FALSE(frontAlone == behindAlone);

        app.tap(toggle);
        app.settle();
        EXPECT_TRUE(shot(pane) == behindAlone);
        // Both frames stay as they were: the first tap changes only which panel is in front.
        EXPECT_EQ(app.frame(behind.path), behindFrame);
        EXPECT_EQ(app.frame(front.path), frontFrame);
        EXPECT_THAT(coveredControls(behind), IsEmpty());

        // The same button again, now with its panel in front, closes it.
        app.tap(toggle);
        app.settle();
        EXPECT_EQ(app.frame(behind.path), frameOnClosing);
        EXPECT_EQ(app.frame(front.path), frontFrame);
        // The picture of the front panel was taken with the other open behind it, and it must look
        // the same now that the other is closed. Where the closed panel goes to frame 10, the
        // picture is not compared.
        if (frameOnClosing == 1) {
            EXPECT_TRUE(shot(pane) == frontAlone);
        }
    }
}

TEST_F(OpenTogether, NothingChangesTheBrandOrCoversAProductsPictureAndName)
{
    constexpr QRect brand{0, 0, 176, 56};
    constexpr QRect pictureAndName{500, 76, 532, 76};
    // Taken before the language is chosen and the page opened, so these are held to the same
    // picture of the brand too.
    const QImage brandAtStart = shot(brand);
    app.chooseLanguage(Langue::UkEnglish);
    app.tap("btn_6e");
    const QImage header = shot(pictureAndName);
    for (const Panel& panel : {onvif, Panel{"bt_wdr", "clp_wdr"}, calculator, skuList}) {
        // Nothing is closed between the rounds, so each panel is judged together with those opened
        // before it.
        open(panel);
        EXPECT_TRUE(shot(brand) == brandAtStart) << panel.opener;
        EXPECT_TRUE(shot(pictureAndName) == header) << panel.opener;
    }
}

TEST_F(OpenTogether, TheMakersLogoComesAndGoesUnseen)
{
    for (const char* tile : {"", "btn_6e"}) {
        if (*tile)
            app.tap(tile);
        Node& logo = app.node("logo_cvn");
        const QImage before = Screen::shot(app.stage(), 1);
        // Flips whatever state the logo is in, and the whole stage must look the same to the
        // pixel. The logo may therefore add nothing to the picture that is not already there.
        logo.setVisible(!logo.isVisible());
        EXPECT_TRUE(Screen::shot(app.stage(), 1) == before) << tile;
    }
}

} // namespace
} // namespace corvane
