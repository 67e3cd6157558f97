/*
 * Drives a Harness through taps, drags and page changes, and times each one until the Stopwatch
 * has repainted the damage. One Harness and one Stopwatch serve all the sections, so each section
 * starts from the state that the last one left. Setup is kept out of the figures by a skip()
 * before the step that counts, and report() empties the laps for the next heading.
 */
#include "bench/bench.h"

#include <QRegularExpression>

#include <cstdio>

namespace corvane {

namespace {

void sweepKnob(Harness& app, Stopwatch& watch, const QString& path)
{
    const QPointF start = app.node(path).stageBox().center();
    app.stage().pointerMove(start);
    app.stage().pointerPress();
    watch.skip();
    // 100 laps, with dx from 0 to 396. Each takes in the pointer's move, one tick and the repaint.
    for (double dx = 0; dx < 400; dx += 4) {
        app.stage().pointerMove(start + QPointF(dx, 0));
        app.tick();
        watch.lap();
    }
    app.stage().pointerRelease();
}

void openEveryPopup(Harness& app, Stopwatch& watch)
{
    // Anchored at both ends: "bt_360" matches and "bt_360_on" does not, while "bt_ref_" may have
    // any ending.
    static const QRegularExpression opener(
        "^bt_(wdr|3dnr|screens|h265|analytics|poe|360|images|pano|ndaa|peoplec|aio|comp|ncl1|ref_.*)$");
    for (const Entry& entry : entries()) {
        if (entry.withdrawn)
            continue;
        for (const int tab : {1, 3}) {
            const auto showTab = [&] {
                app.goHome();
                app.openPage(entry.key);
                app.page().gotoAndStop(tab);
            };
            showTab();
            // Only the centres are kept, as the page is opened anew before each tap below.
            std::vector<QPointF> buttons;
            for (const Node* target : app.targets(app.page())) {
                if (target->name().contains(opener))
                    buttons.push_back(target->stageBox().center());
            }
            for (const QPointF& button : buttons) {
                // Brings back the tab without the last pop-up; the skip after it keeps that work
                // out of the lap.
                showTab();
                watch.skip();
                app.tapAt(button);
                watch.lap();
            }
        }
    }
}

} // namespace

void tourPages(Harness& app, const std::function<void()>& atView)
{
    static const QRegularExpression tabName("^bt[1-5]_");
    for (const Langue langue :
         {Langue::UsEnglish, Langue::French, Langue::Dutch, Langue::Italian, Langue::Spanish}) {
        app.chooseLanguage(langue);
        for (const FamilyInfo& family : families()) {
            for (const Entry& entry : entries()) {
                if (entry.family != family.family || entry.withdrawn || !entry.hasPagesIn(blockOf(langue)))
                    continue;
                app.openPage(entry.key);
                atView();
                std::vector<QPointF> tabs;
                for (const Node* target : app.targets(app.page())) {
                    if (target->name().contains(tabName))
                        tabs.push_back(target->stageBox().center());
                }
                // The first tab found is not tapped, as atView has already run on the page as it
                // opened. Each page toured must have at least one tab, or begin() + 1 would pass
                // the end.
                for (const QPointF& tab : std::vector(tabs.begin() + 1, tabs.end())) {
                    app.tapAt(tab);
                    atView();
                }
            }
        }
    }
    // Without this, whatever follows a tour would run in Spanish, the last language of the loop.
    app.chooseLanguage(Langue::UsEnglish);
}

void measureResponse(double scale)
{
    std::printf("Event to painted picture at %.0f x %.0f\n", stageSize.width() * scale,
                stageSize.height() * scale);
    Harness app;
    app.tick();
    Stopwatch watch(app, scale);

    app.afterTap = [&](QPointF) { watch.lap(); };
    tourPages(app, [&] { watch.skip(); });
    // The sections below call lap() themselves, and the hook would add laps of its own. It also
    // refers to watch, which is destroyed before app.
    app.afterTap = {};
    watch.report("pages and tabs");

    for (const Entry& entry : entries()) {
        if (entry.withdrawn)
            continue;
        app.openPage(entry.key);
        // Frames count from 1. The change of tab is not timed, since sweepKnob skips before its
        // first lap.
        for (int tab = 1; tab <= app.page().frameCount(); ++tab) {
            app.page().gotoAndStop(tab);
            if (app.isShown("slider360_list_286"))
                sweepKnob(app, watch, "slider360_list_286/sliderKnob");
        }
    }
    watch.report("spins");

    openEveryPopup(app, watch);
    watch.report("opening a pop-up");

    app.goHome();
    app.tap("btn_skus_on");
    sweepKnob(app, watch, "sld_list/sliderKnob");
    watch.report("SKU slider");
    app.tap("btn_skus_off");

    app.tap("btn_fov_on");
    // Both sliders go into one figure of 200 laps.
    sweepKnob(app, watch, "slider_d");
    sweepKnob(app, watch, "slider_z");
    watch.report("calculator");
    app.tap("btn_fov_off");

    app.showFamily(Family::Pvx);
    for (const QString icon : {"bt_ip68", "bt_ptz", "bt_4k", "bt_360", "bt_mfz", "bt_pir", "bt_ik10"}) {
        app.tap(icon);
        app.settle();
        watch.skip();
        app.tap(icon + "_on");
        // The first lap times the tap that releases the filter, and the next seven time one tick
        // each. The eighth tick falls in no lap. Seven icons give 56 laps.
        for (int tick = 0; tick < 8; ++tick) {
            watch.lap();
            app.tick();
        }
    }
    watch.report("filter release");
}

} // namespace corvane
