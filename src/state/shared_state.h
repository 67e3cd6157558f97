#pragma once

#include "catalogue/content.h"
#include "catalogue/feature_set.h"
#include "platform/services.h"
#include "scene/clip.h"

namespace corvane {

// The glow of the chosen tile or thumbnail, and of all the others.
inline constexpr Glow glow1{.colour = 0xee3124, .alpha = 0.5, .blur = 15};
inline constexpr Glow glow0{};

// What the root owns for the whole run and lends to the clips that it builds.
struct SharedState {
    Services services;
    Content content;

    Langue langue = Langue::UsEnglish;
    // 1 while a feature pop-up is open.
    int clip_lock = 0;
    // Which of the two resolution icons was pressed last.
    int res4ou5 = 4;
    // The filter flags: the features whose icons are pressed.
    FeatureSet fct;

    Ref<Node> logo_cvn;
    // These two stand on the product frames only.
    Ref<Clip> clp_onvif;
    Ref<Clip> clp_onvif_logos;

    Block block() const { return blockOf(langue); }
    // One of the maker's captions: "menu1", "datasheet", "mount_jb", "icoc_4k".
    QString caption(Block language, const QString& base) const
    {
        return content.text(language, "captions." + base);
    }
    void open(const QUrl& address) const { services.browser.open(address); }

    void showOnvifOverlays(bool shown) const
    {
        if (clp_onvif && clp_onvif_logos) {
            clp_onvif->setVisible(shown);
            clp_onvif_logos->setVisible(shown);
        }
    }
};

} // namespace corvane
