#pragma once

#include "scene/clip.h"

namespace corvane {

struct SliderModel {
    QString className;
    QString knobName = "sliderKnob";
    QString trackName = "sliderTrack";
    // Ends the names of the drag handlers.
    QString handlerSuffix;
    // How far the knob goes from x 0, and where it starts, in the slider's own units.
    double travel = 0;
    double start = 0;
    // The part of the travel that lies beyond the track's end. The rail is drawn under it all the same.
    double overrun = 0;
    double boundsTop = 0;
    double boundsHeight = 0;
};

// A knob that is dragged along a track. It only bounds the drag: its owner reads knobX() when it likes.
// The clip is scaled so that the travel fills the room given, which leaves the arithmetic in its own units.
// The knob takes the pointer over the room's whole height, so a tall room forgives a wandering finger.
class Slider : public Clip {
public:
    Slider(const QRectF& room, SliderModel model);

    double knobX() const { return sliderKnob->x(); }

private:
    void layOut(const QRectF& room);
    void frame1();
    void startDragging();
    void stopDragging();

    SliderModel m_model;
    Clip* sliderKnob = nullptr;
    Clip* sliderTrack = nullptr;
    Node* m_heldMark = nullptr;
    double knobWidth = 0;
    double trackWidth = 0;
    double trackX = 0;
    double boundWidth = 0;
    QRectF boundsRect;
};

} // namespace corvane
