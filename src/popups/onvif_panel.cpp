/*
 * Switches between a badge on frame 1 and a note with a small diagram on frame 2. Each frame lays
 * out its own button, and its script wires that button to lead to the other frame, so the layout
 * must run before the script. The panel is a plain clip and does not take the pop-up lock.
 */
#include "popups/onvif_panel.h"

#include "look/sheet.h"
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
    // The close button comes to stand where the badge ended.
    const QRectF box(width() + 12 - 380, -12, 380, 304);
    // Reads the language when the note is laid out, not when the panel is made.
    const Topic words{m_state.content, m_state.block(), "popups.onvif"};
    auto& sheet = add<Sheet>(box, "ONVIF", "button_3");
    sheet.add<Shape>(sheet.rect(), ShapeStyle{.edge = artwork::cable, .radius = theme::card.radius});
    button_3 = sheet.closeButton();

    const QRectF body = sheet.body();
    auto& diagram = sheet.add<Clip>(QRectF(body.topLeft(), QSizeF(body.width(), 84)));
    diagram.add<Shape>(diagram.rect(), theme::patch);
    diagram.add<PathShape>(lineThrough({{100, 42}, {240, 42}}, artwork::cableLine), theme::red);
    diagram.add<Picture>(QRectF(16, 14, 76, 56), "products/cam2");
    diagram.add<Picture>(QRectF(246, 12, 80, 60), "devices/workstation");
    Clip& tag = artwork::addTag(diagram, {0, 30}, "ONVIF", theme::red);
    // The width of the tag is known only once it has been made: in a diagram 340 wide, a tag of 60
    // moves to 140.
    tag.setX((diagram.width() - tag.width()) / 2);
    // Starts 12 under the diagram, which is 84 high, and ends where the 36 units for the note
    // begin.
    sheet.add<Text>(body.adjusted(0, 96, 0, -36), words("text"), theme::body.sized(14));
    sheet.add<Text>(body.adjusted(0, body.height() - 36, 0, 0), words("note"),
                    theme::small.aligned(Qt::AlignLeft | Qt::AlignBottom));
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
