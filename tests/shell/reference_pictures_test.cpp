#include "testing.h"

#include "drive/driver.h"

#include <QDir>
#include <QImage>

namespace corvane {
namespace {

// Antialiasing may differ a little from one machine to the next. A changed word or mark differs by much more.
int pixelsThatDiffer(const QImage& one, const QImage& other)
{
    constexpr int tolerance = 12;
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            count += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                               std::abs(qBlue(a) - qBlue(b))})
                     > tolerance;
        }
    }
    return count;
}

TEST(ReferencePictures, TheScreensLookAsTheyDoInTheReadme)
{
    const QDir project(CORVANE_SOURCE_DIR);
    QFile script(project.filePath("docs/screens.txt"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));

    Driver driver;
    for (const QString& command : QString(script.readAll()).split('\n', Qt::SkipEmptyParts)) {
        if (!command.startsWith("shot ")) {
            ASSERT_EQ(driver.run(command)["ok"], true) << command;
            continue;
        }
        const QString reference = command.section(' ', 1);
        const QString seen = "seen-" + QFileInfo(reference).fileName();
        ASSERT_EQ(driver.run("shot " + seen)["ok"], true);
        const QImage expected(project.filePath(reference));
        ASSERT_EQ(expected.size(), stageSize) << reference;
        EXPECT_LE(pixelsThatDiffer(expected, QImage(seen)), 60)
            << "Compare " << reference << " with " << QFileInfo(seen).absoluteFilePath()
            << ". If the change is meant, run docs/screenshots.sh.";
    }
}

} // namespace
} // namespace corvane
