/*
 * Gives each demonstration's button its name and derives the caption from it; the pop-up itself is
 * an empty clip added to the host.
 */
#include "popups/feature_popups.h"

namespace corvane {

QString demoButtonName(Demo demo)
{
    // Indexed by the value of Demo, so the names must keep the order of its enumerators. A value
    // past the twelfth makes at() throw.
    return std::array{"bt_wdr", "bt_3dnr",   "bt_screens", "bt_h265", "bt_analytics", "bt_poe",
                      "bt_360", "bt_images", "bt_pano",    "bt_ndaa", "bt_peoplec",   "bt_aio"}
        .at(static_cast<std::size_t>(demo));
}

ButtonFace demoButtonFace(const Content&, Demo demo, Block)
{
    // Drops the prefix "bt_": "bt_wdr" is captioned "wdr".
    return {.caption = demoButtonName(demo).mid(3)};
}

Clip& addFeaturePopup(Node& host, SharedState&, Demo, const Entry&, Block)
{
    return host.add<Clip>();
}

void wireDemoButton(Button&, Clip&, SharedState&, Demo)
{
}

} // namespace corvane
