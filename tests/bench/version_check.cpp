/*
 * Times what a version file costs the main thread, first as it arrives and then when the update
 * page is opened on its news. The bodies are built in memory, nearly all of them filled up to the
 * fetcher's limit with one repeated piece of markup or text, so that each strains a different part
 * of the reading. Each reply answers a request of its own, so a new check is started before each
 * one.
 */
#include "bench/bench.h"
#include "platform/native_http.h"

#include <QStringEncoder>

#include <stdexcept>

namespace corvane {

namespace {

// The largest body that the fetcher keeps.
const qsizetype largestBody = HttpLimits().largestBody;

// `unit` over and over between the head and the tail, as many times as the largest body has room for.
QByteArray filled(const QByteArray& head, const QByteArray& unit, const QByteArray& tail)
{
    // Only whole units go in, so the body may end short of the limit by less than one unit: with
    // room for 100 bytes, an 18-byte unit goes in five times and 10 bytes stay free. Room for less
    // than one unit throws, also when the head and tail alone pass the limit. The unit must not be
    // empty, as its size is a divisor.
    const qsizetype room = largestBody - head.size() - tail.size();
    if (room < unit.size())
        throw std::logic_error("a body past the fetcher's limit");
    return head + unit.repeated(room / unit.size()) + tail;
}

QByteArray withNews(const QByteArray& unit)
{
    // The unit goes in as raw XML, so "&#233;" stays a reference of six bytes for one letter.
    return filled("<release><ver_current>12</ver_current><ver_new_en>", unit, "</ver_new_en></release>");
}

// Levels of start tags, each declaring this many namespaces.
QByteArray declaringLevels(int levels, int declarations)
{
    QByteArray tags = "<release><ver_current>12</ver_current>";
    for (int level = 0; level < levels; ++level) {
        tags += "<n";
        // The running number makes each prefix unique across the levels: with 64 to a level, level
        // 2 starts at p128, and 18 levels end at p1151. The tags stay open, so all the prefixes
        // are in scope for what is appended.
        for (int declaration = 0; declaration < declarations; ++declaration)
            tags += " xmlns:p" + QByteArray::number(level * declarations + declaration) + "='u'";
        tags += '>';
    }
    return tags;
}

struct Body {
    const char* what;
    QByteArray bytes;
};

std::vector<Body> versionFiles()
{
    // The names run from a0 to a63, because XML forbids the same attribute twice in one tag.
    QByteArray crowded;
    for (int attribute = 0; attribute < 64; ++attribute)
        crowded += " a" + QByteArray::number(attribute) + "=''";
    QStringEncoder utf16("UTF-16LE");
    // Each character here takes two bytes in UTF-16, hence half the limit. The 25 characters
    // chopped off below make room for the 23 of the closing tags.
    const QString plainText = QString::fromLatin1(withNews("A new calculator. ")).left(largestBody / 2 - 1);
    // The bodies with an empty tail end while elements are still open. In the one labelled
    // Latin-1, the bytes 0x93, 0x94, 0x96 and 0x80 are quotes, a dash and the euro sign in
    // windows-1252, but control codes in ISO-8859-1.
    return {
        {"plain words", withNews("A new calculator. ")},
        {"18 x 64 namespaces, short tags", filled(declaringLevels(18, 64), "<a/>", "")},
        {"18 x 64 namespaces, prefixed tags", filled(declaringLevels(18, 64), "<p1:a/>", "")},
        {"nested elements", filled("<release><ver_current>12</ver_current>", "<a>", "")},
        {"tags of 64 attributes",
         filled("<release><ver_current>12</ver_current>", "<b" + crowded + "/>", "")},
        {"empty tags", filled("<release><ver_current>12</ver_current>", "<a/>", "</release>")},
        {"equals signs in the news", withNews("=")},
        {"comments of equals signs",
         filled("<release><ver_current>12</ver_current>", "<!--====-->", "</release>")},
        {"character references", withNews("&#233;")},
        {"windows-1252 under a Latin-1 label",
         filled(
             "<?xml version='1.0' encoding='ISO-8859-1'?><release><ver_current>12</ver_current><ver_new_en>",
             "\x93PTZ\x94 \x96 \x80 ", "</ver_new_en></release>")},
        {"UTF-16", utf16.encode(plainText.chopped(25) + "</ver_new_en></release>")},
    };
}

// Words in nine scripts, as a maker might gather the news of every edition into one.
QByteArray mixedScripts()
{
    // The limit counts bytes, and most of these letters take two or three in UTF-8. Repeating
    // whole units never cuts a letter in half.
    return withNews("camera камера κάμερα カメラ 摄像机 كاميرا מצלמה कैमरा กล้อง ");
}

} // namespace

void measureVersionCheck()
{
    Harness app;
    app.system.systemName = "Windows";
    app.tick();
    auto& clip = dynamic_cast<Clip&>(app.node("clip_about_en_250"));
    // A new request, as the About page's close button makes one.
    const auto startCheck = [&] {
        clip.gotoAndStop(10);
        clip.gotoAndStop(1);
    };

    std::printf("A version file on the main thread, from its arrival to the badge\n");
    // With 40 laps the 99th percentile is the second slowest: 0.99 * 39 is 38.61, cut to index 38.
    constexpr int laps = 40;
    for (const auto& [what, body] : versionFiles()) {
        std::vector<double> times;
        for (int lap = 0; lap < laps; ++lap) {
            startCheck();
            QElapsedTimer timer;
            timer.start();
            app.reply(body);
            times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        reportLaps(what, times);
    }

    for (const double scale : {1.0, 2.0}) {
        std::printf("Tap to the painted update page at %.0f x %.0f\n", stageSize.width() * scale,
                    stageSize.height() * scale);
        Stopwatch watch(app, scale);
        for (const auto& [what, body] :
             {std::pair("one word",
                        QByteArray("<r><ver_current>12</ver_current><ver_new_en>New</ver_new_en></r>")),
              std::pair("32 KB of plain words", withNews("A new calculator. ")),
              std::pair("32 KB in nine scripts", mixedScripts())}) {
            // The reply is handled and painted before the clock restarts, so the lap holds only
            // the tap and the painting of the page.
            for (int lap = 0; lap < laps; ++lap) {
                startCheck();
                app.reply(body);
                watch.skip();
                app.tap("btn_about");
                watch.lap();
            }
            watch.report(what);
        }
    }
}

} // namespace corvane
