/*
 * Shows a badge button on frame 1 and, on frame 2, the same badge as a close button together with
 * a note. Each frame creates its button in its content callback and wires it in its script, so the
 * content has to stand before the script runs.
 */
#include "popups/panels/onvif_panel.h"

#include "look/places.h"
#include "look/push_button.h"
#include "popups/demos/artwork.h"
#include "popups/demos/topic.h"

namespace corvane {

OnvifPanel::OnvifPanel(const QRectF& box, const SharedState& state)
    : Clip(box, 2)
    , m_state(state)
{
    setClassName("clip_onvif_all_312");
    onFrames(1, [this] {
        button_2 = addNamed<PushButton>("button_2", rect(),
                                        ButtonFace{.caption = "ONVIF", .trailingIcon = "icons/chevron_down"});
    });
    onFrames(2, [this] { layOutNote(); });
    setScript(1, [this] { frame1(); });
    setScript(2, [this] { frame2(); });
}

void OnvifPanel::layOutNote()
{
    // It fills the same rectangle as button_2, so the badge opens and closes in one spot.
    button_3 = addNamed<PushButton>(
        "button_3", rect(),
        ButtonFace{.caption = "ONVIF", .trailingIcon = "icons/close", .look = ButtonLook::Chosen});

    // It stays open from page to page, so it stands where no page has anything to show.
    const QRectF band(QPointF(), places::onvifNote.size());
    auto& note = add<Clip>();
    // The note's place is given in page units, so the panel's own position is taken off: with the
    // panel at (600, 20), a place at (500, 60) becomes (-100, 40).
    note.setPosition(places::onvifNote.topLeft() - QPointF(x(), y()));
    note.add<Shape>(band, artwork::darkPatch);
    // The cable goes in before the pictures and reaches 2 units into each, so they cover its ends.
    note.add<PathShape>(lineThrough({{48, 21}, {126, 21}}, artwork::cableLine), theme::red);
    note.add<Picture>(QRectF(8, 5, 42, 32), "products/cam2");
    note.add<Picture>(QRectF(124, 5, 36, 32), "devices/monitor");
    artwork::addTag(note, {58, 9}, "ONVIF", theme::red);

    const Topic words{m_state.content, m_state.block(), "popups.onvif"};
    note.add<Text>(band.adjusted(172, 0, -8, 0), words("text") + '\n' + words("note"),
                   theme::small.coloured(theme::white).middle());
}

void OnvifPanel::frame1()
{
    stop();
    button_2->on(Event::Tap, "expand", [this] { gotoAndStop(2); });
}

void OnvifPanel::frame2()
{
    stop();
    button_3->on(Event::Tap, "collapse", [this] { gotoAndStop(1); });
}

} // namespace corvane
