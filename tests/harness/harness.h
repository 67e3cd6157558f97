#pragma once

#include "catalogue/entries.h"
#include "harness/fakes.h"
#include "scene/stage.h"
#include "state/shared_state.h"

#include <stdexcept>

namespace corvane {

// Something that a user could not have done. The app is unchanged.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const QString& reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};

// The whole app without a window, on a fake clock, browser and network, used as a user would use it.
//
// A path such as "clip_selection/btn_1e" has instance or class names for steps, each looked for at any depth
// under the one before. The first match that is shown wins, else the first. The empty path is the root.
class Harness {
public:
    Harness();
    // A new app on its preloader. The system's name stays.
    void restart();

    // Acting
    void tick(int count = 1);
    // Long enough for any animation to end.
    void settle() { tick(45); }
    void tap(const QString& path) { tap(node(path)); }
    void tap(const Node& target) { tapAt(reach(target)); }
    void tapAt(QPointF point);
    void hover(const QString& path);
    void drag(const QString& path, double distance);
    void swipe(Event direction) { m_stage->swipe(direction); }
    // Completes the newest pending request.
    void reply(const QByteArray& body);

    // Journeys, by real taps. They start from any screen.
    void goHome();
    void chooseLanguage(Langue langue);
    void showFamily(Family family);
    void openPage(const QString& entryKey);

    // Looking
    Stage& stage() const { return *m_stage; }
    Clip& root() const { return m_stage->root(); }
    const SharedState& state() const { return *m_state; }
    Node* find(const QString& path) const;
    Node& node(const QString& path) const;
    bool isShown(const QString& path) const;
    int frame(const QString& path) const;
    QString text(const QString& path) const;
    // Every shown text under a node that is not empty, in layout order.
    QStringList texts(const QString& path) const;
    // The targets under a node that a finger can get at, in layout order.
    std::vector<Node*> targets(Node& top) const;
    // The product page that the root stands on.
    Clip& page() const;
    // From the lowest shown text, shape or picture of the page to the top of its datasheet button.
    double gapAboveDocuments() const;
    // The addresses handed to the browser since the last call.
    QStringList takeOpened();
    QStringList audit() const;

    FakeBrowser browser;
    FakeHttp http;
    FakeSystem system;
    FakePackage package;
    // Hears of each tap once it is over.
    std::function<void(QPointF)> afterTap;

private:
    QPointF reach(const Node& target) const;

    std::unique_ptr<Stage> m_stage;
    const SharedState* m_state = nullptr;
};

} // namespace corvane
