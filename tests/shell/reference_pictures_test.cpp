/*
 * Replays the commands in docs/screens.txt through one Driver and compares each picture taken with
 * the reference that the same script line names. The driver is shared, so every shot shows the
 * state left by the lines before it.
 */
#include "testing.h"

#include "drive/driver.h"
#include "harness/pixels.h"

#include <QDir>
#include <QImage>

namespace corvane {
namespace {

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
        // The shot goes to the working directory under another name, so the reference itself is
        // not overwritten.
        ASSERT_EQ(driver.run("shot " + seen)["ok"], true);
        const QImage expected(project.filePath(reference));
        ASSERT_EQ(expected.size(), stageSize) << reference;
        EXPECT_LE(pixelsThatDiffer(expected, QImage(seen)), pixelsThatMayDiffer)
            << "Compare " << reference << " with " << QFileInfo(seen).absoluteFilePath()
            << ". If the change is meant, run docs/screenshots.sh.";
    }
}

} // namespace
} // namespace corvane
