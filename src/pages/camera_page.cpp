/*
 * Runs a camera's page: the constructor lays it out, then gives each tab a script that wires the
 * buttons of that tab. The scripts build on each other, since descriptionTab() calls
 * featuresTab(), which calls plainTab(), so what every tab needs belongs in plainTab(). What the
 * buttons open comes from the camera's record.
 */
#include "pages/camera_page.h"

namespace corvane {

// m_record must be declared before m_names, which is read from it.
CameraPage::CameraPage(SharedState& state, const Entry& entry, Block block)
    : ProductPage(state, entry, block, outline(state.content, entry, block))
    , m_record(cameraRecord(entry))
    , m_names(m_record.namesOn(block))
{
    layOut();
    setScript(Description, [this] { descriptionTab(); });
    setScript(Features, [this] { featuresTab(); });
    setScript(Ordering, [this] { plainTab(); });
    setScript(Dimensions, [this] { plainTab(); });
    setScript(Last, [this] { plainTab(); });
}

void CameraPage::descriptionTab()
{
    featuresTab();
    wireTabs({"description_Click", "features_Click", "ordering_Click", "dimensions_Click", "access_Click"});
    for (int tab = 1; tab <= m_tabs->count(); ++tab)
        m_tabs->caption(tab).setText(caption(QString("menu%1").arg(tab)));
}

void CameraPage::featuresTab()
{
    plainTab();
    offerDemos();
}

void CameraPage::plainTab()
{
    stop();
    m_picture->show(picturePlace(), pictureOpacity());
    // Only the last tab offers the sheet, and only if there is a name for its button; otherwise
    // the datasheet button is wired.
    if (currentFrame() == Last && hasSheet())
        offerSheet();
    else
        offerDatasheet();
    offerViewer();
}

void CameraPage::offerDatasheet()
{
    m_datasheetButton->on(Event::Tap, "datasheet_Click", [this] { open(m_record.datasheet); });
    m_datasheetButton->setCaption(caption("datasheet"));
}

void CameraPage::offerSheet()
{
    m_sheetButton->on(Event::Tap, "sheet_Click", [this] { open(m_record.sheet); });
    m_sheetButton->setCaption(caption(sheetCaption()));
}

void CameraPage::offerDemos()
{
    for (const DemoControls& controls : m_demos)
        wireDemoButton(*controls.button, *controls.popup, m_state, controls.demo);

    // Buttons and certificates are matched by position, so there must be a button for each
    // certificate, in the same order.
    for (std::size_t index = 0; const Certificate& certificate : m_record.certificates) {
        m_certificateButtons.at(index++)->on(Event::Tap, "Click_certif", [this, name = certificate.name] {
            m_state.open(documentServerAddress(Scheme::Http, "/pdfs/cctv/" + name + ".pdf"));
        });
    }
}

void CameraPage::offerViewer()
{
    if (!m_record.viewer || m_record.viewer->tab != currentFrame())
        return;
    m_viewerButton->on(Event::Tap, "viewer_Click", [this, viewer = *m_record.viewer] {
        m_state.open(viewerAddress(schemeOn(m_block, viewer.https), viewer.code));
    });
}

void CameraPage::open(const Document& document) const
{
    // A record that checks the language ignores taps once the state's block is no longer the
    // page's.
    if (m_record.checksLanguage && m_state.block() != m_block)
        return;
    // No edition for this block and langue means that the tap opens nothing.
    if (const auto edition = documentLanguage(m_block, m_state.langue))
        m_state.open(document.address(*edition));
}

double CameraPage::pictureOpacity() const
{
    // A list for this block wins over the shared one. Frames count from 1, so frame 3 reads place
    // 2.
    return m_record.opacitiesOn[m_block].value_or(m_record.opacities).at(currentFrame() - 1);
}

} // namespace corvane
