#include "selector/row_indicator.h"

#include "look/grid.h"
#include "look/theme.h"

namespace corvane {

RowIndicator::RowIndicator(const QString& headerName, std::vector<Place> places)
    : Clip({}, static_cast<int>(places.size()))
{
    auto& thumb = add<Shape>(QRectF(), theme::thumb);
    m_header = &addNamed<Text>(headerName, QRectF(), QString(), theme::label.centred());
    for (int frame = 1; frame <= frameCount(); ++frame)
        setLabel(frame, places[frame - 1].label);
    animate([this, &thumb, places = std::move(places)](int frame) {
        thumb.setBox(inset(places[frame - 1].box, 3));
        m_header->setBox(inset(places[frame - 1].box, 4));
    });
    stop();
}

} // namespace corvane
