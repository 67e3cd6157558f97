/*
 * Checks the part names on the command line against a table, then runs the chosen measurements one
 * after another in this process. They run in the table's order, not in the order given, and a part
 * named twice runs once.
 */
#include "bench/bench.h"

#include "scene/text_style.h"

#include <QGuiApplication>

#include <array>
#include <string_view>
#include <vector>

// corvane-bench [PART]...: the parts named, or all of them. bench.sh gives it a display, and says what each
// part measures.
int main(int argc, char** argv)
{
    using namespace corvane;

    struct Part {
        std::string_view name;
        void (*measure)();
    };
    static constexpr std::array<Part, 4> parts{{
        {"launch", measureLaunch},
        {"response",
         [] {
             measureResponse(1);
             measureResponse(2);
         }},
        {"memory", measureRestAndMemory},
        {"version", measureVersionCheck},
    }};
    const std::vector<std::string_view> named(argv + 1, argv + argc);
    for (const std::string_view name : named) {
        if (std::ranges::find(parts, name, &Part::name) == parts.end()) {
            // data() can go to %s here, as each view spans a whole null-terminated string: an argv
            // entry or a literal.
            std::fprintf(stderr, "corvane-bench: there is no part \"%s\"; the parts are", name.data());
            for (const Part& part : parts)
                std::fprintf(stderr, " %s", part.name.data());
            std::fprintf(stderr, "\n");
            return 2;
        }
    }

    // This needs a display, so the names are checked first and a misspelt part is reported without
    // one.
    const QGuiApplication application(argc, argv);
    loadFonts();
    for (const Part& part : parts) {
        if (named.empty() || std::ranges::find(named, part.name) != named.end())
            part.measure();
    }
    return 0;
}
