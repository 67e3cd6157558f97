#pragma once

#include "catalogue/entries.h"
#include "popups/popup.h"

#include <QUrl>

namespace corvane {

// What all the classes of one demonstration have in common.
struct StillDemo {
    const char* topic;
    void (*draw)(Node& canvas, const Topic& words, const Entry& camera);
    const char* closeButton = "bt_fermer";
    const char* closeHandler = "click_fermer";
    const char* linkButton = nullptr;
    const char* linkHandler = nullptr;
    const char* linkCaptionField = "";
    // For a clip of this block and the language chosen. An empty address opens nothing.
    QUrl (*address)(Block block, Langue chosen) = nullptr;
};

// A pop-up that opens on one picture, with a close button and at most one link.
class StillPopup : public Popup {
public:
    StillPopup(SharedState& state, Block block, const QString& className, OverlayForm form,
               const StillDemo& demo, const Entry& camera);

private:
    void layOut();
    void frame2();
    void openLink() const;

    const StillDemo& m_demo;
    const Entry& m_camera;
    Ref<Button> m_closeButton;
    Ref<Button> m_linkButton;
};

} // namespace corvane
