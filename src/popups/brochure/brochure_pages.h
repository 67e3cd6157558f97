#pragma once

#include "popups/demos/topic.h"
#include "scene/button.h"
#include "state/shared_state.h"

namespace corvane {

// The four pages of the brochure, turned by a swipe anywhere on the screen or by their two buttons.
class BrochurePages : public Clip {
public:
    BrochurePages(const QRectF& box, SharedState& state, Topic words);

private:
    void layOutFunctions();
    void layOutFoot();
    void frame1();
    void frame3();
    void wireDocument(Button& button, const QString& name);
    void openSite() const;

    SharedState& m_state;
    Topic m_words;
    Button* bt_prev = nullptr;
    Button* bt_next = nullptr;
    Button* button_brochure_ncl = nullptr;
    Button* bt_nclweb = nullptr;
    std::array<Ref<Button>, 3> m_functionButtons;
};

} // namespace corvane
