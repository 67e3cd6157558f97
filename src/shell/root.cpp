/*
 * Moves the app between its screens by jumping to frames of the root timeline, where the script of
 * the frame reached sets up what that screen needs. Taps on tiles, flags and the home button end
 * in such a jump. The language lives in the shared state and setLangue() passes a change on to the
 * clips on stage. Arriving at the English intro resets the language, so code that wants another
 * one sets it after the jump.
 */
#include "shell/root.h"

#include "look/places.h"
#include "platform/surface.h"
#include "shell/backdrop.h"
#include "shell/frame_map.h"

namespace corvane {

namespace {

QString homeHandlerName(const Entry& entry, Block block)
{
    const QString stem = entry.kind() == Kind::Camera ? QString::number(entry.number()) : entry.key;
    return "home_" + stem + '_' + pageSuffix(block);
}

} // namespace

Root::Root(const Services& services)
    : Clip(QRectF({0, 0}, stageSize), frame_map::last())
    , m_state{.services = services, .content = Content()}
{
    layOut();
    setScripts();
}

void Root::reset_home()
{
    for (const auto& slot : clip_selection->liveSlots())
        slot.tile.restore();
    m_state.logo_cvn->setVisible(false);
}

void Root::showProduct(const Entry& entry)
{
    // An entry without pages in the current language is shown in English, and its home button then
    // leads to the English intro.
    const Block block = entry.hasPagesIn(m_state.block()) ? m_state.block() : Block::English;
    gotoAndStop(frame_map::productLabel(entry, block));
}

void Root::setScripts()
{
    setScript(frame_map::preloader, [this] { preloaderFrame(); });
    for (const Block block : allBlocks) {
        setLabel(frame_map::intro(block), frame_map::introLabel(block));
        setScript(frame_map::intro(block),
                  [this, block] { block == Block::English ? startUp() : introFrame(); });
        for (const Entry& entry : entries()) {
            const int frame = frame_map::product(entry, block);
            if (entry.withdrawn) {
                // A withdrawn entry gets no label, so its frame cannot be reached by name.
                setScript(frame, [this] { stop(); });
            } else if (entry.hasPagesIn(block)) {
                setLabel(frame, frame_map::productLabel(entry, block));
                setScript(frame, [this, &entry, block] { productFrame(entry, block); });
            }
        }
    }
}

void Root::preloaderFrame()
{
    stop();
    on(Event::Tick, "loader", [this] { loader(); });
}

void Root::loader()
{
    const Package& package = m_state.services.package;
    const qint64 loaded = package.bytesLoaded();
    const qint64 total = package.bytesTotal();
    // The handler belongs to the root and goes on ticking if the preloader's frame is left early.
    // It must then neither touch the preloader clip nor jump away from the screen shown.
    const bool isWaiting = currentFrame() == frame_map::preloader;
    if (isWaiting)
        preLoader_mc->show(loaded, total);
    // Equality is the whole test, so 0 of 0 bytes also counts as loaded, although the bar has not
    // moved.
    if (loaded != total)
        return;
    off(Event::Tick, "loader");
    if (isWaiting)
        gotoAndStop(frame_map::intro(Block::English));
}

// Runs on arrival at the English intro, also when coming home from a product, and not just once
// per run.
void Root::startUp()
{
    setLangue(Langue::UsEnglish);
    m_state.logo_cvn->setVisible(false);
    m_state.clip_lock = 0;
    m_state.res4ou5 = 4;
    introFrame();
    reset_glow();
    m_filter.startUp();
}

void Root::introFrame()
{
    stop();
    clip_skus->setVisible(true);
    clp_langue->setVisible(true);
    registerTileButtons();
}

void Root::productFrame(const Entry& entry, Block block)
{
    stop();
    m_state.clp_onvif->setVisible(entry.showsOnvifBadge(block));
    m_state.clp_onvif_logos->gotoAndStop(entry.badgeFrame);
    clp_langue->setVisible(false);
    btn_home->setVisible(true);
    m_filter.hideBars();
    // The button gathers a handler for each product shown. The first one takes it off the stage, which
    // cancels the others: one tap is one return.
    btn_home->on(Event::Tap, homeHandlerName(entry, block), [this, block] { home(block); });
    reset_glow();
    for (const auto& slot : clip_selection->liveSlots()) {
        // Entries are compared by address, so the entry passed in must be the catalogue's own
        // object and not a copy.
        if (&slot.tile.entry() == &entry)
            slot.tile.setGlow(glow1);
    }
}

void Root::registerTileButtons()
{
    for (const auto& slot : clip_selection->liveSlots()) {
        const Entry& entry = slot.tile.entry();
        const QString stem = 'c' + entry.buttonKey();
        slot.button.on(Event::Tap, stem + "_Click", [this, &entry] { showProduct(entry); });
        slot.button.on(Event::Over, stem + "_over", [this, &entry] {
            // Language and box are looked up when the pointer arrives, because the language may
            // have changed or the tray opened since the handler was set.
            const bool hasUkForm = m_state.langue == Langue::UkEnglish && !entry.referencesUk.isEmpty();
            txt_ref->setBox(partNumbersBox());
            txt_ref->setText(hasUkForm ? entry.referencesUk : entry.references);
        });
        slot.button.on(Event::Out, stem + "_out", [this] { txt_ref->setText({}); });
    }
}

// An open tray covers part of the usual place, so the text goes between title and tray. A title
// ending at 251 and a tray starting at 700 leave 259 to 692.
QRectF Root::partNumbersBox() const
{
    if (!clp_langue->showsTray())
        return places::partNumbers;
    constexpr double gap = 8;
    return {QPointF(titleEnd(m_state.content, m_state.block()) + gap, places::partNumbers.top()),
            QPointF(places::flagTray.left() - gap, places::partNumbers.bottom())};
}

void Root::reset_glow()
{
    for (const auto& slot : clip_selection->liveSlots())
        slot.tile.setGlow(glow0);
}

void Root::home(Block block)
{
    // Read before the jump, since the script of the English intro overwrites it.
    const bool wasUkEnglish = m_state.langue == Langue::UkEnglish;
    reset_home();
    gotoAndStop(frame_map::introLabel(block));
    reset_null();
    // The English intro has just set US English.
    if (wasUkEnglish)
        setLangue(Langue::UkEnglish);
}

// Choosing UK English from the French intro passes through US English: the jump runs startUp(),
// and the last line then sets the language chosen. closeOn() comes first because follow() would
// leave an open tray open.
void Root::flag(Langue langue)
{
    reset_home();
    clp_langue->closeOn(langue);
    gotoAndStop(frame_map::introLabel(blockOf(langue)));
    reset_null();
    setLangue(langue);
}

// The intro and the pages belong to their block. What stays on screen from block to block is told here.
void Root::setLangue(Langue langue)
{
    // Written before the calls below, which take no language and so have to find the new one in
    // the shared state.
    m_state.langue = langue;
    clp_langue->follow(langue);
    clip_selection->followLanguage();
    clp_fov->followLanguage();
    clip_skus->followLanguage();
    m_filter.followLanguage();
    // About is placed on the intros alone, so there may be none to tell.
    if (m_about)
        m_about->followLanguage();
}

} // namespace corvane
