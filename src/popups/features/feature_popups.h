#pragma once

#include "catalogue/entries.h"
#include "look/button_plate.h"
#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

enum class Demo {
    Wdr,
    Noise,
    Screens,
    H265,
    Analytics,
    Poe,
    Fisheye,
    PtzImages,
    Panorama,
    Ndaa,
    PeopleCounting,
    AllInOne,
};

// "bt_wdr" and its like.
QString demoButtonName(Demo demo);
ButtonFace demoButtonFace(const Content& content, Demo demo, Block block);

// Adds the closed pop-up of the class that serves this entry and language. The host works in a page's units,
// and names the instance.
Clip& addFeaturePopup(Node& host, SharedState& state, Demo demo, const Entry& entry, Block block);

// A tap opens the pop-up, unless another one holds the lock.
void wireDemoButton(Button& button, Clip& popup, SharedState& state, Demo demo);

} // namespace corvane
