#pragma once

#include "look/tab_row.h"
#include "popups/demos/topic.h"
#include "state/shared_state.h"

namespace corvane {

// One tab and one frame for each analytics function, each with the button for its document.
class AnalyticsPages : public Clip {
public:
    AnalyticsPages(const QRectF& box, SharedState& state, Topic words);

private:
    void layOutTab(int tab);
    void tabFrame(int tab);
    void openTable() const;
    void openDatasheet(const QString& name) const;

    SharedState& m_state;
    Topic m_words;
    TabRow* m_tabs = nullptr;
    Ref<Button> m_documentButton;
};

} // namespace corvane
