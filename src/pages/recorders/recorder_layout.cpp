/*
 * Places what a recorder's page shows, from its entry's record and prose. outline() names the
 * class, title, picture and five tabs for the base class; layOut() then makes what stays on the
 * page and registers a placing function for each tab with onFrames. Those that set a table or a
 * pager leave their result in m_besideTable, m_tableTab or m_featurePager, from which
 * picturePlace() seats the one picture on the current tab. The tab scripts use the buttons and
 * notes made here, so the placing has to come before them.
 */
#include "pages/recorders/recorder_page.h"

#include "catalogue/recorder_facts.h"
#include "look/page_blocks.h"
#include "look/places.h"
#include "look/table.h"
#include "look/theme.h"
#include "popups/brochure/brochure.h"
#include "popups/pagers/diagram_pagers.h"
#include "popups/pagers/system_diagram.h"
#include "popups/panels/reference_popup.h"
#include "popups/views/dimensions_view.h"
#include "popups/views/spin_view.h"
#include "prose/recorder_feature_lists.h"
#include "prose/recorder_tables.h"

namespace corvane {

namespace {

// The button beside the datasheet's.
constexpr QRectF secondButton{page_places::besideDatasheet.topLeft(), QSizeF(240, 48)};
constexpr QRectF cameraListButton{page_places::besideDatasheet.topLeft(), QSizeF(300, 48)};
// On the page that differs between the UK and the US, a note for each market and one for Europe under it,
// at the foot of the picture's column, which leaves the rest of the column a gap above them.
constexpr QRectF europeNote{page_places::pictureColumn.left(), page_places::pictureColumn.bottom() - 36,
                            page_places::pictureColumn.width(), 36};
// If the picture's column ended at 700, Europe's note would cover 664 to 700 and the market's 600
// to 664, and the column left above them would stop blockGap short of 600.
constexpr QRectF marketNote{europeNote.left(), europeNote.top() - 64, europeNote.width(), 64};
constexpr QRectF aboveMarketNote{page_places::pictureColumn.topLeft(),
                                 QPointF(marketNote.right(), marketNote.top() - page_places::blockGap)};

} // namespace

// Looks the record up for itself and is static, because its result is an argument to the base
// class's constructor, which runs before m_record and m_words are set.
ProductPage::Outline RecorderPage::outline(const Content& content, const Entry& entry, Block block)
{
    const RecorderRecord& record = recorderRecord(entry);
    const QString suffix = block == Block::English ? "00" : record.captionSuffix;
    std::vector<TabRow::Tab> tabs;
    // The buttons are numbered without a gap, but the captions skip 5: on rec1's English page the
    // last tab has the button bt5_26 and the caption txt_menu6_00.
    for (const int field : {1, 2, 3, 4, 6}) {
        tabs.push_back({.buttonName = QString("bt%1_%2").arg(tabs.size() + 1).arg(record.tabNumber),
                        .captionName = QString("txt_menu%1_%2").arg(field).arg(suffix)});
    }
    return {.className = record.className(block),
            .title = RecorderPhrasebook(content, block)(entry.key + ".name"),
            .pictureName = "mc_" + record.key,
            .tabs = tabs};
}

void RecorderPage::layOut()
{
    m_datasheetButton =
        addLinkButton(m_record.datasheetButtonName(m_block), page_places::datasheetButton, "txt_datasheet");
    // descriptionTab() tests the same condition before it uses this button, so the two must change
    // together.
    if (const std::optional<CameraList>& list = cameraList())
        bt_vigilon_list =
            addLinkButton(list->button, cameraListButton, list->captionField, ButtonLook::Plain);

    onFrames(Description, [this] { placeDescription(); });
    onFrames(Features, [this] { placeFeatures(); });
    onFrames(Ordering, [this] { placeOrdering(); });
    // The frames stay the same for both kinds of family and only their content moves: the diagram
    // is on the fourth tab where there is a comparison, and on the fifth otherwise.
    if (hasComparison()) {
        onFrames(Dimensions, [this] { placeDiagram(); });
        onFrames(Last, [this] {
            add<Table>(places::tabContent, recorderComparison(m_state.content, m_entry, m_block));
        });
    } else {
        onFrames(Dimensions, [this] { placeDimensions(); });
        onFrames(Last, [this] { placeDiagram(); });
    }
    if (m_record.reference != Reference::None)
        placeReferencePopups();
    animate([this](int tab) { pose(tab); });
}

// On Features the pager's current product decides, or else the picture is a backdrop to the list.
// Elsewhere it goes beside a table only if the current tab is the one that placed the table.
// m_tableTab begins at 0, which is no tab's number, so an unset m_besideTable is not used.
PicturePlace RecorderPage::picturePlace() const
{
    switch (currentFrame()) {
    case Description:
        return descriptionPicture();
    case Features:
        return m_featurePager
                   ? PicturePlace{.frame = FeaturePager::frame, .product = m_featurePager->shownProduct()}
                   : PicturePlace::backdrop(places::tabContent);
    default:
        return PicturePlace::portrait(currentFrame() == m_tableTab ? m_besideTable : page_places::picture);
    }
}

void RecorderPage::placeDescription()
{
    addDescription(*this, page_places::description, m_words(m_entry.key + ".description"),
                   recorderKeyFigures(m_state.content, m_entry, m_block));
    addSpinView(*this, m_state, m_entry, m_block, page_places::picture);
    if (m_record.hasBrochure)
        addBrochure(*this, m_state, m_block, secondButton);
}

void RecorderPage::placeFeatures()
{
    // The pager is handed showPicture() so that it can have the picture placed anew, for which
    // picturePlace() asks it for shownProduct().
    if (const auto& pager = m_record.pagerOn(m_block))
        m_featurePager = add<FeaturePager>(m_state, m_entry, m_block, *pager, [this] { showPicture(); });
    else
        addFeatureList(*this, places::tabContent, recorderHighlights(m_state.content, m_entry, m_block));
}

// The references button appears wherever the record has a reference, but the market notes, and the
// shorter column that makes room for them, need an English page with a pair. So rec1 has the notes
// in English and not in French, and the button in both.
void RecorderPage::placeOrdering()
{
    placeTable(recorderOrdering(m_state.content, m_entry, m_block),
               recorderOrderingNotes(m_state.content, m_entry, m_block),
               hasReferencePair() ? aboveMarketNote : page_places::pictureColumn);
    if (hasReferencePair())
        placeMarketNotes();
    if (m_record.reference != Reference::None) {
        m_referenceButton =
            addNamed<PushButton>("bt_ref_" + m_record.key, secondButton,
                                 ButtonFace{.caption = m_words("label.references"), .icon = "icons/list"});
    }
}

// Serves the ordering table and the software requirements. It records the current frame, so it
// must run while the table's own tab is showing.
void RecorderPage::placeTable(const TextTable& table, const std::vector<FeatureLine>& notes,
                              const QRectF& pictureColumn)
{
    m_besideTable = addOrdering(*this, page_places::tableColumn, pictureColumn, table, notes);
    m_tableTab = currentFrame();
}

// The white clip covers the same rectangle as Europe's line and is added after it, so that showing
// the clip hides the line. orderingTab() does so for US English.
void RecorderPage::placeMarketNotes()
{
    add<Text>(europeNote, m_words("market.europe"), theme::small.centred());
    clp_cache_us = addNamed<Clip>("clp_cache_us", europeNote);
    clp_cache_us->add<Shape>(clp_cache_us->rect(), ShapeStyle{.fill = theme::white});
    clp_qnnvrperef_uk = addMarketNote("uk");
    clp_qnnvrperef_us = addMarketNote("us");
}

// Both markets' notes fill the same rectangle, and orderingTab() shows one of them at a time. The
// children's positions count from the note's own corner: the flag's 28 with 18 above and 18 below
// make up the height of 64.
Clip& RecorderPage::addMarketNote(const QString& market)
{
    const QString key = "market." + market;
    auto& note = addNamed<Clip>("clp_qnnvrperef_" + market, marketNote);
    note.add<Shape>(note.rect(), theme::patch);
    note.add<Picture>(QRectF(14, 18, 36, 28), "flags/" + market);
    note.add<Text>(QRectF(62, 11, 230, 21), m_words(key + ".name"), theme::label.middle());
    note.add<Text>(QRectF(62, 33, 230, 20), m_words(key + ".note", m_words(key + ".mains")), theme::note);
    return note;
}

// For software a table of requirements takes the place of the dimensions. It goes through
// placeTable(), so the picture moves beside it, at the opacity that the record sets for this tab.
void RecorderPage::placeDimensions()
{
    if (RecorderFacts(m_state.content, m_entry).isSoftware()) {
        placeTable(softwareRequirements(m_state.content, m_block),
                   softwareRequirementNotes(m_state.content, m_entry, m_block), page_places::pictureColumn);
    } else {
        addDimensions(*this, m_state.content, m_entry, m_block);
    }
}

void RecorderPage::placeDiagram()
{
    const Content& content = m_state.content;
    switch (m_record.diagrams) {
    case Diagrams::Single:
        return addSystemDiagram(*this, places::tabContent,
                                recorderSystem(content, m_entry, m_block, SystemView::OneBuilding));
    case Diagrams::Tabs:
        return addDiagramTabs(*this, content, m_entry, m_block, page_places::besideDatasheet);
    case Diagrams::Toggle:
        return addDiagramToggle(*this, content, m_entry, m_block, page_places::besideDatasheet);
    }
}

// On rec1's English page the names are clip_ref_nxl_pe_uk and clip_ref_nxl_pe_us; on its other
// pages there is just clip_ref_nxl_pe, held in m_reference. One parent clip holds them, so that
// pose() can hide or show them together.
void RecorderPage::placeReferencePopups()
{
    const QString name = "clip_ref_" + m_record.key;
    m_referencePopups = add<Clip>();
    if (hasReferencePair()) {
        m_reference =
            m_referencePopups->addNamed<ReferencePopup>(name + "_uk", m_state, m_entry, m_block, "uk");
        m_usReference =
            m_referencePopups->addNamed<ReferencePopup>(name + "_us", m_state, m_entry, m_block, "us");
    } else {
        m_reference = m_referencePopups->addNamed<ReferencePopup>(name, m_state, m_entry, m_block);
    }
}

void RecorderPage::pose(int tab)
{
    m_tabs->mark(tab);
    // Null where the record has no reference, since layOut() then makes no pop-ups.
    if (m_referencePopups)
        m_referencePopups->setVisible(tab == Ordering);
}

} // namespace corvane
