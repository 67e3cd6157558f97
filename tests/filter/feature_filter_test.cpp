/*
 * Tests how pressed feature icons dim the tiles of the models that lack a feature. The fixture
 * reads the result as two joined strings, the entries whose tiles are at full opacity and the
 * icons on offer, so that one comparison covers a whole selection. A tap on an icon presses it, a
 * tap on its "_on" face releases it, and presses add up within a test.
 */
#include "testing.h"

namespace corvane {
namespace {

class FeatureFilterTest : public AppTest {
protected:
    // The entries of a kind whose tiles settle in their normal look.
    QString normal(const QString& kind)
    {
        // Tiles take some ticks to change their look, so their opacity is read only once the app
        // has settled.
        app.settle();
        QStringList keys;
        for (const Entry& entry : entries()) {
            if (entry.key.startsWith(kind) && app.node(entry.tile).opacity() == 1)
                keys << entry.key;
        }
        return keys.join(' ');
    }

    QString offered() const
    {
        QStringList names;
        // Cuts off "bt_" but keeps the ending: "bt_4m_on" becomes "4m_on", a pressed icon.
        for (const Node* icon : app.targets(app.node("clp_ico_select_cam")))
            names << icon->name().mid(3);
        return names.join(' ');
    }
};

TEST_F(FeatureFilterTest, OnlyModelsWithEveryPressedFeatureStayNormal)
{
    app.tap("bt_ptz");
    EXPECT_EQ(app.text("txt_cameras"), "Motorized Pan-Tilt-Zoom cameras");
    EXPECT_EQ(normal("cam"), "cam1 cam15 cam19 cam20 cam26 cam29");
    app.tap("bt_ip68");
    // Of the six models with PTZ and the three with IP68, cam20 alone has both.
    EXPECT_EQ(normal("cam"), "cam20");
    app.tap("bt_ptz_on");
    EXPECT_EQ(app.text("txt_cameras"), "");
    EXPECT_EQ(normal("cam"), "cam16 cam17 cam20");

    app.tap("btn_recorder");
    app.chooseLanguage(Langue::Spanish);
    app.tap("bt_128ch");
    EXPECT_EQ(app.text("txt_recorders"), "Máximo 128 canales");
    EXPECT_EQ(normal("rec"), "rec1 rec4");
    // The recorder filter works apart from the camera filter, whose IP68 press still holds.
    EXPECT_EQ(normal("cam"), "cam16 cam17 cam20");
}

TEST_F(FeatureFilterTest, APressDimsTilesThatAreStillBeingRestored)
{
    // The release starts to restore the tiles, and the next press comes 0 to 7 ticks into that.
    // Each round releases its last icon, so the next one starts with none pressed.
    for (int delay = 0; delay < 8; ++delay) {
        app.tap("bt_ptz");
        app.tap("bt_ptz_on");
        app.tick(delay);
        app.tap("bt_ip68");
        EXPECT_EQ(normal("cam"), "cam16 cam17 cam20") << "after " << delay << " ticks";
        app.tap("bt_ip68_on");
    }
}

TEST_F(FeatureFilterTest, EachFamilyOffersItsOwnIconsInTheirCurrentFace)
{
    app.tap("bt_4m");
    app.tap("bt_wdr");
    EXPECT_EQ(offered(), "expl pano ik10 ip66 ip68 4m_on 4k 360 mfz ptz leds wdr_on sdcard stream3 micro");
    app.showFamily(Family::Pvx);
    EXPECT_EQ(offered(), "pano ik10 ip66 ip68 4m_on 4k 360 mfz ptz leds pir temp");
    app.showFamily(Family::Lyra);
    // The press of 4m shows as 5m_on in Lyra: it is one feature under two icons, and releasing it
    // there also clears it in Altavo below.
    EXPECT_EQ(offered(), "pano ik10 ip66 ip68 5m_on 4k 360 mfz ptz leds wdr_on sdcard stream3 micro");

    app.tap("btn_altavo");
    EXPECT_TRUE(app.text("txt_cameras").startsWith("4\u00a0Megapixel"));
    app.tap("btn_lyraseries");
    app.tap("bt_5m_on");
    app.tap("btn_altavo");
    EXPECT_EQ(app.text("txt_cameras"), "");

    app.tap("btn_torvex");
    app.tap("btn_1p");
    app.tap("btn_home");
    // After a visit to a product page, neither 4m nor wdr is pressed any more.
    EXPECT_EQ(offered(), "pano ik10 ip66 ip68 4m 4k 360 mfz ptz leds wdr sdcard stream3 micro");
}

TEST_F(FeatureFilterTest, TheExplosionProofIconLeadsToAltavo)
{
    app.showFamily(Family::Lyra);
    // Lyra does not offer the icon, but the start-up shows them all.
    app.root().gotoAndStop("intro_fr");
    app.root().gotoAndStop("intro_uk");
    app.tap("bt_expl");
    EXPECT_EQ(app.frame("clip_selection"), 1);
    EXPECT_TRUE(app.isShown("clp_voni"));
    EXPECT_FALSE(app.isShown("clp_ka00nc6v2"));
    EXPECT_EQ(offered(), "expl_on pano ik10 ip66 ip68 4m 4k 360 mfz ptz leds wdr sdcard stream3 micro");
}

} // namespace
} // namespace corvane
