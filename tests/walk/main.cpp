#include "harness/headless.h"
#include "walk/walker.h"

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A sanitizer's last call takes no argument.
const corvane::Walker* walking = nullptr;

// The last steps tell what happened; the walk is the same for the same seed, so the whole of it can be run
// again up to the fault.
void printTrail(long events)
{
    if (!walking)
        return;
    for (const QString& command : walking->trail())
        std::cout << command.toStdString() << std::endl;
    std::cout << "replay from the first event: corvane-walk " << events << ' ' << walking->seed()
              << std::endl;
}

} // namespace

// corvane-walk [EVENTS [SEED]]
int main(int argc, char** argv)
{
    const long events = argc > 1 ? QByteArray(argv[1]).toLong() : 10000;
    const unsigned seed = argc > 2 ? QByteArray(argv[2]).toUInt() : std::random_device()();
    std::cout << "seed " << seed << std::endl;
#ifdef __SANITIZE_ADDRESS__
    // It dies in a step that is not counted yet, or in its checks.
    __sanitizer_set_death_callback([] {
        if (walking)
            printTrail(walking->steps() + 1);
    });
#endif

    const corvane::HeadlessApplication application;
    corvane::Walker walker(seed);
    walking = &walker;
    QString fault;
    long event = 0;
    for (; event < events && fault.isEmpty(); ++event)
        fault = walker.step();
    if (!fault.isEmpty())
        printTrail(event);
    walking = nullptr;

    std::cout << "seed " << seed << ", " << event << " events over " << walker.framesVisited()
              << " root frames: " << (fault.isEmpty() ? "no fault" : fault.toStdString()) << '\n';
    return fault.isEmpty() ? 0 : 1;
}
