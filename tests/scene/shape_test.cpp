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
    root->add<Shape>(QRectF(10, 20, 80, 7), ShapeStyle{.fill = Qt::black, .radius = 4});
    Stage stage(std::move(root));

    const QImage image = Screen::shot(stage, 1);
    EXPECT_LT(qGray(image.pixel(50, 10)), 4);
    EXPECT_LT(qGray(image.pixel(50, 23)), 4);
}

} // namespace
} // namespace corvane
