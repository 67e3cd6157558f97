/*
 * Builds a clip with one frame for each row of the marks table, every frame showing an emblem with
 * two lines of text beside it.
 */
#include "popups/panels/onvif_logos.h"

#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"

#include <array>

namespace corvane {

namespace {

// A row that sets only its emblem takes the two default texts.
struct Mark {
    const char* emblem;
    const char* name = "ONVIF";
    const char* subject = "Corvane IP";
};

// No mark names a conformance profile: the datasheets do. The sixth stands on products that claim nothing.
constexpr std::array marks{
    Mark{.emblem = "icons/globe"},
    Mark{.emblem = "icons/network"},
    Mark{.emblem = "icons/video"},
    Mark{.emblem = "icons/lens"},
    Mark{.emblem = "icons/screens"},
    Mark{.emblem = "icons/video", .name = "Corvane", .subject = "CCTV"},
    Mark{.emblem = "icons/drive", .subject = "Nexalor"},
    Mark{.emblem = "icons/drive", .subject = "Vigilon"},
};

} // namespace

OnvifLogos::OnvifLogos(const QRectF& box)
    : Clip(box, static_cast<int>(marks.size()))
{
    // Frames count from 1 in table order, so a row inserted in the middle renumbers those after
    // it. The callback may hold a reference to the mark because the table has static storage.
    for (int frame = 1; const Mark& mark : marks) {
        onFrames(frame++, [this, &mark] {
            add<Picture>(QRectF(2, 9, 26, 26), mark.emblem, theme::muted);
            add<Text>(QRectF(34, 4, width() - 34, 19), mark.name,
                      theme::label.weighted(QFont::Bold).coloured(theme::muted));
            add<Text>(QRectF(34, 22, width() - 34, 18), mark.subject, theme::small);
        });
    }
}

} // namespace corvane
