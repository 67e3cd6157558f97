/*
 * Draws a few shapes and reads the pixels back, to check that thin shapes come out solid and that
 * a repaint through several rectangles leaves the picture as it was.
 */
#include "harness/screen.h"
#include "scene/shape.h"
#include "testing.h"

namespace corvane {
namespace {

TEST(ShapeTest, AHairlineAndAPillOfOddHeightAreSolid)
{
    auto root = std::make_unique<Clip>();
    root->add<Shape>(QRectF(0, 0, 100, 100), ShapeStyle{.fill = Qt::white});
    root->add<Shape>(QRectF(10, 10, 80, 1), ShapeStyle{.fill = Qt::black});
    // The radius is more than half the height, 3.5, so the two corners of an end cannot both have
    // it in full. Row 23 is the middle one of rows 20 to 26.
    root->add<Shape>(QRectF(10, 20, 80, 7), ShapeStyle{.fill = Qt::black, .radius = 4});
    Stage stage(std::move(root));

    const QImage image = Screen::shot(stage, 1);
    EXPECT_LT(qGray(image.pixel(50, 10)), 4);
    EXPECT_LT(qGray(image.pixel(50, 23)), 4);
}

TEST(ShapeTest, RepaintingThroughDamageOfSeveralRectanglesChangesNoPixel)
{
    auto root = std::make_unique<Clip>();
    root->add<Shape>(QRectF(QPointF(), stageSize), ShapeStyle{.fill = QColor(0xf0, 0xf2, 0xf5)});
    root->add<Shape>(QRectF(0, 0, 1280, 56), ShapeStyle{.fill = QColor(0x14, 0x18, 0x1f)});
    root->add<Shape>(QRectF(492, 68, 772, 700),
                     ShapeStyle{.fill = Qt::white, .edge = QColor(0xd0, 0xd4, 0xda), .radius = 12});
    Stage stage(std::move(root));
    // A bar's right end and a card's left edge, as a tap on a tile damages them.
    const QRegion damage = QRegion(651, 1, 484, 54) + QRegion(1151, 1, 120, 54) + QRegion(35, 263, 600, 180);

    // At 1.25 the damage's edge at 651 falls on 813.75, inside a pixel of the screen.
    for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
        Screen screen(scale);
        screen.repaintAll(stage);
        // The picture is already complete, so a difference can only come from painting these parts
        // a second time.
        screen.repaint(stage, damage);
        EXPECT_TRUE(screen.image() == Screen::shot(stage, scale)) << scale;
    }
}

} // namespace
} // namespace corvane
