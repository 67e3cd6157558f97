#pragma once

#include "catalogue/content.h"
#include "scene/clip.h"

namespace corvane {

// The ground and the top bar with the maker's name. Returns the maker's logo, which nothing may depend on.
Node& addBackdrop(Clip& root);
void addTitle(Clip& root, const Content& content, Block block);
// Where the words of the bar's title end, in the language of the block.
double titleEnd(const Content& content, Block block);
// The pane of an intro frame: the invitation and the showcase.
void addIntro(Clip& root, const Content& content, Block block);

} // namespace corvane
