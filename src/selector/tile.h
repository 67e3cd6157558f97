#pragma once

#include "catalogue/entries.h"
#include "scene/clip.h"

namespace corvane {

// An entry's picture and caption. It rests on frame 1, dims from frame 2 and is restored from frame 9.
class Tile : public Clip {
public:
    Tile(const QRectF& box, const Entry& entry, const QString& caption);

    const Entry& entry() const { return m_entry; }
    void dim() { gotoAndPlay(firstDimming); }
    void restore() { gotoAndPlay(firstRestoring); }
    // Dimmed, or on its way there.
    bool isDimming() const { return currentFrame() >= firstDimming && currentFrame() < firstRestoring; }

private:
    static constexpr int firstDimming = 2;
    static constexpr int firstRestoring = 9;
    static constexpr int lastRestoring = 14;

    void pose(int frame);

    const Entry& m_entry;
};

} // namespace corvane
