#include "testing.h"

namespace corvane {
namespace {

using enum Langue;

TEST_F(AppTest, TheOrderingTabEndsAGapAboveTheDatasheetRow)
{
    // Notes that run on under the picture to the foot of its column, and on rec1 in English, the notes for
    // each market and for Europe there.
    const std::tuple<Langue, const char*, const char*> pages[]{
        {UkEnglish, "cam2", "bt3_2"},  {Dutch, "cam2", "bt3_2_french"}, {Italian, "cam1", "bt3_1_french"},
        {UkEnglish, "rec1", "bt3_26"}, {French, "rec10", "bt3_34"},     {Dutch, "rec10", "bt3_34"},
    };
    for (const auto& [langue, entry, orderingTab] : pages) {
        app.chooseLanguage(langue);
        app.openPage(entry);
        app.tap(orderingTab);
        EXPECT_EQ(app.gapAboveDocuments(), 16) << entry << " in " << languageCode(blockOf(langue));
    }
}

} // namespace
} // namespace corvane
