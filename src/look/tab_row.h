#pragma once

#include "scene/button.h"
#include "scene/clip.h"
#include "scene/shape.h"
#include "scene/text.h"

namespace corvane {

// A row of tabs of equal width, with a mark on the current one. Tabs count from 1, like the frames they
// lead to; their owner wires the buttons and moves the mark.
class TabRow : public Clip {
public:
    enum class Look {
        // Words on a rule, the current one underlined: the tabs of a page.
        Underlined,
        // A thumb on a track: a choice within a tab or a sheet.
        Segments,
    };

    struct Tab {
        QString buttonName;
        QString caption;
        QString captionName;
    };

    TabRow(const QRectF& box, Look look, const std::vector<Tab>& tabs);

    int count() const { return static_cast<int>(m_buttons.size()); }
    Button& button(int tab) const { return *m_buttons.at(tab - 1); }
    Text& caption(int tab) const { return *m_captions.at(tab - 1); }
    void mark(int tab);

private:
    Look m_look;
    Shape* m_mark = nullptr;
    std::vector<Button*> m_buttons;
    std::vector<Text*> m_captions;
};

} // namespace corvane
