/*
 * Runs a complete app on fake services and drives it through its stage with pointer moves,
 * presses, releases and ticks. A path is resolved to a node by find, then node turns a failed
 * search into a Refusal, and reach checks that a pointer at the node's centre would really get to
 * it. Taps and drags go through that check, and the journeys are built from such taps. The queries
 * read the same live tree, so what they return changes with each tap, tick or reply, and node
 * pointers from before a restart must not be used after it.
 */
#include "harness/harness.h"

#include "harness/audit.h"
#include "look/places.h"
#include "scene/text.h"
#include "scene/tree.h"
#include "shell/root.h"

#include <utility>

namespace corvane {

namespace {

template <typename T>
T& nodeAs(Node& node, const QString& what)
{
    // Casting the pointer gives null on a mismatch, where casting the reference would throw
    // std::bad_cast without the path.
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed)
        throw Refusal(pathOf(node) + " is not " + what);
    return *typed;
}

} // namespace

Harness::Harness()
{
    restart();
}

void Harness::restart()
{
    // Completions still pending belong to the app about to be replaced, so they go before a reply
    // could call one.
    browser.opened.clear();
    http.pending.clear();
    auto root = std::make_unique<Root>(Services{browser, http, system, package});
    // Read before the move, which leaves root null. Only ownership passes to the stage, so the
    // state keeps its address.
    m_state = &root->state();
    m_stage = std::make_unique<Stage>(std::move(root));
}

void Harness::tick(int count)
{
    for (int done = 0; done < count; ++done)
        m_stage->tick();
}

void Harness::tapAt(QPointF point)
{
    m_stage->pointerMove(point);
    m_stage->pointerPress();
    m_stage->pointerRelease();
    if (afterTap)
        afterTap(point);
}

void Harness::hover(const QString& path)
{
    // Unlike a tap, a hover needs only a shown node: it may be covered by another or take no taps.
    const Node& target = node(path);
    if (!target.isShown())
        throw Refusal(path + " is not shown");
    m_stage->pointerMove(target.stageBox().center());
}

void Harness::drag(const QString& path, double distance)
{
    const Node& target = node(path);
    const QPointF start = reach(target);
    // The distance is in the units of the target's parent. Under a parent scaled by 2, a distance
    // of 30 moves the pointer 60 across the stage.
    const double scale = target.parent() ? target.parent()->toStage().m11() : 1;
    m_stage->pointerMove(start);
    m_stage->pointerPress();
    m_stage->pointerMove(start + QPointF(distance * scale, 0));
    m_stage->pointerRelease();
}

void Harness::reply(const QByteArray& body)
{
    if (http.pending.empty())
        throw Refusal("no request is pending");
    // Taken off the list before it runs, since a completion may send a new request and so change
    // the list.
    const Http::Completion completion = std::move(http.pending.back().completion);
    http.pending.pop_back();
    completion(body);
}

void Harness::goHome()
{
    for (const char* button : {"btn_home", "btn_home_fr", "btn_home_nl", "btn_home_it", "btn_home_es"}) {
        if (isShown(button))
            tap(button);
    }
}

void Harness::chooseLanguage(Langue langue)
{
    goHome();
    if (isShown("bt_flag_open"))
        tap("bt_flag_open");
    tick(6);
    tap("bt_flag_" + (langue == Langue::UsEnglish ? "us" : pageSuffix(blockOf(langue))));
}

void Harness::showFamily(Family family)
{
    // The selection's frame number equals the family's value, so a family already on show needs no
    // taps.
    if (frame("clip_selection") == static_cast<int>(family))
        return;
    const FamilyInfo& info = familyInfo(family);
    tap(info.kind == Kind::Camera ? "btn_camera" : "btn_recorder");
    tap("btn_coax");
    if (info.analog)
        return;
    tap("btn_ip");
    // The series' value is the index here, so the names must keep the order of that enum.
    tap(std::array{"btn_altavo", "btn_torvex", "btn_lyraseries"}[static_cast<std::size_t>(info.series)]);
}

void Harness::openPage(const QString& entryKey)
{
    showFamily(entry(entryKey).family);
    tap("btn_" + entry(entryKey).buttonKey());
}

Node* Harness::find(const QString& path) const
{
    const std::vector<Node*> matches = nodesOnPath(root(), path);
    // A hidden match is still returned when none is shown, which lets callers tell a hidden node
    // from a missing one.
    const auto shown = std::ranges::find_if(matches, &Node::isShown);
    if (shown != matches.end())
        return *shown;
    return matches.empty() ? nullptr : matches.front();
}

Node& Harness::node(const QString& path) const
{
    Node* found = find(path);
    if (!found)
        throw Refusal("there is no " + path);
    return *found;
}

bool Harness::isShown(const QString& path) const
{
    // A missing node counts as not shown instead of raising a Refusal, so the journeys can probe
    // for buttons.
    const Node* found = find(path);
    return found && found->isShown();
}

int Harness::frame(const QString& path) const
{
    return nodeAs<Clip>(node(path), "a clip").currentFrame();
}

QString Harness::text(const QString& path) const
{
    return nodeAs<Text>(node(path), "a text").text();
}

QStringList Harness::texts(const QString& path) const
{
    QStringList found;
    forEachNode(node(path), [&](const Node& node) {
        const auto* text = dynamic_cast<const Text*>(&node);
        if (text && text->isShown() && !text->text().isEmpty())
            found << text->text();
    });
    return found;
}

double Harness::gapAboveDocuments() const
{
    const double row = node("txt_datasheet").parent()->stageBox().top();
    double lowest = 0;
    forEachNode(page(), [&](const Node& node) {
        const QRectF box = node.stageBox();
        // A node that reaches below the row's top is left out. With the row at 600 and the lowest
        // bottom at 580, the gap is 20; with nothing above, it is the row's own top.
        if (node.kind() != NodeKind::Clip && node.isShown() && !box.isEmpty() && box.bottom() <= row)
            lowest = std::max(lowest, box.bottom());
    });
    return row - lowest;
}

std::vector<Node*> Harness::targets(Node& top) const
{
    std::vector<Node*> found;
    forEachNode(top, [&](Node& node) {
        // Stricter than reach: the hit at the centre must be the node itself, not a child of it.
        if (node.isTarget() && node.isShown() && m_stage->nodeAt(node.stageBox().center()) == &node)
            found.push_back(&node);
    });
    return found;
}

Clip& Harness::page() const
{
    for (const auto& child : root().children()) {
        if (child->stageBox() == places::page)
            return nodeAs<Clip>(*child, "a clip");
    }
    throw Refusal("no product page is shown");
}

QStringList Harness::takeOpened()
{
    return std::exchange(browser.opened, {});
}

QStringList Harness::audit() const
{
    QStringList faults = auditScene(*m_stage);
    for (const QString& key : m_state->content.takeMissing())
        faults << "missing content: " + key;
    return faults;
}

QPointF Harness::reach(const Node& target) const
{
    // Each check throws before any pointer event is sent, so a refused tap or drag leaves the app
    // as it was.
    if (!target.isShown())
        throw Refusal(pathOf(target) + " is not shown");
    const QPointF centre = target.stageBox().center();
    const Node* hit = m_stage->nodeAt(centre);
    if (!hit)
        throw Refusal(pathOf(target) + " takes no taps");
    // A caption is as good as the button that bears it.
    if (!hit->isWithin(target) && !(hit->isTarget() && target.isWithin(*hit)))
        throw Refusal(pathOf(*hit) + " takes the hit meant for " + pathOf(target));
    return centre;
}

} // namespace corvane
