/*
 * Drives the application with random input and checks its rules after each action. A step draws
 * one action from the seeded generator, records it in the trail, carries it out on the harness,
 * counts it, then joins the messages of the checks, so an empty string means no fault. Tile, icon
 * and page checks look at the scene after each step, while the audit and the repaint comparison
 * run only at certain step counts. Since the random draws come from one generator, adding,
 * dropping or reordering a draw changes the rest of the walk for a given seed.
 */
#include "walk/walker.h"

#include "catalogue/lookup.h"
#include "filter/icon_bar.h"
#include "scene/tree.h"
#include "selector/selection_screen.h"

namespace corvane {

namespace {

double scaleFor(unsigned seed)
{
    // Taken from the seed, so a replay also gets the same scale: seed 7 gives 7 % 3 = 1, hence
    // 1.0.
    return std::array{2.0, 1.0, 1.25}[seed % 3];
}

template <typename T>
const T& childOf(const Node& parent, const QString& name)
{
    // A child of another type makes the reference cast throw std::bad_cast instead of returning an
    // empty result.
    return dynamic_cast<const T&>(
        *rowOf(parent.children(), name, &Node::name, "the children of " + parent.name()));
}

} // namespace

Walker::Walker(unsigned seed)
    : m_seed(seed)
    , m_random(seed)
    , m_screen(scaleFor(seed))
    , m_scale(scaleFor(seed))
{
    m_app.system.systemName = "Windows 11";
    m_app.tick();
}

QString Walker::step()
{
    // Read before the action, so that checkPage can tell arriving on a frame from staying there.
    const int frameBefore = m_app.root().currentFrame();
    act();
    m_app.takeOpened();
    m_framesVisited.insert(m_app.root().currentFrame());
    // Counted before the checks, as checkAudit and checkRepaint choose their turns by this number.
    ++m_steps;
    return checkTiles() + checkIcons() + checkPage(frameBefore) + checkRepaint() + checkAudit();
}

QPointF Walker::anywhere()
{
    // Runs from -20 to width + 19, so some points miss the stage. Drawn in its own statement
    // because the order in which two arguments are evaluated is unspecified, and x and y could
    // swap draws.
    const int x = below(stageSize.width() + 40) - 20;
    return QPointF(x, below(stageSize.height() + 40) - 20);
}

QPointF Walker::someTarget()
{
    // Mostly on the right, or the tiles would take every other tap and no page would be explored.
    const bool rightOnly = below(4) > 0;
    std::vector<QPointF> centres;
    forEachNode(m_app.root(), [&](const Node& node) {
        if (node.isTarget() && node.isShown() && (!rightOnly || node.stageBox().left() > 480))
            centres.push_back(node.stageBox().center());
    });
    // The fallback also keeps below() from dividing by zero.
    return centres.empty() ? anywhere() : centres[below(static_cast<int>(centres.size()))];
}

void Walker::note(const QString& command)
{
    // Counts commands, not steps: a tap leaves three, so 300 may cover only 100 steps.
    constexpr std::size_t kept = 300;
    m_trail.push_back(command);
    if (m_trail.size() > kept)
        m_trail.pop_front();
}

void Walker::move(QPointF point)
{
    // Noted before the call, so a crash inside it still leaves the command in the trail.
    note(QString("move %1 %2").arg(point.x()).arg(point.y()));
    m_app.stage().pointerMove(point);
}

void Walker::press()
{
    note("press");
    m_app.stage().pointerPress();
}

void Walker::release()
{
    note("release");
    m_app.stage().pointerRelease();
}

void Walker::act()
{
    // One draw from 0 to 99 splits the actions: 55 in 100 are taps, 10 drags, 7 hovers, 3 swipes
    // and 1 a cancel.
    const int choice = below(100);
    if (choice < 55) {
        move(choice < 50 ? someTarget() : anywhere());
        press();
        release();
    } else if (choice < 65) {
        // A drag or a flick; now and then the finger stays down over the next steps.
        const QPointF start = someTarget();
        const int dx = below(600) - 300;
        move(start);
        press();
        move(start + QPointF(dx, below(30) - 15));
        if (choice < 63)
            release();
    } else if (choice < 72) {
        move(choice < 69 ? someTarget() : anywhere());
    } else if (choice < 75) {
        note(choice == 72 ? "swipe right" : "swipe left");
        m_app.swipe(choice == 72 ? Event::SwipeRight : Event::SwipeLeft);
    } else if (choice < 76) {
        note("(the touch is cancelled)");
        m_app.stage().pointerCancel();
    } else if (choice < 79 && !m_app.http.pending.empty()) {
        // Replies need a pending request; without one, 76 to 78 fall through to ticks. The third
        // body breaks off inside an element and the last is empty.
        constexpr std::array bodies{"<v><ver_current>12</ver_current><ver_new_en>More</ver_new_en></v>",
                                    "<v><ver_current>11</ver_current></v>", "<v><ver_current>x", ""};
        const char* body = bodies[below(bodies.size())];
        note(QString("reply ") + body);
        m_app.reply(body);
    } else {
        const int ticks = 1 + below(8);
        note("tick " + QString::number(ticks));
        m_app.tick(ticks);
    }
}

QString Walker::checkTiles() const
{
    for (const auto& slot : childOf<SelectionScreen>(m_app.root(), "clip_selection").liveSlots()) {
        // A tile that is still playing is skipped, as its opacity may be on the way. Otherwise it
        // must be dimmed exactly when it lacks at least one feature in the filter.
        const bool looksDimmed = slot.tile.opacity() < 0.5;
        if (!slot.tile.isPlaying() && looksDimmed != slot.tile.entry().lacks.intersects(m_app.state().fct))
            return slot.tile.name() + " has settled against the filter rule. ";
    }
    return {};
}

QString Walker::checkIcons() const
{
    const Family family = childOf<SelectionScreen>(m_app.root(), "clip_selection").family();
    for (const char* name : {"clp_ico_select_cam", "clp_ico_select_rec"}) {
        const auto& bar = childOf<IconBar>(m_app.root(), name);
        if (!bar.isShown())
            continue;
        if (bar.productKind() != familyInfo(family).kind)
            return "The wrong icon bar shows. ";
        for (const IconBar::Pair& pair : bar.pairs()) {
            // An offered icon shows its plain face, or its twin once pressed; one that is not
            // offered must show neither.
            const bool offered = pair.icon.isOfferedBy(family);
            const bool pressed = m_app.state().fct.contains(pair.icon.feature);
            if (pair.plain.isShown() != (offered && !pressed) || pair.twin.isShown() != (offered && pressed))
                return pair.plain.name() + " shows the wrong face. ";
        }
    }
    return {};
}

QString Walker::checkPage(int frameBefore) const
{
    const QString label = m_app.root().currentLabel();
    if (label.startsWith("intro"))
        return {};
    // The lock is tested only on arrival, so it may be held while the frame stays the same.
    if (label.startsWith("cam") && m_app.root().currentFrame() != frameBefore && m_app.state().clip_lock != 0)
        return "An earlier page still holds the pop-up lock. ";
    const Node* corner = m_app.stage().nodeAt({1230, 28});
    return corner && corner->name().startsWith("btn_home") && corner->listensTo(Event::Tap)
               ? ""
               : "Home is out of reach. ";
}

QString Walker::checkAudit() const
{
    constexpr long period = 10;
    // The first audit comes at step 10, then at 20.
    return m_steps % period == 0 ? m_app.audit().join(' ') : QString();
}

QString Walker::checkRepaint()
{
    // Painting is by far the dearest part, so it is checked in bursts: step by step, then against a full
    // repaint.
    constexpr long period = 250;
    constexpr long burst = 10;
    // Steps 1 to 9 form the first burst, then 250 to 259, and so on. Remainder 9 ends a burst with
    // the comparison.
    if (m_steps % period >= burst)
        return {};
    m_screen.repaint(m_app.stage(), m_app.stage().takeDamage());
    if (m_steps % period < burst - 1)
        return {};
    // Needs the scale m_screen was built with, or the images would differ without any repaint
    // fault.
    const QImage whole = Screen::shot(m_app.stage(), m_scale);
    if (m_screen.image() == whole)
        return {};
    m_screen.image().save("walk-partial.png");
    whole.save("walk-full.png");
    return "Partial repaints differ from a full one: see walk-partial.png and walk-full.png. ";
}

} // namespace corvane
