/*
 * Shows the picture listed for the current frame.
 */
#include "tools/picture_clip.h"

namespace corvane {

// The highest key becomes the frame count, so sources must not be empty.
PictureClip::PictureClip(const QRectF& box, const Sources& sources, const PictureStyle& style)
    : Clip(box, sources.rbegin()->first)
{
    auto& picture = add<Picture>(rect(), QString(), style);
    animate([&picture, sources](int frame) {
        picture.setSource(sources.contains(frame) ? sources.at(frame) : QString());
    });
    stop();
}

} // namespace corvane
