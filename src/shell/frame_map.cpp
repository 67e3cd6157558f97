/*
 * Computes the root's frame numbers by counting catalogue entries, so a new entry shifts all later
 * frames by itself. Each block starts where the one before it ended, and the result is worked out
 * once, on first use. Layout and scripts both ask here, which keeps them on the same frames.
 */
#include "shell/frame_map.h"

#include <limits>

namespace corvane::frame_map {

namespace {

// The frames that a block gives to the entries of one kind, up to this number.
int countOf(Kind kind, Block block, int last = std::numeric_limits<int>::max())
{
    return static_cast<int>(std::ranges::count_if(entries(), [=](const Entry& entry) {
        return entry.kind() == kind && entry.hasPagesIn(block) && entry.number() <= last;
    }));
}

struct BlockFrames {
    int intro;
    int gap;
    int last;
};

const BlockFrames& framesOf(Block block)
{
    static const auto blocks = [] {
        std::vector<BlockFrames> found;
        for (const Block each : allBlocks) {
            // With 30 cameras and 10 recorders the first block has its intro on 2, cameras on 3 to
            // 32, the gap on 33 and recorders on 34 to 43; the next intro is 44.
            const int intro = (found.empty() ? preloader : found.back().last) + 1;
            const int gap = intro + countOf(Kind::Camera, each) + 1;
            found.push_back({.intro = intro, .gap = gap, .last = gap + countOf(Kind::Recorder, each)});
        }
        return found;
    }();
    return blocks[static_cast<std::size_t>(block)];
}

} // namespace

int last()
{
    return framesOf(allBlocks.back()).last;
}

int intro(Block block)
{
    return framesOf(block).intro;
}

// Ranks the entry by number among those of its kind with pages in the block. The entry must have
// such pages itself, or it is not counted.
int product(const Entry& entry, Block block)
{
    const int before = entry.kind() == Kind::Camera ? framesOf(block).intro : framesOf(block).gap;
    return before + countOf(entry.kind(), block, entry.number());
}

Frames products(Block block)
{
    return {intro(block) + 1, framesOf(block).last};
}

QString introLabel(Block block)
{
    return "intro_" + pageSuffix(block);
}

QString productLabel(const Entry& entry, Block block)
{
    return entry.key + (block == Block::English ? "" : "_") + pageSuffix(block);
}

} // namespace corvane::frame_map
