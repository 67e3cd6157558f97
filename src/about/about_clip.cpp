/*
 * Runs the About button and its two pages as a clip with three scripted frames: idle, About and
 * update. The idle script starts a version check, whose reply may show the update badge. A tap on
 * the button then leads to the update page if a newer release is known, and to the About page
 * otherwise. Closing the update page leads to the About page, and closing that leads back to idle.
 */
#include "about/about_clip.h"

#include "catalogue/links.h"

namespace corvane {

namespace {

// The version of this release.
constexpr int ver_instal = 11;

// The version note and the download are both fetched from this one folder.
QUrl releaseAddress(const QString& fileName)
{
    return documentServerAddress(Scheme::Https, "/multimedia/cameras_nvrs/" + fileName);
}

} // namespace

AboutClip::AboutClip(SharedState& state, Block block)
    : Clip({}, updateFrame)
    , m_state(state)
    , m_block(block)
    , m_variant(aboutVariant(block))
{
    setClassName(m_variant.className);
    layOut();
    setScript(idleFrame, [this] { frame1(); });
    setScript(aboutFrame, [this] { frame10(); });
    setScript(updateFrame, [this] { frame11(); });
}

void AboutClip::frame1()
{
    stop();
    m_state.logo_cvn->setVisible(true);
    startCheck();
    const QString suffix = m_block == Block::English ? QString() : '_' + languageCode(m_block);
    btn_about->on(Event::Tap, "about_win" + suffix, [this] { about_win(); });
}

void AboutClip::frame10()
{
    enterPage();
    showRegionalAddress();
    for (const Ref<Button>& button : {btn_about_close, btn_about_close3})
        button->on(Event::Tap, "about2", [this] { gotoAndStop(idleFrame); });
    wireCornerButton("about2", idleFrame);
    wireLinks();
}

void AboutClip::frame11()
{
    enterPage();
    btn_about_close->on(Event::Tap, "about3", [this] { gotoAndStop(aboutFrame); });
    wireCornerButton("about3", aboutFrame);
    btn_download_new->on(Event::Tap, "Download_new", [this] { Download_new(); });
    txt_current->setText(verXML.text("ver_current"));
    txt_nouveau->setText(verXML.text("ver_new_" + languageCode(m_block)));
    // Must follow the setText calls, as it measures txt_nouveau. A missing news element gives an
    // empty text, and the page then closes up without the news box.
    fitUpdatePage();
}

void AboutClip::enterPage()
{
    stop();
    bringToFront();
    m_state.logo_cvn->setVisible(false);
    // Going back to idle does not show the badge by itself: xmlLoaded does, once a check
    // completes.
    clp_update->setVisible(false);
    txt_instal->setText(QString::number(ver_instal));
}

// Like the page's close button, but under the calculator it brings the page forward first.
void AboutClip::wireCornerButton(const QString& handlerName, int closedFrame)
{
    btn_about_close2->on(Event::Tap, handlerName, [this, closedFrame] {
        if (m_page->isCovered())
            bringToFront();
        else
            gotoAndStop(closedFrame);
    });
}

void AboutClip::followLanguage()
{
    // On the other frames there is nothing to refresh, as frame10 writes the address on entry.
    if (currentFrame() == aboutFrame)
        showRegionalAddress();
}

void AboutClip::showRegionalAddress()
{
    if (const std::optional<QUrl> regional = regionalAddress(m_block, m_state.langue))
        txt_url_web->setText(shownAddress(*regional));
}

void AboutClip::wireLinks()
{
    const auto makerPage = [this](const QString& path) {
        return [this, path] { m_state.open(webAddress(Scheme::Https, hosts::makerSite, path)); };
    };
    btn_terms->on(Event::Tap, "terms" + m_variant.handlerSuffix, makerPage("/terms-conditions"));
    btn_privacy->on(Event::Tap, "privacy_" + languageCode(m_block), makerPage(m_variant.privacyPath));
    btn_corvane->on(Event::Tap, "corvane" + m_variant.handlerSuffix, makerPage("/"));
    // The address is worked out at the tap, not at the wiring, so it follows a later change of
    // langue.
    btn_web->on(Event::Tap, "web_" + languageCode(m_block), [this] {
        if (const std::optional<QUrl> regional = regionalAddress(m_block, m_state.langue))
            m_state.open(*regional);
    });
}

void AboutClip::about_win()
{
    gotoAndStop(offersUpdate() ? updateFrame : aboutFrame);
}

void AboutClip::Download_new()
{
    m_state.open(releaseAddress("cameras_nvrs_exe.zip"));
    gotoAndStop(aboutFrame);
}

void AboutClip::startCheck()
{
    isWindows = m_state.services.system.name().startsWith("Windows");
    // Forgets the last answer: until a new reply is parsed, offersUpdate() is false and a tap
    // leads to the About page.
    verXML = {};
    // The clip may be gone or off the stage when the reply comes, hence the test before the call.
    // If request 2 starts before reply 1 arrives, reply 1 finds m_latestRequest at 2 and is not
    // parsed.
    m_state.services.http.get(releaseAddress("cameras_nvrs_version.xml"),
                              [clip = Ref(*this), request = ++m_latestRequest](const QByteArray& body) {
                                  if (clip && clip->stage())
                                      clip->xmlLoaded(request, body);
                              });
}

// Only the reply to the latest request is read, once. Every completion decides the badge again.
void AboutClip::xmlLoaded(int request, const QByteArray& body)
{
    if (request == m_latestRequest)
        verXML = VersionFile::parse(body);
    if (offersUpdate())
        clp_update->setVisible(true);
}

bool AboutClip::offersUpdate() const
{
    // Compared as numbers: with 11 installed, "11" offers nothing, while "11.5" and "12" do.
    return isWindows && verXML.isNewerThan(ver_instal);
}

} // namespace corvane
