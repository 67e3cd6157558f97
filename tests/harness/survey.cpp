#include "harness/survey.h"

#include "harness/audit.h"
#include "scene/tree.h"

#include <QSet>

#include <deque>

namespace corvane {

namespace {

void playToEnd(Harness& app)
{
    constexpr int longestAnimation = 60;
    const auto isPlaying = [](const Clip& clip) { return clip.isPlaying(); };
    for (int tick = 0; tick < longestAnimation && !collect<Clip>(app.page(), isPlaying).empty(); ++tick)
        app.tick();
}

// Each clip with a timeline, and the frame that it stands on.
QSet<QString> framesShown(Clip& page)
{
    QSet<QString> frames;
    for (const Ref<Clip>& clip : collect<Clip>(page, [](const Clip& clip) { return clip.frameCount() > 1; }))
        frames.insert(pathOf(*clip) + ':' + QString::number(clip->currentFrame()));
    return frames;
}

} // namespace

void surveyPage(Harness& app, const std::function<void()>& look)
{
    using Route = std::vector<QPointF>;
    app.page();
    const int pageFrame = app.root().currentFrame();
    const auto follow = [&](const Route& route) {
        app.root().gotoAndStop(pageFrame == 3 ? 4 : 3);
        app.root().gotoAndStop(pageFrame);
        for (const QPointF& point : route) {
            app.tapAt(point);
            playToEnd(app);
        }
    };

    // A view is new when some clip stands on a frame not seen before, and a button is tried once for each
    // view that first shows it. That leaves out the mere combinations, such as one pop-up over two tabs.
    QSet<QString> seenFrames;
    QSet<QString> triedButtons;
    for (std::deque<Route> routes{Route()}; !routes.empty(); routes.pop_front()) {
        follow(routes.front());
        const QSet<QString> frames = framesShown(app.page());
        if (seenFrames.contains(frames))
            continue;
        seenFrames.unite(frames);
        look();
        for (const Node* target : app.targets(app.page())) {
            const QPointF centre = target->stageBox().center();
            const QString key = QString("%1 %2,%3").arg(pathOf(*target)).arg(centre.x()).arg(centre.y());
            // A "next" button leads somewhere else from each frame.
            if (triedButtons.contains(key) && !target->name().endsWith("next"))
                continue;
            triedButtons.insert(key);
            routes.push_back(routes.front());
            routes.back().push_back(centre);
        }
    }
    follow({});
    app.takeOpened();
}

} // namespace corvane
