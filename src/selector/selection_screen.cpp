/*
 * Runs the selection column in response to taps, frame changes and language changes. A tap on a
 * tab goes to tapTab, which looks up the target family and calls switchTo; that moves to the frame
 * whose number is the family's value, and family() reads it back from there. The frame is thus the
 * record of the current family, and code that relies on family() for the new one must run after
 * the move. Tabs, tiles, panel and glossary are built before the frame scripts are set, since
 * those scripts write to them.
 */
#include "selector/selection_screen.h"

#include "catalogue/links.h"

#include <array>

namespace corvane {

namespace {

// Written in any language, as writeHeaders does not look at the block.
constexpr auto title_ca_en = "Cameras";
constexpr auto title_re_en = "Recorders";
constexpr auto title_ip_en = "IP";
constexpr auto title_an_en = "Analog";

} // namespace

SelectionScreen::SelectionScreen(SharedState& state, FeatureIcons& icons)
    : Clip({}, static_cast<int>(families().size()))
    , m_state(state)
    , m_icons(icons)
{
    layOutTabs();
    layOutTiles();
    clip_famille = &addNamed<FamilyPanel>("clip_famille");
    // Writes to clip_famille, so the panel must exist by now.
    describe(family());
    layOutGlossary();

    for (int frame = 1; frame <= frameCount(); ++frame)
        setScript(frame, [this] { enterFamilyFrame(); });
}

void SelectionScreen::showOnly(Family shown)
{
    affiche(shown);
    for (const FamilyInfo& other : families()) {
        if (other.family != shown)
            cache(other.family);
    }
    // An analog family leaves the series tabs as they are; on the way in from the Analog tab,
    // tapTab has already hidden them.
    if (!familyInfo(shown).analog)
        showSeriesTabs(true);
}

void SelectionScreen::switchTo(Family target)
{
    // The move comes first, because showOnly may arrange the series tabs, which reads the family
    // from the frame.
    gotoAndStop(static_cast<int>(target));
    showOnly(target);
    clip_famille->gotoAndPlay(2);
}

void SelectionScreen::affiche_select_cam()
{
    m_icons.showBar(Kind::Camera);
    m_icons.offerCameraIcons(family());
}

void SelectionScreen::cache_select_cam()
{
    m_icons.showBar(Kind::Recorder);
}

void SelectionScreen::followLanguage()
{
    // No frame changes here, so the texts that the language affects are rewritten directly.
    m_glossaryFace->setCaption(m_state.caption(m_state.block(), "txt_btn_glos"));
    writeVigilonCaption();
    arrangeSeriesTabs();
    describe(family());
}

void SelectionScreen::enterFamilyFrame()
{
    stop();
    btn_glossary->on(Event::Tap, "glossary_en_Click", [this] { glossary_en_Click(); });
    writeHeaders();
    writeVigilonCaption();
    if (familyInfo(family()).kind == Kind::Camera) {
        m_icons.offerCameraIcons(family());
        // Comes before the first frame's branch below, which may write a text again.
        m_icons.explainCameraFeature({});
    }
    // The first frame, on which the screen starts, wires the tabs again at each entry and sets 4 MP as the
    // resolution icon pressed last; with the 4 MP or 5 MP icon pressed, it explains the 4 MP one.
    if (currentFrame() == 1) {
        if (m_state.fct.contains(Feature::Megapixels4Or5))
            m_icons.explainCameraFeature("captions.icoc_4m");
        m_state.res4ou5 = 4;
        registerTabs();
    }
}

void SelectionScreen::writeHeaders()
{
    const FamilyInfo& info = familyInfo(family());
    const bool isCamera = info.kind == Kind::Camera;
    clpbt_camrec->gotoAndStop(isCamera ? "b_0g" : "b_0d");
    clpbt_camrec->header().setText(isCamera ? title_ca_en : title_re_en);
    clpbt_ippvx->gotoAndStop(info.analog ? "b_0d" : "b_0g");
    clpbt_ippvx->header().setText(info.analog ? title_an_en : title_ip_en);
    // The labels stand in the order in which layOutTabs gives the places: series value 1 picks
    // b_0d, the second place.
    clpbt_3cam->gotoAndStop(std::array{"b_0g", "b_0d", "b_0m"}[static_cast<std::size_t>(info.series)]);
    clpbt_3cam->header().setText(info.title);
}

void SelectionScreen::writeVigilonCaption()
{
    // Without such a target the frame has no split caption, so the two fields are not touched.
    const std::optional<Family> target = englishOnlyFamilyBehind(family());
    if (!target)
        return;
    // The first word of the title of the family behind the tab, and the rest beside it.
    const QString& title = familyInfo(*target).title;
    // In other blocks the tab leads nowhere, so both fields are emptied.
    const bool isOffered = m_state.block() == Block::English;
    txt_vigilon_h->setText(isOffered ? title.section(' ', 0, 0) : "");
    txt_vigilon_b->setText(isOffered ? title.section(' ', 1) : "");
}

void SelectionScreen::registerTabs()
{
    const auto wire = [this](FamilyTab tab, const QString& handlerName) {
        m_tabs.at(tab)->on(Event::Tap, handlerName, [this, tab] { tapTab(tab); });
    };
    wire(FamilyTab::FirstSeries, "Click_altavo");
    wire(FamilyTab::ThirdSeries, "Click_lyraseries");
    wire(FamilyTab::TorvexSeries, "Click_torvo");
    wire(FamilyTab::Analog, "Click_coax");
    wire(FamilyTab::Ip, "Click_ip");
    wire(FamilyTab::Cameras, "Click_camera");
    wire(FamilyTab::Recorders, "Click_recorder");
}

void SelectionScreen::tapTab(FamilyTab tab)
{
    const std::optional<Family> target = familyBehind(tab, family(), m_state.block());
    if (!target)
        return;
    // Hidden before the move, so that the new frame arranges its series row without the tabs;
    // showOnly brings them back if the target is not analog.
    if (tab == FamilyTab::Analog)
        showSeriesTabs(false);
    switchTo(*target);
    // The icon bar follows switchTo, since affiche_select_cam offers the icons of family(), by now
    // the target.
    if (tab == FamilyTab::Cameras)
        affiche_select_cam();
    else if (tab == FamilyTab::Recorders)
        cache_select_cam();
}

void SelectionScreen::affiche(Family family)
{
    showTiles(family, true);
    m_icons.offerCameraIcons(family);
    describe(family);
}

void SelectionScreen::cache(Family family)
{
    showTiles(family, false);
}

void SelectionScreen::showSeriesTabs(bool shown)
{
    // Kept as state, because arrangeSeriesTabs reads it again on later frames and language
    // changes.
    m_seriesTabsShown = shown;
    arrangeSeriesTabs();
}

void SelectionScreen::showTiles(Family family, bool shown)
{
    // Goes through m_slots rather than m_liveSlots, so that a withdrawn tile is shown and hidden
    // with its family.
    for (const Slot& slot : m_slots) {
        if (slot.tile.entry().family == family) {
            slot.tile.setVisible(shown);
            slot.button.setVisible(shown);
        }
    }
}

void SelectionScreen::describe(Family family)
{
    // A family whose key is k has its title under families.k.title, or under
    // english_families.k.title if it is offered in English only.
    const QString key =
        (familyInfo(family).englishOnly ? "english_families." : "families.") + familyInfo(family).key;
    clip_famille->describe(m_state.content.text(m_state.block(), key + ".title"),
                           m_state.content.text(m_state.block(), key + ".body"));
}

void SelectionScreen::glossary_en_Click()
{
    // Goes back to frame 1, so that a tap during a flash plays it again in full.
    clpbt_glos->gotoAndPlay(1);
    m_state.open(documentServerAddress(Scheme::Https, "/tools/glossary.html"));
}

} // namespace corvane
