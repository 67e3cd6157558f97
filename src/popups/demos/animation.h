#pragma once

#include "popups/demos/artwork.h"

namespace corvane {

// A demonstration that moves with the frames of its pop-up. It fills artwork::canvas.
class Animation : public Clip {
public:
    Animation()
        : Clip(artwork::canvas)
    {
    }

    virtual void pose(int frame) = 0;
};

} // namespace corvane
