/*
 * Opens the part-number list, moves its slider and checks the card shown, the page that bt_ok
 * leads to and the texts in each language. open() has to come before slideTo(), and the list stays
 * open after bt_ok, so one test can walk through all the cards. Expected pages and cells are
 * written out here and not taken from the table.
 */
#include "testing.h"

#include "catalogue/sku_table.h"
#include "scene/text.h"

#include <map>

namespace corvane {
namespace {

class SkuListTest : public AppTest {
protected:
    void open()
    {
        app.tap("btn_skus_on");
        app.tick(9);
    }

    void slideTo(int index)
    {
        // Aims at the middle of a step of 3.66 units, clear of the borders with its neighbours:
        // index 40 puts the knob at 40.5 × 3.66 = 148.23. As drag() moves by a distance, the
        // present x is subtracted.
        app.drag("sld_list/sliderKnob", (index + 0.5) * 3.66 - app.node("sld_list/sliderKnob").x());
        app.tick();
    }

    // The frames of the eleven cells, as digits.
    QString cells() const
    {
        // One digit per cell in the order of the columns, which works as long as the frames stay
        // below 10. "22244222222" has frame 4 in the fourth and fifth columns, ztan and kisi.
        QString frames;
        for (const QString column : {"nxl", "zok", "kug7g", "ztan", "kisi", "vigilon", "milestone", "exacq",
                                     "genetec", "openeye", "salient"})
            frames += QString::number(app.frame("clp_compat_" + column));
        return frames;
    }
};

TEST_F(SkuListTest, CoversTheSeriesTabsUntilEitherButtonClosesIt)
{
    for (const char* close : {"btn_skus_off", "btn_skus_off2"}) {
        open();
        EXPECT_TRUE(app.isShown("clp_cache_3bt"));
        EXPECT_FALSE(app.isShown("logo_cvn"));
        EXPECT_THROW(app.tap("btn_6e"), Refusal);
        // On the second round this also shows that reopening starts at the first card, as the
        // slider was left at 40 before closing.
        EXPECT_EQ(app.frame("clip_list_cam"), 1);
        slideTo(40);

        app.tap(close);
        EXPECT_FALSE(app.isShown("clp_cache_3bt"));
        EXPECT_TRUE(app.isShown("logo_cvn"));
        EXPECT_EQ(app.find("clip_list_cam"), nullptr);
    }
}

TEST_F(SkuListTest, EverySliderPositionLeadsToItsCardAndItsPage)
{
    const std::vector<int> cameras{18, 18, 6,  6,  6,  5,  5,  5,  21, 3,  3,  3,  3,  3,  4,  4,  3,  4,  4,
                                   4,  24, 35, 36, 33, 24, 34, 25, 10, 39, 2,  2,  2,  2,  2,  10, 9,  2,  10,
                                   9,  40, 11, 32, 42, 43, 42, 44, 44, 45, 46, 47, 46, 48, 7,  7,  17, 7,  7,
                                   21, 21, 23, 22, 21, 21, 22, 15, 15, 15, 1,  1,  19, 19, 29, 23, 30, 31, 8,
                                   16, 16, 26, 13, 12, 13, 8,  12, 37, 14, 14, 27, 28, 41, 38};
    open();
    ASSERT_EQ(cameras.size(), 1 + skuRows().size());
    for (int index = 0; index < std::ssize(cameras); ++index) {
        SCOPED_TRACE(index);
        slideTo(index);
        // Cards count from 1, so positions 0 and 1 both show card 1. That is why the list of
        // cameras has one item more than skuRows() and begins with 18 twice.
        EXPECT_EQ(app.frame("clip_list_cam"), std::max(index, 1));
        app.tap("bt_ok");
        const QString key = "cam" + QString::number(cameras.at(index));
        EXPECT_EQ(app.root().currentLabel(), key + "uk");
        EXPECT_TRUE(app.isShown(entry(key).tile));
        EXPECT_TRUE(app.node(entry(key).tile).glow().isDrawn());
        EXPECT_FALSE(app.isShown("clp_ico_select_cam"));
    }
}

TEST_F(SkuListTest, TheEndStopOpensTheLastCameraInTheCurrentLanguageFromARecorderFamily)
{
    app.chooseLanguage(Langue::Dutch);
    app.tap("btn_recorder");
    open();
    // Far beyond the track, whose last card is reached at 90.5 × 3.66 = 331.23, so the knob must
    // stop at the end and still give the last card.
    app.drag("sld_list/sliderKnob", 1000);
    app.tick();
    app.tap("bt_ok");
    EXPECT_EQ(app.root().currentLabel(), "cam38_nl");
    EXPECT_EQ(app.frame("clip_selection"), 3);
    EXPECT_FALSE(app.isShown("btn_1m"));
    EXPECT_EQ(app.frame("clip_skus"), 2);
}

TEST_F(SkuListTest, ACardShowsItsOwnRow)
{
    struct Card {
        int index;
        QString partNumber;
        int connector;
        QString cells;
        QString remark;
    };
    open();
    // The positions are out of order on purpose of the check: each card has to replace what the
    // one before left behind, such as the remark of card 9 by that of card 8, and on card 90 no
    // remark may remain.
    for (const Card& card : std::vector<Card>{
             {9, "K7O1IP6", 1, "22244222222",
              "with camera streaming set within the recorder resolution range"},
             {8, "K8G42EW6", 2, "33334333333", "8MP/4k on the first channel only"},
             {2, "V6V6KU4W", 1, "42222232322", "via Onvif"},
             {90, "TLUB2", 2, "33322333333", ""},
             {0, "V4V2BA6", 1, "22222222222", ""},
         }) {
        SCOPED_TRACE(card.index);
        slideTo(card.index);
        EXPECT_THAT(app.texts("clip_list_cam"), Contains(card.partNumber));
        EXPECT_THAT(app.texts("clip_list_cam").join(' ').toStdString(),
                    testing::HasSubstr("Check the datasheet"));
        EXPECT_EQ(app.frame("clp_rj_bnc"), card.connector);
        EXPECT_EQ(cells(), card.cells);
        EXPECT_EQ(app.isShown("txt_comment") ? app.text("txt_comment") : "", card.remark);
        EXPECT_EQ(app.frame("clp_compat_comment"), card.remark.isEmpty() ? 1 : 4);
    }
}

TEST_F(SkuListTest, EveryCardIsSoundInEveryLanguage)
{
    for (const Langue langue :
         {Langue::UkEnglish, Langue::French, Langue::Italian, Langue::Spanish, Langue::Dutch}) {
        app.chooseLanguage(langue);
        open();
        // Starts at 1 because position 0 would only repeat the first card.
        for (int index = 1; index <= std::ssize(skuRows()); ++index) {
            SCOPED_TRACE(index);
            slideTo(index);
            EXPECT_FALSE(app.text("txt_sld_descr").isEmpty());
            // A cell on frame 4 is what calls for a remark, so the field must be shown exactly
            // when one of the eleven digits is a 4.
            EXPECT_EQ(app.isShown("txt_comment"), cells().contains('4'));
            EXPECT_THAT(app.audit(), IsEmpty());
        }
        app.tap("btn_skus_off");
    }
}

TEST_F(SkuListTest, ARemarkOfTwoLinesEndsAMarginAboveTheSmallPrint)
{
    app.chooseLanguage(Langue::French);
    open();
    slideTo(9);
    const auto& remark = dynamic_cast<const Text&>(app.node("txt_comment"));
    // Under the last row, which ends at 634, and 8 above the small print's lines at 684.
    EXPECT_EQ(remark.stageBox(), QRectF(64, 642, 392, 34));
    // The first line keeps the space at which it was broken.
    EXPECT_EQ(remark.lines(), (QStringList{"Réglage de la résolution de la caméra dans la plage acceptée ",
                                           "par l'enregistreur"}));
    EXPECT_EQ(remark.drawnSize(), 13);
    // The icon is centred on the first of two lines, each 17 high: 642 + 8.5 and 640.5 + 10 are
    // both 650.5.
    EXPECT_EQ(app.node("clp_compat_comment").stageBox(), QRectF(36, 640.5, 20, 20));
    EXPECT_THAT(app.audit(), IsEmpty());
}

TEST_F(SkuListTest, ANewLanguageReachesTheOpenListAtOnce)
{
    open();
    // Card 8 carries a remark, so the change of language has a text on the card to translate. No
    // tick follows it: the open list must be rewritten by the choice itself.
    slideTo(8);
    app.chooseLanguage(Langue::French);
    EXPECT_EQ(app.text("clip_skus/txt_btn_list"), "Références");
    EXPECT_EQ(app.text("clp_fov/txt_btn_fov"), "Calculateur FoV");
    EXPECT_EQ(app.text("txt_comment"), "8MP/4k uniquement sur le 1er canal");
    EXPECT_EQ(app.text("txt_skulist1"), "Accès direct au produit par sa référence:");
}

TEST_F(SkuListTest, PointingAtOkWritesItsHelpWithoutShowingTheField)
{
    open();
    app.hover("bt_ok");
    EXPECT_TRUE(app.text("txt_cameras").startsWith("Direct access to the product page"));
    // The help text is written to the field even though the field is hidden while the list is
    // open, so text and visibility are checked apart.
    EXPECT_FALSE(app.isShown("txt_cameras"));
    app.hover("txt_compat");
    EXPECT_EQ(app.text("txt_cameras"), "");
}

} // namespace
} // namespace corvane
