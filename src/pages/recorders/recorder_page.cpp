/*
 * Builds a recorder's page and gives each of its five tabs a script that works the controls placed
 * by layOut(). Every script passes through plainTab(), which wires the datasheet button and shows
 * the picture for the current frame; Description adds the tab row's handlers and captions,
 * Ordering the market notes and the references button. The language is read from the shared state
 * when a script or a tap runs, not when the page is built.
 */
#include "pages/recorders/recorder_page.h"

#include "popups/panels/reference_popup.h"

namespace corvane {

RecorderPage::RecorderPage(SharedState& state, const Entry& entry, Block block)
    : ProductPage(state, entry, block, outline(state.content, entry, block))
    , m_record(recorderRecord(entry))
    , m_words(state.content, block)
{
    layOut();
    setScript(Description, [this] { descriptionTab(); });
    setScript(Features, [this] { plainTab(); });
    setScript(Ordering, [this] { orderingTab(); });
    setScript(Dimensions, [this] { plainTab(); });
    setScript(Last, [this] { plainTab(); });
}

void RecorderPage::descriptionTab()
{
    plainTab();

    QStringList handlers{"description", "features", "ordering", "dimensions", "access"};
    for (QString& handler : handlers)
        handler += QString::number(m_record.tabNumber) + "_Click";
    wireTabs(handlers);

    if (const std::optional<CameraList>& list = cameraList()) {
        bt_vigilon_list->setCaption(m_state.content.text(list->caption));
        bt_vigilon_list->on(Event::Tap, list->handler, [this, path = list->path] {
            m_state.open(documentServerAddress(Scheme::Https, path));
        });
    }
    QStringList captions{caption("menu1"), caption("menu2"), caption("menu3")};
    if (hasComparison())
        captions << caption("menu6") << m_state.content.text("english_captions.menu7");
    else
        captions << caption("menu4") << caption("menu6");
    // Both branches above end with five captions, one for each tab of outline(). A further tab
    // needs a caption in each branch, because at() must not be given an index past the end.
    for (int tab = 1; tab <= m_tabs->count(); ++tab)
        m_tabs->caption(tab).setText(captions.at(tab - 1));
}

void RecorderPage::orderingTab()
{
    plainTab();
    // placeMarketNotes() makes these three clips under this same condition; elsewhere the
    // references are null.
    if (hasReferencePair()) {
        const bool us = m_state.langue == Langue::UsEnglish;
        clp_qnnvrperef_us->setVisible(us);
        clp_qnnvrperef_uk->setVisible(!us);
        clp_cache_us->setVisible(us);
    }
    if (m_record.reference != Reference::None)
        m_referenceButton->on(Event::Tap, "click_ref_" + m_record.key + "_open", [this] { openReference(); });
}

void RecorderPage::plainTab()
{
    stop();
    m_datasheetButton->on(Event::Tap, "qr_mc_" + m_record.key + "_Click", [this] { openDatasheet(); });
    showPicture();
    m_datasheetButton->setCaption(caption("datasheet"));
}

// Also handed to the feature pager as its callback, so it works from the current frame alone.
void RecorderPage::showPicture()
{
    m_picture->show(picturePlace(), m_record.pictureOpacity(m_block, currentFrame()));
}

void RecorderPage::openDatasheet() const
{
    // A Vigilon page can be reached in any language, but has English documents only.
    m_state.open(
        m_record.datasheetAddress(documentLanguage(m_block, m_state.langue).value_or(Langue::UkEnglish)));
}

void RecorderPage::openReference()
{
    // Without a pair the single pop-up has to open in US English too, as for rec2, and
    // m_usReference is null.
    const bool us = hasReferencePair() && m_state.langue == Langue::UsEnglish;
    if (hasReferencePair())
        m_usReference->gotoAndStop(us ? ReferencePopup::Open : ReferencePopup::Closed);
    m_reference->gotoAndStop(us ? ReferencePopup::Closed : ReferencePopup::Open);
}

} // namespace corvane
