#include "testing.h"

#include "platform/viewport.h"

#include <QPainter>

#include <algorithm>

namespace corvane {
namespace {

constexpr QRgb unpainted = 0xffff00ff;

// A stage of two shapes, one of them off the pixel grid at any scale.
class Backdrop final : public Surface {
public:
    void pointerMove(QPointF /*point*/) override {}
    void pointerPress() override {}
    void pointerRelease() override {}
    void pointerCancel() override {}
    void tick() override {}
    bool needsTicks() const override { return false; }
    QRegion takeDamage() override { return {}; }
    void setObserver(std::function<void()> /*observer*/) override {}

    void paint(QPainter& painter, const QRegion& /*area*/) override
    {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF({0, 0}, stageSize), QColor(0xee, 0xf1, 0xf5));
        painter.fillRect(QRectF(100.3, 50.7, 333.3, 222.2), Qt::darkBlue);
    }
};

// A window's backing store: its units are the window's, and it holds the device pixels that the window system
// gives to the window's size.
struct Store {
    Store(QSize pixels, double ratio)
        : size((QSizeF(pixels) / ratio).toSize())
        , viewport(size, ratio)
        , image((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32)
    {
        image.setDevicePixelRatio(ratio);
        image.fill(unpainted);
    }

    // What the window system shows of an area that is repainted, in device pixels.
    QRegion shown(const QRegion& area) const
    {
        const double ratio = image.devicePixelRatio();
        QRegion pixels;
        for (const QRect& rect : area)
            pixels += QRect(rect.topLeft() * ratio, rect.size() * ratio);
        return pixels;
    }

    void repaint(const QRegion& area)
    {
        QPainter painter(&image);
        viewport.paint(painter, backdrop, area);
    }

    QSize size;
    Viewport viewport;
    QImage image;
    Backdrop backdrop;
};

void blank(QImage& image, const QRect& pixels)
{
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + pixels.left(), pixels.width(), unpainted);
}

int unpaintedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        count += static_cast<int>(std::count(line, line + image.width(), unpainted));
    }
    return count;
}

TEST(Viewport, PaintsEveryPixelAtAnySizeAndRatioAndARepaintOfDamageLooksTheSame)
{
    for (const auto& [pixels, ratio] : std::vector<std::pair<QSize, double>>{
             {{1080, 1500}, 2},
             {{1777, 1033}, 1.5},
             {{1366, 768}, 1.25},
             {{1023, 601}, 1.75},
             {{2561, 1599}, 2.5},
             {{800, 1281}, 1},
         }) {
        SCOPED_TRACE(
            QString("%1 x %2 at %3").arg(pixels.width()).arg(pixels.height()).arg(ratio).toStdString());
        Store store(pixels, ratio);
        store.repaint(QRect({0, 0}, store.size));
        EXPECT_EQ(unpaintedPixels(store.image), 0);

        // The window system counts as repainted a little more than the area; none of it may be left stale.
        const QImage whole = store.image;
        for (const QRect& damage : {QRect(0, 0, 3, 3), QRect(99, 49, 3, 3), QRect(1277, 797, 3, 3),
                                    QRect(640, 0, 1, 800), QRect(0, 400, 1280, 1)}) {
            const QRegion area = store.viewport.toDevice(damage);
            for (const QRect& rect : store.shown(area) & store.image.rect())
                blank(store.image, rect);
            store.repaint(area);
            EXPECT_TRUE(store.image == whole)
                << "stale after a repaint of " << damage.x() << ", " << damage.y();
            store.image = whole;
        }
    }
}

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
