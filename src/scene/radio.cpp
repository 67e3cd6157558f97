/*
 * A tap walks the parent's children, so that selecting one button clears the others with an equal
 * group string.
 */
#include "scene/radio.h"

namespace corvane {

Radio::Radio(const QRectF& box, QString group, int value)
    : Button(box)
    , m_group(std::move(group))
    , m_value(value)
{
}

void Radio::select()
{
    for (const auto& sibling : parent()->children()) {
        auto* radio = dynamic_cast<Radio*>(sibling.get());
        if (radio && radio->m_group == m_group) {
            radio->m_selected = radio == this;
            radio->showState();
        }
    }
}

void Radio::setEnabled(bool enabled)
{
    m_enabled = enabled;
    showState();
}

void Radio::dispatch(Event event)
{
    // Without this check a disabled button would still be selected by a tap.
    if (!m_enabled || !stage())
        return;
    if (event == Event::Tap)
        select();
    Button::dispatch(event);
}

} // namespace corvane
