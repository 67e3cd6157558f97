#pragma once

#include "catalogue/content.h"
#include "scene/clip.h"

namespace corvane {

// The ground and the top bar's title.
void addBackdrop(Clip& root);
// The maker's emblem, over the plain camera that the title has without it.
Node& addMakerLogo(Clip& root);
// The pane of an intro frame: the invitation and the showcase.
void addIntro(Clip& root, const Content& content, Block block);

} // namespace corvane
