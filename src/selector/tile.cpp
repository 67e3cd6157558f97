/*
 * Draws an entry as a card with picture and caption, and fades the whole card between full opacity
 * and 0.28 on its own timeline. A jump to frame 2 or 9 starts a run, and pose() turns the frame
 * reached into an opacity. The dimming run stops on frame 8; the restoring run passes frame 14 and
 * comes to rest on frame 1.
 */
#include "selector/tile.h"

#include "look/theme.h"
#include "scene/picture.h"
#include "scene/text.h"

#include <cmath>

namespace corvane {

Tile::Tile(const QRectF& box, const Entry& entry, const QString& caption)
    : Clip(box, lastRestoring)
    , m_entry(entry)
{
    const double margin = std::round(height() / 14);
    const double captionHeight = 18 + margin;
    const TextStyle style = theme::body.sized(height() > 150 ? 15 : 13).centred();
    add<Shape>(rect(), ShapeStyle{.fill = entry.withdrawn ? theme::ground : theme::white,
                                  .edge = theme::edge,
                                  .radius = theme::radius});
    auto& picture =
        add<Picture>(rect().adjusted(margin + 2, margin, -margin - 2, -captionHeight - 2), entry.picture());
    picture.setOpacity(entry.withdrawn ? 0.45 : 1);
    add<Text>(QRectF(2, height() - captionHeight - 1, width() - 4, 22), caption,
              entry.withdrawn ? style.coloured(theme::muted) : style);

    animate([this](int frame) { pose(frame); });
    setScript(1, [this] { stop(); });
    setScript(firstRestoring - 1, [this] { stop(); });
}

// Frame 5 is halfway from 2 to 8, so it asks for an opacity of 0.64. Frame 1 matches neither
// branch and keeps what frame 14 left.
void Tile::pose(int frame)
{
    // A run only ever moves towards its end, so a tile that is replayed into the look it has does not blink.
    constexpr double dimmed = 0.28;
    const auto progress = [frame](int first, int last) { return double(frame - first) / (last - first); };
    if (isDimming())
        setOpacity(std::min(opacity(), std::lerp(1.0, dimmed, progress(firstDimming, firstRestoring - 1))));
    else if (frame >= firstRestoring)
        setOpacity(std::max(opacity(), std::lerp(dimmed, 1.0, progress(firstRestoring, lastRestoring))));
}

} // namespace corvane
