#include "testing.h"

#include "drive/driver.h"
#include "harness/screen.h"
#include "look/theme.h"
#include "scene/text.h"

#include <QJsonArray>

#include <cmath>

namespace corvane {
namespace {

// A text in a box just wide enough for the words that fit, and the lines that it breaks into.
struct JustWide {
    QString text;
    QString fits;
    TextStyle style;
    QStringList lines;
};

// Each text is set just wide enough for the words before its first break: the "•" or "·" at the break goes,
// and a "/" or "–" starts the next line.
TEST(Text, NoLineEndsOnASeparator)
{
    const TextStyle items = theme::body.keepingItemsWhole();
    const JustWide cases[] = {
        {"ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8",
         "ZEV3LP7  •  VDN1AL8(V)  •",
         items,
         {"ZEV3LP7  •  VDN1AL8(V)", "QDM6KG8"}},
        // Too narrow for the "•" after the second part number: the break comes before it.
        {"ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8",
         "ZEV3LP7  •  VDN1AL8(V)",
         items,
         {"ZEV3LP7  •  VDN1AL8(V)", "QDM6KG8"}},
        {"Archiviazione · Telecamere", "Archiviazione ·", theme::body, {"Archiviazione", "Telecamere"}},
        {"Vista 180° / fisheye", "Vista 180° /", theme::body, {"Vista 180° ", "/\u2060\u00a0fisheye"}},
        {"IP camera – ATEX", "IP camera –", theme::body, {"IP camera ", "–\u2060\u00a0ATEX"}},
        {"Vista 180° — fisheye", "Vista 180° —", theme::body, {"Vista 180° ", "—\u2060\u00a0fisheye"}},
        {"Step 1 - go", "Step 1 -", theme::body, {"Step 1 ", "-\u2060\u00a0go"}},
        // A line that the text itself ends keeps its dot.
        {"A •\nB", "A •", theme::body, {"A •", "B"}},
    };
    for (const auto& [text, fits, style, lines] : cases) {
        const Text set(QRectF(0, 0, Text::measure(fits, style).width() + 1, 100), text, style);
        EXPECT_EQ(set.lines(), lines) << text;
    }
}

// A dot goes only where it parts two words at a break, and the lines are filled as they are set without it.
// A separator holds to the next word only where the two fit on a line, and a figure stays whole. However deep
// or shallow the box, an eliding text shows what it holds.
TEST(Text, BreaksSoundlyWhateverItIsGiven)
{
    const struct {
        QString text;
        QSizeF box;
        TextStyle style;
        QStringList lines;
        int drawnSize;
    } cases[] = {
        {"• Superlongwordthatdoesnotfit", {215, 100}, theme::body, {"• ", "Superlongwordthatdoesnotfit"}, 15},
        {"Superlongwordthatdoesnotfit •", {215, 100}, theme::body, {"Superlongwordthatdoesnotfit ", "•"}, 15},
        {"Telecamere\n• Superlongwordthatdoesnotfit",
         {215, 100},
         theme::body,
         {"Telecamere", "• ", "Superlongwordthatdoesnotfit"},
         15},
        {"Telecamere •\nAltro", {90, 100}, theme::body, {"Telecamere ", "•", "Altro"}, 15},
        // The break comes before the second dot, and the next line has the room that the dot would have
        // taken.
        {"Telecamere • IP • Dome", {84, 100}, theme::body, {"Telecamere", "IP • Dome"}, 15},
        {"Telecamere • Telecamere", {84, 42}, theme::body.shrinking(), {"Telecamere", "Telecamere"}, 15},
        {"2,7–13,5\u00a0mm", {85, 42}, theme::body.shrinking(), {"2,\u20607–\u206013,\u20605\u00a0mm"}, 14},
        {"Telecamera IP – Videosorveglianza",
         {135, 100},
         theme::body,
         {"Telecamera IP – ", "Videosorveglianza"},
         15},
        {"one two three four five",
         {60, 1e12},
         theme::body.eliding(),
         {"one two ", "three ", "four five"},
         15},
        {"one two three four five",
         {60, 100},
         theme::body.eliding().leading(0),
         {"one two ", "three ", "four five"},
         15},
    };
    for (const auto& [text, box, style, lines, drawnSize] : cases) {
        const Text set(QRectF({0, 0}, box), text, style);
        EXPECT_EQ(set.lines(), lines) << text;
        EXPECT_EQ(set.drawnSize(), drawnSize) << text;
        EXPECT_TRUE(set.fits()) << text;
    }
}

// Where a text's lines stand in a box wider and deeper than they are.
TEST(Text, ItsAlignmentPlacesItsLines)
{
    const struct {
        Qt::Alignment align;
        QRectF lines;
    } cases[] = {
        {Qt::AlignLeft | Qt::AlignBottom, {0, 9, 37.578125, 21}},
        {Qt::AlignCenter, {81.2109375, 5, 37.578125, 21}},
        {Qt::AlignRight | Qt::AlignTop, {162.421875, 0, 37.578125, 21}},
    };
    for (const auto& [align, lines] : cases)
        EXPECT_EQ(Text(QRectF(0, 0, 200, 30), "Right", theme::body.aligned(align)).linesBox(), lines)
            << align;
}

// What the driver shows of the screens where a line ended on a "•" or on "1920 ×".
TEST(Text, OnTheScreensNoLineEndsOnASeparatorOrHalfAFigure)
{
    const struct {
        QStringList commands;
        QString under;
        QString text;
        QJsonArray lines;
    } cases[] = {
        {{"tap btn_altavo", "tap bt_flag_open", "tick 10", "hover btn_10e"},
         "txt_ref",
         "ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8  •  ZOC4JJ5(V)  •  VDL5FU0(V)  •  VFP7FZ2(V)",
         {"ZEV3LP7  •  VDN1AL8(V)  •  QDM6KG8  •  ZOC4JJ5(V)  •  VDL5FU0(V)", "VFP7FZ2(V)"}},
        {{"tap bt_flag_open", "tick 10", "tap bt_flag_uk", "tap btn_recorder", "tap btn_coax",
          "hover btn_3d"},
         "txt_ref",
         "TIDO1849 (Not avail. in the US) • KGAL5786 • TBIZ0954  • KACE1963 (Not avail. in the US) • "
         "QAMA2460 • VIBL3775 • KASK0185 • TWGW26896",
         {"TIDO1849\u00a0(Not\u00a0avail.\u00a0in\u00a0the\u00a0US) • KGAL5786 • TBIZ0954  • "
          "KACE1963\u00a0(Not\u00a0avail.\u00a0in\u00a0the\u00a0US) • QAMA2460",
          "VIBL3775 • KASK0185 • TWGW26896"}},
        {{"goto cam1_it", "tick 10", "tap bt2_1_french", "tick 30"},
         "kdk_content_it_841",
         "Ogni immagine è composta da 1920\u00a0×\u00a01080\u00a0pixel.",
         {"Ogni immagine è composta da ", "1920\u00a0×\u00a01080\u00a0pixel."}},
        {{"goto cam17_it", "tick 10", "tap bt2_17", "tick 30"},
         "zibi_content_it_876",
         "Ogni immagine è composta da 1920\u00a0×\u00a01080\u00a0pixel.",
         {"Ogni immagine è composta da ", "1920\u00a0×\u00a01080\u00a0pixel."}},
    };
    for (const auto& [commands, under, text, lines] : cases) {
        Driver driver;
        for (const QString& command : QStringList{"tick 60"} + commands)
            ASSERT_EQ(driver.run(command)["ok"], true) << command;
        QJsonArray found;
        for (const QJsonValue node : driver.run("nodes " + under)["nodes"].toArray()) {
            if (node["shown"].toBool() && node["text"] == text)
                found.append(node["lines"]);
        }
        EXPECT_EQ(found, QJsonArray{lines}) << text;
    }
}

// Each heading is set just wide enough for the words before its first plain break. It keeps that many lines,
// as nearly of a length as its words allow, and never ends one on a one-letter word or inside a hyphenated
// one. Body text keeps the plain break.
TEST(Text, AHeadingBreaksEvenly)
{
    const JustWide cases[] = {
        {"Junction box with mounting lugs",
         "Junction box with mounting",
         theme::label,
         {"Junction box with ", "mounting lugs"}},
        {"Boîte de connexion à pattes",
         "Boîte de connexion à",
         theme::label,
         {"Boîte de ", "connexion à\u00a0pattes"}},
        {"Vos locaux, où que vous soyez",
         "Vos locaux, où que vous",
         theme::title.sized(24),
         {"Vos locaux, où ", "que vous soyez"}},
        {"Vandaalbestendige IP-zoombullet",
         "Vandaalbestendige IP-",
         theme::label,
         {"Vandaalbestendige ", "IP-\u2060zoombullet"}},
        {"Objectif grand-angle, 2,7–12 mm",
         "Objectif grand-angle,",
         theme::label,
         {"Objectif grand-\u2060angle, ", "2,\u20607–\u206012 mm"}},
        {"Boîte de connexion à pattes",
         "Boîte de connexion à",
         theme::body,
         {"Boîte de connexion à ", "pattes"}},
        // "à charnière" is wider than the box: the "à" stays where it is.
        {"Boîte à charnière", "charnière", theme::label, {"Boîte à ", "charnière"}},
    };
    for (const auto& [text, fits, style, lines] : cases) {
        const Text set(QRectF(0, 0, Text::measure(fits, style).width() + 1, 100), text, style);
        EXPECT_EQ(set.lines(), lines) << text;
    }
}

// A heading that shrinks to fit keeps the size and the lines that it shrinks to, and its lines stand where
// its alignment puts them in the box, not in the narrower width that they are broken at.
TEST_F(AppTest, AHeadingBrokenEvenlyKeepsItsSizeAndItsPlace)
{
    const TextStyle shrinking = theme::label.shrinking();
    const double width = std::ceil(Text::measure("Scatola di derivazione a", shrinking.sized(14)).width());
    const Text shrunk(QRectF(0, 0, width, 34), "Scatola di derivazione a parete", shrinking);
    EXPECT_EQ(shrunk.drawnSize(), 14);
    EXPECT_EQ(shrunk.lines(), (QStringList{"Scatola di ", "derivazione a\u00a0parete"}));

    const QString words = "Vos locaux, où que vous soyez";
    const QRectF box(100, 100, std::ceil(Text::measure("Vos locaux, où que vous", theme::title).width()), 70);
    for (const Qt::Alignment align : {Qt::AlignHCenter, Qt::AlignRight}) {
        Clip& sheet = app.root().add<Clip>();
        sheet.add<Shape>(QRectF(0, 0, 1280, 800), ShapeStyle{.fill = theme::white});
        const auto& heading = sheet.add<Text>(box, words, theme::title.aligned(align));
        ASSERT_EQ(heading.lines(), (QStringList{"Vos locaux, où ", "que vous soyez"}));
        const QImage shot = Screen::shot(app.stage(), 1);
        int inkLeft = shot.width();
        int inkRight = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) < 128) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x + 1);
                }
            }
        }
        if (align == Qt::AlignHCenter)
            EXPECT_NEAR((inkLeft + inkRight) / 2.0, box.center().x(), 2);
        else
            EXPECT_NEAR(inkRight, box.right(), 2);
        sheet.setVisible(false);
    }
}

} // namespace
} // namespace corvane
