/*
 * Moves a thumb and a header text together from one tab's box to another as the clip changes
 * frame, place 0 being frame 1.
 */
#include "selector/row_indicator.h"

#include "look/grid.h"
#include "look/theme.h"

namespace corvane {

// The base class is initialised before the members, so the size is read before the vector is moved
// from.
RowIndicator::RowIndicator(const QString& headerName, std::vector<Place> places)
    : Clip({}, static_cast<int>(places.size()))
    , m_places(std::move(places))
{
    m_thumb = &add<Shape>(QRectF(), theme::thumb);
    m_header = &addNamed<Text>(headerName, QRectF(), QString(), theme::label.centred());
    for (int frame = 1; frame <= frameCount(); ++frame)
        setLabel(frame, m_places[frame - 1].label);
    animate([this](int frame) { pose(frame); });
    stop();
}

void RowIndicator::movePlace(std::size_t place, const QRectF& box)
{
    m_places.at(place).box = box;
    // Takes effect at once if the place moved is the one now shown.
    pose(currentFrame());
}

void RowIndicator::pose(int frame)
{
    m_thumb->setBox(inset(m_places[frame - 1].box, 3));
    m_header->setBox(inset(m_places[frame - 1].box, 4));
}

} // namespace corvane
