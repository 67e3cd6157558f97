#include "testing.h"

#include "harness/audit.h"
#include "look/page_blocks.h"
#include "look/table.h"

namespace corvane {
namespace {

// A page of its own, on a stage of its own.
class BlocksTest : public testing::Test {
protected:
    BlocksTest()
    {
        auto host = std::make_unique<Clip>();
        page = &host->add<Clip>();
        page->setClassName("some_page");
        stage = std::make_unique<Stage>(std::move(host));
    }

    static std::vector<FeatureLine> notes(int count)
    {
        std::vector<FeatureLine> lines;
        for (int note = 1; note <= count; ++note)
            lines.push_back(
                {"icons/info", QString("Note %1").arg(note), "Two short lines of words\nto read."});
        return lines;
    }

    // The tops of the titles of the notes on a node, in their order.
    static QString noteTops(const Node& node)
    {
        QStringList tops;
        for (const auto& child : node.children()) {
            const auto* text = dynamic_cast<const Text*>(child.get());
            if (text && text->text().startsWith("Note "))
                tops << QString::number(text->y());
        }
        return tops.join(' ');
    }

    const TextTable table{.headings = {"Part", "Channels"}, .rows = {{"A1", "4"}, {"B2", "8"}}};
    Clip* page = nullptr;
    std::unique_ptr<Stage> stage;
};

TEST_F(BlocksTest, NotesRunOnUnderAShorterPicture)
{
    const QRectF picture =
        addOrdering(*page, page_places::tableColumn, page_places::pictureColumn, table, notes(5));
    EXPECT_THAT(auditScene(*stage), IsEmpty());
    EXPECT_LT(picture.height(), page_places::picture.height());
}

TEST_F(BlocksTest, NotesThatFindNoRoomAreReported)
{
    addOrdering(*page, page_places::tableColumn, QRectF(), table, notes(6));
    EXPECT_THAT(auditScene(*stage), ElementsAre("some_page: a note of some_page has no room: Note 5",
                                                "some_page: a note of some_page has no room: Note 6"));
}

TEST_F(BlocksTest, ThePictureKeepsItsSmallestHeightAndTheNotesWithoutRoomAreReported)
{
    const QRectF picture =
        addOrdering(*page, page_places::tableColumn, page_places::pictureColumn, table, notes(12));
    // Four notes beside the table, and four under a picture of 100: 57 a note and 16 between.
    EXPECT_EQ(picture, QRectF(448, 156, 300, 100));
    EXPECT_THAT(auditScene(*stage), ElementsAre("some_page: a note of some_page has no room: Note 9",
                                                "some_page: a note of some_page has no room: Note 10",
                                                "some_page: a note of some_page has no room: Note 11",
                                                "some_page: a note of some_page has no room: Note 12"));
}

// Rows of 56 in a box of 218: three share out the 50 they leave, 16 between rows and 8 above the first, a
// pitch of 72. A longer list keeps that pitch below the box, down to the bottom it is given, where it closes
// up: five rows in 348 leave 68, 13 between rows, a pitch of 69.
TEST_F(BlocksTest, ALongerListKeepsThePitchOfItsBoxDownToTheBottomItIsGiven)
{
    const QRectF box{24, 208, 724, 218};
    const struct {
        int features;
        QRectF box;
        QString tops;
    } cases[]{
        {6, box, "216 216 288 288 360 360"},
        {5, box, "216 216 288 288 360"},
        {8, QRectF(24, 208, 724, 218 * 4 / 3.0), "216 216 288 288 360 360 432 432"},
        {10, QRectF(24, 208, 724, 348), "215 215 284 284 353 353 422 422 491 491"},
    };
    for (const auto& [features, expected, tops] : cases) {
        const QRectF list = featureListBox(box, 3, static_cast<std::size_t>(features), 556);
        EXPECT_EQ(list, expected) << features;
        Clip& layer = page->add<Clip>();
        addFeatureList(layer, list, notes(features));
        EXPECT_EQ(noteTops(layer), tops) << features;
    }
}

TEST_F(BlocksTest, FeaturesThatFindNoRoomAndCellsWithoutAColumnAreReported)
{
    addFeatureList(*page, {24, 156, 724, 120}, notes(8));
    page->add<Table>(QRectF(24, 300, 400, 200), TextTable{.headings = {"Part"}, .rows = {{"A1", "4"}}});
    const QStringList faults = auditScene(*stage);
    EXPECT_THAT(faults, Contains("some_page: a feature of some_page has no room: Note 7"));
    EXPECT_THAT(faults, Contains("some_page: a row of a table has more cells than headings: A1, 4"));
}

} // namespace
} // namespace corvane
