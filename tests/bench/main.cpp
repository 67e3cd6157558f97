#include "bench/bench.h"

#include "scene/text_style.h"

#include <QGuiApplication>

// corvane-bench [launch] [response] [memory] [version]; all four if none is named. bench.sh gives it a
// display.
int main(int argc, char** argv)
{
    using namespace corvane;

    const QGuiApplication application(argc, argv);
    loadFonts();
    const QStringList named = QGuiApplication::arguments().mid(1);
    const auto isWanted = [&](const char* part) { return named.isEmpty() || named.contains(part); };

    if (isWanted("launch"))
        measureLaunch();
    if (isWanted("response")) {
        measureResponse(1);
        measureResponse(2);
    }
    if (isWanted("memory"))
        measureRestAndMemory();
    if (isWanted("version"))
        measureVersionCheck();
    return 0;
}
