#pragma once

#include "harness/harness.h"
#include "harness/screen.h"

#include <deque>
#include <random>

namespace corvane {

// A stranger at the stand: random taps, drags, swipes, hovers, ticks and network replies, with a check of
// what must always hold after each.
class Walker {
public:
    explicit Walker(unsigned seed);

    // What went wrong, or nothing.
    QString step();
    // The last steps, as commands of the driver.
    const std::deque<QString>& trail() const { return m_trail; }
    unsigned seed() const { return m_seed; }
    long steps() const { return m_steps; }
    qsizetype framesVisited() const { return m_framesVisited.size(); }

private:
    int below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }
    QPointF anywhere();
    QPointF someTarget();
    void note(const QString& command);
    void move(QPointF point);
    void press();
    void release();
    void act();

    QString checkTiles() const;
    QString checkIcons() const;
    QString checkPage(int frameBefore) const;
    QString checkAudit() const;
    QString checkRepaint();

    unsigned m_seed;
    std::mt19937 m_random;
    Harness m_app;
    Screen m_screen;
    double m_scale;
    std::deque<QString> m_trail;
    QSet<int> m_framesVisited;
    long m_steps = 0;
};

} // namespace corvane
