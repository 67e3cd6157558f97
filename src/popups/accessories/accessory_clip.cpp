/*
 * Adds buttons that open an accessory's viewer page to the tabs of its parts. The constructor
 * reserves one place and plans a button per letter; entering a page then binds the tap to that
 * page's accessory. The clip keeps references to the state and the list, so both must outlive it.
 */
#include "popups/accessories/accessory_clip.h"

#include "catalogue/links.h"
#include "look/push_button.h"

namespace corvane {

AccessoryClip::AccessoryClip(const SharedState& state, Block block, const AccessoryList& list)
    : PartTabs(state.content, block, list.className, list.tabs())
    , m_state(state)
    , m_list(list)
{
    if (!list.viewerLetters.isEmpty())
        placeViewerButtons(block);
}

void AccessoryClip::placeViewerButtons(Block block)
{
    ButtonFace face = ButtonFace::link(m_state.content.text(block, "pages.viewer"));
    face.icon = "icons/rotate";

    // Frames that have the same letter share one button.
    std::map<QChar, Frames> framesByLetter;
    std::vector<int> withButton;
    for (int frame = 1; frame <= frameCount(); ++frame) {
        if (const auto letter = m_list.viewerLetter(frame)) {
            // With the letters "aaaa", frames 1 to 4 gather under one button, bt_m360a.
            framesByLetter[*letter] = framesByLetter[*letter] | frame;
            withButton.push_back(frame);
        }
    }
    const QRectF box = gallery().reserveButton(face.width(), withButton);
    for (const auto& [letter, frames] : framesByLetter) {
        onFrames(frames, [this, box, face, name = QString("bt_m360") + letter] {
            m_viewerButton = addNamed<PushButton>(name, box, face);
        });
    }
}

void AccessoryClip::enterPage(int page)
{
    Pager::enterPage(page);
    if (!m_list.viewerLetter(page))
        return;
    // A shared button still carries the handler of the page before, and would open that accessory
    // as well.
    m_viewerButton->off(Event::Tap, m_viewerHandler);
    m_viewerHandler = m_list.viewerHandler(page);
    m_viewerButton->on(Event::Tap, m_viewerHandler, [this, page] {
        m_state.open(viewerAddress(Scheme::Http, m_list.accessories.at(page - 1).viewerCode));
    });
}

} // namespace corvane
