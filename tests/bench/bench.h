#pragma once

#include "harness/harness.h"
#include "harness/screen.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace corvane {

// Opens each of the 298 pages by taps and goes through its tabs. `atView` is called on each tab.
void tourPages(Harness& app, const std::function<void()>& atView);
// From tap or tick to the painted picture, in this process.
void measureResponse(double scale);
// build/corvane itself on the X display: launch, rest, memory and size.
void measureLaunch();
void measureRestAndMemory();
// The version file: its reading on the main thread, and the tap that opens the update page.
void measureVersionCheck();

inline double percentile(std::vector<double> values, double rank)
{
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(rank / 100 * static_cast<double>(values.size() - 1)));
}

inline void reportLaps(const char* what, const std::vector<double>& laps)
{
    std::printf("  %-36s median %5.1f ms   99th percentile %5.1f ms   worst %5.1f ms   (%zu)\n", what,
                percentile(laps, 50), percentile(laps, 99), percentile(laps, 100), laps.size());
}

// Times each step from the event to the end of its repaint.
class Stopwatch {
public:
    Stopwatch(Harness& app, double scale)
        : m_app(app)
        , m_screen(scale)
    {
        skip();
    }

    // Paints what is due without counting it.
    void skip()
    {
        m_screen.repaint(m_app.stage(), m_app.stage().takeDamage());
        m_timer.start();
    }

    void lap()
    {
        m_screen.repaint(m_app.stage(), m_app.stage().takeDamage());
        m_laps.push_back(static_cast<double>(m_timer.nsecsElapsed()) / 1e6);
        m_timer.start();
    }

    void report(const char* what)
    {
        reportLaps(what, m_laps);
        m_laps.clear();
    }

private:
    Harness& m_app;
    Screen m_screen;
    QElapsedTimer m_timer;
    std::vector<double> m_laps;
};

} // namespace corvane
