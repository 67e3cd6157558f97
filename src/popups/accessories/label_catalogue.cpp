/*
 * Builds a clip whose frame 1 wires the gallery's buttons to labelled frames, on which the clip
 * then stops.
 */
#include "popups/accessories/label_catalogue.h"

#include "look/places.h"

namespace corvane {

// The base class reads the size before tabs is moved from, and m_tabs must stay declared ahead of
// m_gallery, which is built from it.
LabelCatalogue::LabelCatalogue(const Content& content, Block block, const QString& className,
                               std::vector<PartTab> tabs)
    : Clip(places::tabContent, static_cast<int>(tabs.size()) + 1)
    , m_tabs(std::move(tabs))
    , m_gallery(*this, content, block, m_tabs)
{
    setClassName(className);
    // The start frame already shows the first part, so that nothing flickers.
    animate([this](int frame) { m_gallery.show(std::max(1, frame - 1)); });

    setScript(1, [this] { frame1(); });
    // Part n sits on frame n + 1, so frames 1 and 2 both show part 1 and frame 3 shows part 2.
    for (int frame = 2; const PartTab& tab : m_tabs) {
        setLabel(frame, tab.code);
        setScript(frame++, [this] { stop(); });
    }
}

void LabelCatalogue::frame1()
{
    for (int part = 0; const PartTab& tab : m_tabs)
        m_gallery.button(++part).on(Event::Tap, tab.handler,
                                    [this, label = tab.code] { gotoAndStop(label); });
}

} // namespace corvane
