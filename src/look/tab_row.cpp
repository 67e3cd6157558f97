/*
 * Lays a row of equal buttons over a rule or a track and moves one mark between them. The
 * constructor fills the button and caption lists first, since mark() takes its cell width from
 * count() and restyles every caption.
 */
#include "look/tab_row.h"

#include "look/grid.h"
#include "look/theme.h"

namespace corvane {

TabRow::TabRow(const QRectF& box, Look look, const std::vector<Tab>& tabs)
    : Clip(box)
    , m_look(look)
{
    if (look == Look::Underlined) {
        add<Shape>(QRectF(0, height() - 1, width(), 1), theme::rule);
        m_mark = &add<Shape>(QRectF(), ShapeStyle{.fill = theme::red});
    } else {
        add<Shape>(rect(), theme::track);
        m_mark = &add<Shape>(QRectF(), theme::thumb);
    }

    const Grid cells{.area = rect(), .columns = static_cast<int>(tabs.size())};
    for (const Tab& tab : tabs) {
        // count() is still the number of buttons made so far, so it serves as this button's cell,
        // counted from 0.
        auto& button = addNamed<Button>(tab.buttonName, cells.cell(count()));
        m_buttons.push_back(&button);
        m_captions.push_back(&button.addNamed<Text>(tab.captionName, inset(button.rect(), 6, 2), tab.caption,
                                                    theme::label.centred().shrinking()));
    }
    mark(1);
}

void TabRow::mark(int tab)
{
    const QRectF cell = Grid{.area = rect(), .columns = count()}.cell(tab - 1);
    // The underline takes the lowest 3 units of the row, where the rule has only 1; the thumb
    // stays 3 inside its cell.
    m_mark->setBox(m_look == Look::Underlined ? cell.adjusted(0, height() - 3, 0, 0) : inset(cell, 3));
    for (int each = 1; each <= count(); ++each)
        caption(each).setStyle(caption(each).style().coloured(each == tab ? theme::ink : theme::muted));
}

} // namespace corvane
