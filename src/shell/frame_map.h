#pragma once

#include "catalogue/entries.h"
#include "scene/frames.h"

// The root timeline: the preloader, then a block for each language, made of its intro, the cameras by
// number, a gap and the recorders by number.
namespace corvane::frame_map {

inline constexpr int preloader = 1;

int last();
int intro(Block block);
int product(const Entry& entry, Block block);
Frames products(Block block);

QString introLabel(Block block);
QString productLabel(const Entry& entry, Block block);

} // namespace corvane::frame_map
