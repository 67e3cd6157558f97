#pragma once

#include "scene/clip.h"
#include "scene/shape.h"
#include "scene/text.h"

namespace corvane {

// The thumb that marks the active tab of a row, with the header field that captions it.
// It has one labelled frame for each place.
class RowIndicator : public Clip {
public:
    struct Place {
        QString label;
        QRectF box;
    };

    RowIndicator(const QString& headerName, std::vector<Place> places);

    Text& header() const { return *m_header; }
    // Gives a place a new box, as when the row's tabs are laid out anew. Places count from 0.
    void movePlace(std::size_t place, const QRectF& box);

private:
    void pose(int frame);

    std::vector<Place> m_places;
    Shape* m_thumb = nullptr;
    Text* m_header = nullptr;
};

} // namespace corvane
