/*
 * Marks the selected segment by showing its thumb and turning the caption from muted to ink.
 */
#include "look/segment_radio.h"

#include "look/grid.h"
#include "look/theme.h"

namespace corvane {

SegmentRadio::SegmentRadio(const QRectF& box, const QString& group, int value, const QString& caption)
    : Radio(box, group, value)
    , m_thumb(add<Shape>(inset(rect(), 3), theme::thumb))
    , m_caption(add<Text>(inset(rect(), 4), caption, theme::label.centred().coloured(theme::muted)))
{
    // Matches the caption, which starts muted, until showState() sets both.
    m_thumb.setVisible(false);
}

void SegmentRadio::showState()
{
    m_thumb.setVisible(isSelected());
    m_caption.setStyle(m_caption.style().coloured(isSelected() ? theme::ink : theme::muted));
}

} // namespace corvane
