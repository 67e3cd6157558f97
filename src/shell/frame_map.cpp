#include "shell/frame_map.h"

namespace corvane::frame_map {

int intro(Block block)
{
    return PerBlock<int>{.en = 2, .fr = 67, .nl = 129, .it = 191, .es = 253}[block];
}

int product(const Entry& entry, Block block)
{
    constexpr int gap = 49;
    return intro(block) + (entry.kind() == Kind::Camera ? 0 : gap) + entry.number();
}

Frames products(Block block)
{
    int lastProduct = 0;
    for (const Entry& entry : entries()) {
        if (entry.hasPagesIn(block))
            lastProduct = std::max(lastProduct, product(entry, block));
    }
    return {intro(block) + 1, lastProduct};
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
