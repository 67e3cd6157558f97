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
    // It stays open from page to page, so it keeps to the page's header and leaves the tabs free.
    const QRectF header(places::page.topLeft() + QPointF(8, 8), QSizeF(places::page.width() - 16, 84));
    auto& note = add<Clip>(header.translated(-x(), -y()));
    note.add<Shape>(note.rect(),
                    ShapeStyle{.fill = theme::wash, .edge = theme::edge, .radius = theme::radius})
        .setSwallowsTaps(true);

    note.add<PathShape>(lineThrough({{64, 42}, {138, 42}}, artwork::cableLine), theme::red);
    note.add<Picture>(QRectF(8, 20, 56, 44), "products/cam2");
    note.add<Picture>(QRectF(140, 20, 56, 44), "devices/monitor");
    artwork::addTag(note, {72, 30}, "ONVIF", theme::red);

    const Topic words{m_state.content, m_state.block(), "popups.onvif"};
    note.add<Text>(QRectF(208, 4, 484, 76), words("text") + '\n' + words("note"),
                   theme::small.coloured(theme::ink).middle());
    button_3 =
        note.addNamed<PushButton>("button_3", QRectF(note.width() - 56, 20, theme::target, theme::target),
                                  ButtonFace{.icon = "icons/close"});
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
