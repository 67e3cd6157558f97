/*
 * Works the field-of-view calculator through its sliders and radio buttons and compares the
 * figures, indicator frames and outlines it shows. The fixture opens the calculator in its
 * constructor, and aim() sets both sliders and then ticks. One test needs no app and puts
 * densities straight into FieldOfView to check the class limits.
 */
#include "harness/screen.h"
#include "testing.h"
#include "tools/field_of_view.h"

namespace corvane {
namespace {

class CalculatorTest : public AppTest {
protected:
    CalculatorTest() { app.tap("btn_fov_on"); }

    void aim(int distance, int focalLength)
    {
        // drag() takes a distance to move, hence the subtraction of the knob's present x. A metre
        // is 6 units of track and a millimetre 2.24: aim(10, 4) puts the knobs at 54.6 and 4.704.
        app.drag("slider_d", (distance - 0.9) * 6 - app.node("slider_d").x());
        app.drag("slider_z", (focalLength - 1.9) * 2.24 - app.node("slider_z").x());
        app.tick();
    }

    QString results() const
    {
        QStringList texts;
        for (const char* field : {"dist_txt", "foca_txt", "larg_txt", "haut_txt", "angle_txtH", "angle_txtV",
                                  "ppm_txt", "lab_ppm_txt", "lab_ppm_status"})
            texts << app.text(field);
        return texts.join('|');
    }

    std::vector<int> indicators() const
    {
        return {app.frame("clp_angleH"), app.frame("clp_angleV"), app.frame("clp_okko"),
                app.frame("clp_face"), app.frame("clp_plate")};
    }

    QString uncoveredSensors() const
    {
        QString sensorNumbers;
        for (const QChar sensor : QString("1234567")) {
            if (!app.isShown(QString("cache_") + sensor))
                sensorNumbers += sensor;
        }
        return sensorNumbers;
    }
};

TEST_F(CalculatorTest, ShowsTheWorkedFigures)
{
    aim(1, 2);
    // The density is the pixels across divided by the picture's width, with the fraction dropped:
    // 1920 / 2.93 gives 655 and 1920 / 14.65 gives 131. In feet, 1920 / 48.05 is 39.96 and shows
    // as 39, which is still the same class as 131 per metre.
    EXPECT_EQ(results(), "1m|2 mm|2.93 m|1.64 m|111 °|78 °|655|PPM|Identification:");
    EXPECT_THAT(indicators(), ElementsAre(111, 78, 5, 10, 10));
    EXPECT_NEAR(app.node("clp_distance").scaleX(), 1.21, 0.005);

    aim(10, 4);
    EXPECT_EQ(results(), "10m|4 mm|14.65 m|8.24 m|72 °|44 °|131|PPM|Recognation:");
    EXPECT_THAT(indicators(), ElementsAre(72, 44, 4, 8, 8));
    app.tap("radio_units_f");
    EXPECT_EQ(results(), "32.79ft|4 mm|48.05 ft|27.03 ft|72 °|44 °|39|PPF|Recognation:");

    // Pins the exact text of the conversion at 3.28 feet to the metre: 12 gives 39.36, and 15
    // gives 49.2 without a trailing zero, but 5 reads 16.39, not 16.4. Rounding in another way
    // would change these strings.
    for (const auto& [distance, text] :
         {std::pair{5, "16.39ft"}, {12, "39.36ft"}, {15, "49.2ft"}, {50, "164ft"}}) {
        aim(distance, 4);
        EXPECT_EQ(app.text("dist_txt"), text);
    }
}

TEST(FieldOfViewTest, ADensityOnAThresholdBelongsToTheHigherClass)
{
    // Builds a sensor width that yields the wanted density plus a half. The half keeps the
    // quotient clear of a whole number, so dropping the fraction gives exactly the density asked
    // for, and it keeps the division valid at density 0.
    const auto classAt = [](const Unit& unit, double density) {
        const FieldOfView view{
            .unit = unit, .ZoomValue = 1, .sensor = {"", 1920 / (density + 0.5) / unit.m_ft, 1}};
        return view.densityClass().number;
    };
    // The lowest class starts at nought.
    EXPECT_EQ(classAt(metres, 0), 1);
    EXPECT_EQ(classAt(feet, 0), 1);
    int reached = 1;
    // The limits are the first values of classes 2 to 5: 24 per metre is still class 1 and 25 is
    // class 2, just as 7 and 8 are per foot.
    for (const auto& [perMetre, perFoot] : {std::pair{25, 8}, {63, 20}, {125, 39}, {250, 77}}) {
        EXPECT_EQ(classAt(metres, perMetre - 1), reached);
        EXPECT_EQ(classAt(feet, perFoot - 1), reached);
        ++reached;
        EXPECT_EQ(classAt(metres, perMetre), reached);
        EXPECT_EQ(classAt(feet, perFoot), reached);
    }
}

TEST_F(CalculatorTest, AResolutionBringsItsOutlineAndItsSensors)
{
    struct Choice {
        const char* radio;
        QString texts;
        QString outline;
        std::vector<double> places;
        QString sensors;
    };
    aim(1, 2);
    app.tap("radio_size6");
    EXPECT_EQ(app.text("larg_txt"), "2.68 m");
    // Choosing a resolution also chooses a sensor. 3840×2160 leaves sensor 6 uncovered, yet the
    // width becomes 3.48 m and not the 2.68 m that sensor 6 gave just before.
    for (const Choice& choice : std::vector<Choice>{
             {"radio_ppm2", "3840×2160 16/9 3.48 m 1.96 m", "clp_ecran169", {248, 350, 350}, "36"},
             {"radio_ppm1", "4000×3000 4/3 3.8 m 2.85 m", "clp_ecran43", {295, 395, 395}, "1"},
             {"radio_ppm3", "3072×2048 3/2 3.71 m 2.47 m", "clp_ecran32", {275, 375, 375}, "2"},
             {"radio_ppm4", "2560×1440 16/9 2.81 m 1.58 m", "clp_ecran169", {248, 350, 350}, "57"},
             {"radio_ppm5", "1920×1080 16/9 2.93 m 1.64 m", "clp_ecran169", {248, 350, 350}, "456"},
         }) {
        SCOPED_TRACE(choice.radio);
        app.tap(choice.radio);
        EXPECT_EQ(QStringList({app.text("res_txt"), app.text("ratio_txt"), app.text("larg_txt"),
                               app.text("haut_txt")})
                      .join(' '),
                  choice.texts);
        for (const char* outline : {"clp_ecran43", "clp_ecran169", "clp_ecran32"})
            EXPECT_EQ(app.isShown(outline), outline == choice.outline);
        EXPECT_EQ(
            std::vector({app.node("haut_txt").x(), app.node("clp_face").x(), app.node("clp_plate").x()}),
            choice.places);
        EXPECT_EQ(uncoveredSensors(), choice.sensors);
    }
    app.tap("radio_size1");
    EXPECT_EQ(app.text("larg_txt"), "2.93 m") << "a covered sensor takes no tap";
}

TEST_F(CalculatorTest, EveryOpeningStartsAfresh)
{
    app.tick();
    const QString atFirst = results();
    for (const char* close : {"btn_fov_off", "btn_fov_close"}) {
        app.tap("radio_units_f");
        app.tap("radio_ppm1");
        aim(30, 50);
        app.tap(close);
        EXPECT_TRUE(app.isShown("logo_cvn"));
        EXPECT_FALSE(app.node("clp_fov").listensTo(Event::Tick));

        app.tap("btn_fov_on");
        app.tick();
        EXPECT_FALSE(app.isShown("logo_cvn"));
        EXPECT_EQ(results(), atFirst);
        EXPECT_EQ(uncoveredSensors(), "456");
    }
}

TEST_F(CalculatorTest, EverythingFitsAtTheEndsOfBothTracks)
{
    // The choices build on one another: radio_size6 comes after radio_ppm2, which uncovers sensor
    // 6, where radio_ppm1 leaves only sensor 1. Metres come last because the closing check expects
    // "60m".
    for (const char* choice : {"radio_ppm1", "radio_units_f", "radio_ppm2", "radio_size6", "radio_units_m"}) {
        app.tap(choice);
        for (const auto& [distance, focalLength] : {std::pair{60, 2}, {1, 135}, {60, 135}}) {
            aim(distance, focalLength);
            EXPECT_THAT(app.audit(), IsEmpty());
        }
    }
    EXPECT_TRUE(results().startsWith("60m|135 mm|"));
}

TEST_F(CalculatorTest, AFigureFarLargerThanTheSceneStaysInsideTheOutline)
{
    // Blackens the outline's inside and keeps a rim 8 pixels wide around it, so two pictures
    // differ only if something was drawn outside. The painter is a temporary that ends with its
    // statement, before the image is copied.
    const auto aroundTheOutline = [this] {
        QImage image = Screen::shot(app.stage(), 1);
        const QRect outline = app.node("clp_ecran169").stageBox().toRect();
        QPainter(&image).fillRect(outline, Qt::black);
        return image.copy(outline.adjusted(-8, -8, 8, 8));
    };
    aim(60, 2);
    const QImage before = aroundTheOutline();
    aim(1, 135);
    EXPECT_TRUE(aroundTheOutline() == before);
}

TEST_F(CalculatorTest, BothToolsOpenAndUntouchedRepaintNothing)
{
    app.tap("btn_skus_on");
    app.tick(9);
    app.tap("bt_ok");
    app.settle();
    // Throws away the damage done by opening both tools, so that the last check sees only what the
    // 60 idle ticks cause.
    app.stage().takeDamage();
    app.tick(60);
    EXPECT_TRUE(app.stage().takeDamage().isEmpty());
}

} // namespace
} // namespace corvane
