#include "harness/headless.h"
#include "walk/walker.h"

#include <iostream>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A sanitizer's last call takes no argument.
const corvane::Walker* walking = nullptr;

void printTrail()
{
    if (!walking)
        return;
    for (const QString& command : walking->trail())
        std::cout << command.toStdString() << std::endl;
}

} // namespace

// corvane-walk [EVENTS [SEED]]
int main(int argc, char** argv)
{
    const long events = argc > 1 ? QByteArray(argv[1]).toLong() : 10000;
    const unsigned seed = argc > 2 ? QByteArray(argv[2]).toUInt() : std::random_device()();
    std::cout << "seed " << seed << std::endl;
#ifdef __SANITIZE_ADDRESS__
    __sanitizer_set_death_callback(printTrail);
#endif

    const corvane::HeadlessApplication application;
    corvane::Walker walker(seed);
    walking = &walker;
    QString fault;
    long event = 0;
    for (; event < events && fault.isEmpty(); ++event)
        fault = walker.step();
    if (!fault.isEmpty())
        printTrail();
    walking = nullptr;

    std::cout << "seed " << seed << ", " << event << " events over " << walker.framesVisited()
              << " root frames: " << (fault.isEmpty() ? "no fault" : fault.toStdString()) << '\n';
    return fault.isEmpty() ? 0 : 1;
}
