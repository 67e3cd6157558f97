#pragma once

#include "catalogue/entries.h"
#include "popups/demos/topic.h"
#include "scene/node.h"

// The demonstrations that stand still. Each fills the canvas that it is given.
namespace corvane::stills {

void wdr(Node& canvas, const Topic& words, const Entry& camera);
void noise(Node& canvas, const Topic& words, const Entry& camera);
void fisheye(Node& canvas, const Topic& words, const Entry& camera);
void panorama(Node& canvas, const Topic& words, const Entry& camera);
void peopleCounting(Node& canvas, const Topic& words, const Entry& camera);
void poeExtender(Node& canvas, const Topic& words, const Entry& camera);
void h265(Node& canvas, const Topic& words, const Entry& camera);
void ndaa(Node& canvas, const Topic& words, const Entry& camera);

} // namespace corvane::stills
