#pragma once

#include "catalogue/content.h"
#include "scene/clip.h"

namespace corvane {

// The ground and the top bar with the maker's name.
void addBackdrop(Clip& root);
void addTitle(Clip& root, const Content& content, Block block);
// A watermark in the intro's corner. It comes and goes with the panels, so nothing may depend on it.
Node& addMakerLogo(Clip& root);
// The pane of an intro frame: the invitation and the showcase.
void addIntro(Clip& root, const Content& content, Block block);

} // namespace corvane
