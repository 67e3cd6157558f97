#include "testing.h"

#include "platform/viewport.h"

namespace corvane {
namespace {

// Where the stage stands on a screen of each shape, worked out by hand.
TEST(Viewport, CentresTheStageAtItsLargestEvenScale)
{
    struct Case {
        QSize device;
        QRect stage;
    };
    for (const auto& [device, stage] : {
             Case{{1280, 800}, {0, 0, 1280, 800}},
             Case{{2560, 1600}, {0, 0, 2560, 1600}},
             Case{{1280, 400}, {320, 0, 640, 400}},
             Case{{640, 1000}, {0, 300, 640, 400}},
             Case{{1920, 1080}, {96, 0, 1728, 1080}},
         }) {
        SCOPED_TRACE(QString("%1 × %2").arg(device.width()).arg(device.height()));
        const Viewport viewport(device);
        const QRect whole({0, 0}, stageSize);
        // Damage is widened by a pixel on each side, for antialiasing.
        EXPECT_EQ(viewport.toDevice(whole).boundingRect(), stage.adjusted(-1, -1, 1, 1));
        EXPECT_EQ(viewport.toStage(stage.topLeft()), QPointF(0, 0));
        EXPECT_EQ(viewport.toStage(QRectF(stage).bottomRight()),
                  QPointF(stageSize.width(), stageSize.height()));
    }
}

} // namespace
} // namespace corvane
