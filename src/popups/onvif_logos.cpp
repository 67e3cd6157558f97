/*
 * Offers one frame for each row of marks, drawn as an emblem with two lines of text beside it, and
 * sets no script, so which frame shows is left to the owner.
 */
#include "popups/onvif_logos.h"

#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"

#include <array>

namespace corvane {

namespace {

struct Mark {
    const char* emblem;
    const char* name = "ONVIF";
    const char* subject = "IP video";
};

// No mark names a conformance profile: the datasheets do. The sixth stands on products that claim nothing.
constexpr std::array marks{
    Mark{.emblem = "icons/globe"},
    Mark{.emblem = "icons/network"},
    Mark{.emblem = "icons/video"},
    Mark{.emblem = "icons/lens"},
    Mark{.emblem = "icons/screens"},
    Mark{.emblem = "icons/video", .name = "Corvane", .subject = "Video"},
    Mark{.emblem = "icons/drive", .subject = "Nexalor"},
    Mark{.emblem = "icons/drive", .subject = "Vigilon"},
};

} // namespace

OnvifLogos::OnvifLogos(const QRectF& box)
    : Clip(box, static_cast<int>(marks.size()))
{
    // Frames count from 1 and rows from 0, so frame 6 shows marks[5], and a row put in between
    // would shift those after it. The mark may be captured by reference because the table is
    // static.
    for (int frame = 1; const Mark& mark : marks) {
        onFrames(frame++, [this, &mark] {
            add<Picture>(QRectF(4, 8, 28, 28), mark.emblem, theme::muted);
            add<Text>(QRectF(38, 4, width() - 38, 19), mark.name,
                      theme::label.weighted(QFont::Bold).coloured(theme::muted));
            add<Text>(QRectF(38, 22, width() - 38, 18), mark.subject, theme::small);
        });
    }
}

} // namespace corvane
