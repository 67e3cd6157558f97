// corvane-grab WINDOW EXPECTED SEEN: waits until the X window of that id shows the picture EXPECTED, as
// closely as the reference pictures must match. If it does not within ten seconds, it writes what it saw as
// SEEN and fails.

#include "harness/pixels.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace corvane;

    if (argc != 4) {
        std::cerr << "usage: corvane-grab WINDOW EXPECTED SEEN\n";
        return 2;
    }
    const QGuiApplication application(argc, argv);
    const auto window = static_cast<WId>(QString(argv[1]).toULongLong());
    const QImage expected(argv[2]);
    if (expected.isNull()) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }

    const QDeadlineTimer deadline(10'000);
    QImage seen;
    int differ = 0;
    do {
        QThread::msleep(50);
        seen = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
        differ = pixelsThatDiffer(expected, seen);
    } while (differ > pixelsThatMayDiffer && !deadline.hasExpired());

    if (differ <= pixelsThatMayDiffer)
        return 0;
    seen.save(argv[3]);
    std::cerr << "The window does not show " << argv[2] << ": " << argv[3] << " is what it shows.\n";
    return 1;
}
