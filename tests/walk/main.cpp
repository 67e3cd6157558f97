#include "harness/headless.h"
#include "walk/walker.h"

#include <iostream>

// corvane-walk [EVENTS [SEED]]
int main(int argc, char** argv)
{
    const long events = argc > 1 ? QByteArray(argv[1]).toLong() : 10000;
    const unsigned seed = argc > 2 ? QByteArray(argv[2]).toUInt() : std::random_device()();
    // First of all, so that it is there even if a sanitizer ends the run.
    std::cout << "seed " << seed << std::endl;

    const corvane::HeadlessApplication application;
    corvane::Walker walker(seed);
    for (long event = 1; event <= events; ++event) {
        const QString fault = walker.step();
        if (fault.isEmpty())
            continue;
        for (const QString& command : walker.trail())
            std::cout << command.toStdString() << '\n';
        std::cout << "seed " << seed << ", event " << event << ": " << fault.toStdString() << '\n';
        return 1;
    }
    std::cout << events << " events over " << walker.framesVisited() << " root frames, and no fault\n";
    return 0;
}
