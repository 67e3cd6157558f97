/*
 * Fits a knob and its track into a room by scaling the whole clip, so that positions stay in the
 * model's units. The constructor lays out the shapes first, because frame1() reads the boxes of
 * the knob and the track to work out the drag bounds. From then on a press starts the drag and
 * shows the held mark, and a release or an out ends both.
 */
#include "look/slider.h"

#include "look/grid.h"
#include "look/theme.h"

namespace corvane {

Slider::Slider(const QRectF& room, SliderModel model)
    : m_model(std::move(model))
{
    setClassName(m_model.className);
    layOut(room);
    setScript(1, [this] { frame1(); });
}

void Slider::layOut(const QRectF& room)
{
    // A knob's width is kept back from the room: 344 wide with a travel of 100 gives (344 - 44) /
    // 100 = 3, and the knob is 44 / 3 units wide, which scales back to 44. The travel must not be
    // 0.
    const double scale = (room.width() - theme::target) / m_model.travel;
    const double unit = 1 / scale;
    const double top = m_model.boundsTop;
    const double knob = theme::target * unit;
    const double tall = room.height() * unit;
    // The track and the knob lie at boundsTop, so the clip moves up by as much, scaled, to bring
    // them to the room's top.
    setPosition({room.x(), room.y() - top * scale});
    setScale(scale);

    add<Shape>(QRectF(3 * unit, top + tall / 2 - 3 * unit, m_model.travel + knob - 6 * unit, 6 * unit),
               ShapeStyle{.fill = theme::controlEdge, .radius = 3 * unit});
    sliderTrack =
        &addNamed<Clip>(m_model.trackName, QRectF(0, top, m_model.travel + knob - m_model.overrun, tall));
    sliderKnob = &addNamed<Clip>(m_model.knobName, QRectF(m_model.start, top, knob, tall));

    const QRectF disc(0, (tall - knob) / 2, knob, knob);
    sliderKnob->add<Shape>(
        inset(disc, 2 * unit),
        ShapeStyle{.fill = theme::white, .edge = theme::red, .radius = knob, .edgeWidth = 3 * unit});
    m_heldMark =
        &sliderKnob->add<Shape>(inset(disc, 11 * unit), ShapeStyle{.fill = theme::red, .radius = knob});
    m_heldMark->setVisible(false);
}

void Slider::frame1()
{
    knobWidth = sliderKnob->width();
    trackWidth = sliderTrack->width();
    trackX = sliderTrack->x();
    // Comes to the model's travel, since the overrun taken off the track is added back: with a
    // travel of 100, a knob of 15 and an overrun of 10, 105 - 15 + 10 = 100.
    boundWidth = trackWidth - knobWidth + m_model.overrun;
    boundsRect = {trackX, m_model.boundsTop, boundWidth, m_model.boundsHeight};
    sliderKnob->on(Event::Press, "startDragging" + m_model.handlerSuffix, [this] { startDragging(); });
    for (const Event end : {Event::Release, Event::Out})
        sliderKnob->on(end, "stopDragging" + m_model.handlerSuffix, [this] { stopDragging(); });
}

void Slider::startDragging()
{
    sliderKnob->startDrag(boundsRect);
    m_heldMark->setVisible(true);
}

void Slider::stopDragging()
{
    sliderKnob->stopDrag();
    m_heldMark->setVisible(false);
}

} // namespace corvane
