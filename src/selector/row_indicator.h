#pragma once

#include "scene/clip.h"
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

private:
    Text* m_header = nullptr;
};

} // namespace corvane
