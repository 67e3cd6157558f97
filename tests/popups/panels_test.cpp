/*
 * Checks the panels that are not demonstrations: the comparison tables of the third tab and the
 * foldable ONVIF note. It watches how each leaves the lock and the overlays, and how the note
 * behaves when a popup opens over it.
 */
#include "popups/popup_test.h"

namespace corvane {
namespace {

using enum Langue;
using Panels = PopupTest;

TEST_F(Panels, EachComparisonTouchesOnlyTheStateOfItsForm)
{
    // The last two fields hold while the table is open. A form may take the lock, as in Spanish on
    // cam3, or leave the overlays shown, as in Dutch on cam7, or do neither. No row does both.
    const std::vector<std::tuple<QString, Langue, QString, int, bool>> cases{
        {"cam3", UsEnglish, "clip_t7q_comp_327", 0, false},
        {"cam3", Italian, "clip_t7q_comp_327", 0, false},
        {"cam3", Spanish, "clip_t7q_comp_es_953", 1, false},
        {"cam5", UkEnglish, "clip_q9q_comp_353", 0, false},
        {"cam5", French, "clip_q9q_comp_fr_648", 1, false},
        {"cam5", Spanish, "clip_q9q_comp_es_957", 0, true},
        {"cam7", UsEnglish, "clip_qcq_comp_370", 0, false},
        {"cam7", Spanish, "clip_qcq_comp_es_962", 1, false},
        {"cam7", Dutch, "clip_qcq_comp_nl_765", 0, true},
    };
    for (const auto& [camera, langue, className, lockWhileOpen, overlaysWhileOpen] : cases) {
        SCOPED_TRACE(className);
        openPage(camera, langue);
        showTab(3);
        app.tap(className + "/bt_comp");
        EXPECT_THAT(app.texts(className), Contains("1920\u00a0×\u00a01080"));
        EXPECT_EQ(lock(), lockWhileOpen);
        EXPECT_EQ(overlaysShown(), overlaysWhileOpen);

        app.tap("bt_comp_close");
        EXPECT_EQ(app.frame(className), 1);
        // Closing must lead every form to the same state, whatever it changed on opening.
        EXPECT_EQ(lock(), 0);
        EXPECT_TRUE(overlaysShown());
    }
}

TEST_F(Panels, TheOnvifNoteStaysUnfoldedBehindAPopup)
{
    for (const Langue langue : {UsEnglish, French, Dutch, Italian, Spanish}) {
        openPage("cam2", langue);
        app.tap("clip_onvif_all_312/button_2");
        EXPECT_EQ(lock(), 0);
        EXPECT_THAT(app.audit(), IsEmpty());

        app.tap("bt_wdr");
        EXPECT_FALSE(overlaysShown());
        app.tap("bt_wdr_close");
        // button_3 folds the note, so the tap shows that it was still unfolded after the popup
        // closed.
        app.tap("clp_onvif/button_3");
        EXPECT_EQ(app.frame("clp_onvif"), 1);
    }
}

TEST_F(Panels, NoOnvifClaimStandsOnATorvexRecorder)
{
    openPage("cam2");
    // The camera proves that the text can be found under this name, so its absence on the recorder
    // means something.
    EXPECT_THAT(app.texts("clp_onvif_logos"), Contains("ONVIF"));
    openPage("rec9");
    EXPECT_THAT(app.texts("clp_onvif_logos"), Not(Contains("ONVIF")));
}

} // namespace
} // namespace corvane
