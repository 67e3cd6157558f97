/*
 * Declares what stands on which frames of the root timeline. Each onFrames() call pairs a range of
 * frames with a function that builds the clips for it and stores references that the scripts use
 * later. Ranges come from the frame map, so no frame number is written here. The order of the
 * calls is also the stacking order, from the backdrop up to the controls of the top bar.
 */
#include "shell/root.h"

#include "look/places.h"
#include "look/theme.h"
#include "pages/camera_page.h"
#include "pages/recorders/recorder_page.h"
#include "popups/panels/onvif_logos.h"
#include "popups/panels/onvif_panel.h"
#include "shell/backdrop.h"
#include "shell/frame_map.h"
#include "tools/sku_panel.h"

namespace corvane {

namespace {

Frames screens()
{
    return {frame_map::preloader + 1, frame_map::last()};
}

} // namespace

void Root::layOut()
{
    onFrames(frame_map::preloader, [this] { preLoader_mc = addNamed<Preloader>("preLoader_mc"); });
    onFrames(screens(), [this] { m_state.logo_cvn = addBackdrop(*this); });
    placeIntros();
    placePages();
    onFrames(screens(), [this] { placeSelection(); });
    placeOnvifOverlays();
    placeTopBarControls();
    animate([this](int frame) {
        const auto isIntro = [frame](Block block) { return frame == frame_map::intro(block); };
        // The filter bars and the panel used below are placed from the next frame on, so there is
        // nothing to set yet.
        if (frame == frame_map::preloader)
            return;
        // True on any frame that is no intro, the gap between cameras and recorders included.
        const bool overPage = std::ranges::none_of(allBlocks, isIntro);
        m_filter.setOverPage(overPage);
        clp_fov->setOverPage(overPage);
    });
}

void Root::placeIntros()
{
    for (const Block block : allBlocks)
        onFrames(frame_map::intro(block), [this, block] { addIntro(*this, m_state.content, block); });
}

void Root::placePages()
{
    for (const Block block : allBlocks) {
        for (const Entry& entry : entries()) {
            // Without pages the entry has no frame of its own in this block, and product() would
            // return a neighbour's.
            if (!entry.hasPagesIn(block))
                continue;
            onFrames(frame_map::product(entry, block), [this, &entry, block] {
                if (entry.kind() == Kind::Camera)
                    add<CameraPage>(m_state, entry, block);
                else
                    add<RecorderPage>(m_state, entry, block);
            });
        }
    }
}

void Root::placeOnvifOverlays()
{
    // The intros are left out, so the two overlay references in the shared state can be empty
    // there and users have to test them.
    Frames productFrames;
    for (const Block block : allBlocks)
        productFrames = productFrames | frame_map::products(block);
    onFrames(productFrames, [this] {
        m_state.clp_onvif_logos = addNamed<OnvifLogos>("clp_onvif_logos", places::onvifLogos);
        m_state.clp_onvif = addNamed<OnvifPanel>("clp_onvif", places::onvifBadge, m_state);
    });
}

// The order is fixed by what each step needs: the screen is built with the filter, the filter is
// then given the screen, and both panels are children of the screen. The second panel also takes
// the screen and the filter as neighbours.
void Root::placeSelection()
{
    m_filter.placeBars(*this);
    clip_selection = addNamed<SelectionScreen>("clip_selection", m_state, m_filter);
    m_filter.setSelectionScreen(*clip_selection);
    clp_fov = clip_selection->addNamed<FovPanel>("clp_fov", m_state);
    clip_skus = clip_selection->addNamed<SkuPanel>(
        "clip_skus", SkuList::Neighbours{m_state, *this, *clip_selection, m_filter});
}

void Root::placeTopBarControls()
{
    for (const Block block : allBlocks) {
        // Title and intro text depend on the language, so each block has its own title, on its
        // intro and product frames alike.
        onFrames(frame_map::products(block) | frame_map::intro(block),
                 [this, block] { addTitle(*this, m_state.content, block); });
        onFrames(frame_map::intro(block), [this, block] { m_about = add<AboutClip>(m_state, block); });
        onFrames(frame_map::products(block), [this, block] {
            // Each block builds its own button, and the one member is pointed at the latest.
            // productFrame() can thus use btn_home without asking for the block.
            btn_home = addNamed<PushButton>(
                block == Block::English ? "btn_home" : "btn_home_" + pageSuffix(block), places::cornerButton,
                ButtonFace{.caption = m_state.content.text(block, "intro.home"),
                           .icon = "icons/home",
                           .look = ButtonLook::OnTopBar});
        });
    }

    // Placed last to lie on top, so that the open flag tray is not covered by the title or the
    // home button.
    onFrames(screens(), [this] {
        txt_ref = addNamed<Text>(
            "txt_ref", places::partNumbers, QString(),
            theme::note.coloured(theme::edge).leading(1.2).centred().shrinking().keepingItemsWhole());
        clp_langue = addNamed<LanguagePicker>("clp_langue", [this](Langue langue) { flag(langue); });
    });
}

} // namespace corvane
