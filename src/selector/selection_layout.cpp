/*
 * Creates the nodes of the selection column and keeps its series row arranged. The constructor of
 * SelectionScreen calls layOutTabs, layOutTiles and layOutGlossary once, while arrangeSeriesTabs
 * runs again later, for a new frame, a new language or a change in whether the series tabs are
 * shown. It takes the family from the current frame and the block from the shared state, then
 * moves the series buttons and the places of their indicator together. The pointers stored here
 * are what the screen's scripts write to afterwards.
 */
#include "selector/selection_screen.h"

#include "look/grid.h"
#include "look/places.h"
#include "look/theme.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

constexpr Grid kindRow{.area = places::kindTabs, .columns = 2};
constexpr Grid signalRow{.area = places::signalTabs, .columns = 2};
constexpr Grid seriesRow{.area = places::seriesTabs, .columns = 3};

TextStyle tabStyle()
{
    return theme::label.coloured(theme::muted).centred();
}

// Four by four at most; a small family gets larger tiles, not an empty column.
Grid tileGrid(Family family)
{
    // Four entries give 2 columns and 2 rows, five give 3 columns and (5 + 2) / 3 = 2 rows, ten
    // give 4 columns and (10 + 3) / 4 = 3 rows. Adding columns - 1 rounds the division up, so that
    // a part-filled row still counts.
    const auto count = std::ranges::count(entries(), family, &Entry::family);
    const int columns = count <= 4 ? 2 : count <= 9 ? 3 : 4;
    const int rows = static_cast<int>((count + columns - 1) / columns);
    return {.area = places::tiles, .columns = columns, .rows = rows, .gap = theme::gap};
}

} // namespace

std::pair<QRectF, QRectF> sideBySide(const QString& title, const QRectF& box, const TextStyle& style)
{
    // The two parts are measured inwards from the ends of the whole title, so what remains between
    // them is the word space. In a box 200 wide from 0, a title of 100 with a first word of 40 and
    // a rest of 55 starts at 50: the first field ends at 90 and the second starts at 95.
    const double whole = Text::measure(title, style).width();
    const double start = box.left() + (box.width() - whole) / 2;
    const double firstEnds = std::round(start + Text::measure(title.section(' ', 0, 0), style).width());
    const double restStarts = std::round(start + whole - Text::measure(title.section(' ', 1), style).width());
    return {QRectF(box.topLeft(), QPointF(firstEnds, box.bottom())),
            QRectF(QPointF(restStarts, box.top()), box.bottomRight())};
}

void SelectionScreen::layOutTabs()
{
    for (const Grid& row : {kindRow, signalRow, seriesRow})
        add<Shape>(row.area, theme::track);

    // The caption goes in as the button's first child, because arrangeSeriesTabs reaches it
    // through children().front() and casts it to Text.
    const auto addTab = [this](FamilyTab tab, const QString& name, const QRectF& box,
                               const QString& caption = {}) {
        auto& button = addNamed<Button>(name, box);
        button.add<Text>(button.rect(), caption, tabStyle());
        m_tabs[tab] = &button;
    };
    addTab(FamilyTab::Cameras, "btn_camera", kindRow.cell(0), "Cameras");
    addTab(FamilyTab::Recorders, "btn_recorder", kindRow.cell(1), "Recorders");
    addTab(FamilyTab::Ip, "btn_ip", signalRow.cell(0), "IP");
    addTab(FamilyTab::Analog, "btn_coax", signalRow.cell(1), "Analog");
    // The series tabs start without a caption; arrangeSeriesTabs writes it, as it depends on the
    // current family.
    addTab(FamilyTab::FirstSeries, "btn_altavo", seriesRow.cell(0));
    addTab(FamilyTab::TorvexSeries, "btn_torvex", seriesRow.cell(1));
    addTab(FamilyTab::ThirdSeries, "btn_lyraseries", seriesRow.cell(2));

    using Places = std::vector<RowIndicator::Place>;
    clpbt_camrec = &addNamed<RowIndicator>("clpbt_camrec", "txt_cam_rec",
                                           Places{{"b_0g", kindRow.cell(0)}, {"b_0d", kindRow.cell(1)}});
    clpbt_ippvx = &addNamed<RowIndicator>("clpbt_ippvx", "txt_ip_ana",
                                          Places{{"b_0g", signalRow.cell(0)}, {"b_0d", signalRow.cell(1)}});
    // The places stand in the order of seriesTabs, whose index arrangeSeriesTabs passes to
    // movePlace.
    clpbt_3cam = &addNamed<RowIndicator>(
        "clpbt_3cam", "txt_series_name",
        Places{{"b_0g", seriesRow.cell(0)}, {"b_0d", seriesRow.cell(1)}, {"b_0m", seriesRow.cell(2)}});
    // Comes after the buttons and clpbt_3cam, both of which arrangeSeriesTabs uses.
    layOutSeriesCaptions();

    clp_cache_3bt = &addNamed<Clip>("clp_cache_3bt", places::seriesTabs);
    clp_cache_3bt->add<Shape>(clp_cache_3bt->rect(), ShapeStyle{.fill = theme::ground});
    clp_cache_3bt->setSwallowsTaps(true);
    clp_cache_3bt->setVisible(false);
}

void SelectionScreen::layOutSeriesCaptions()
{
    animate([this](int) { arrangeSeriesTabs(); });

    // A tab that leads to a family offered in English only is captioned by two fields, which the script of
    // the frame writes: the first word of the family's title and the rest, on one line.
    const auto placeVigilonCaption = [this](Family family, const QString& title, const QString& name) {
        // Title and name are captured by value, so the script does not depend on the loop that set
        // it. It points txt_vigilon_h and txt_vigilon_b at the fields of its own frame.
        onFrames(static_cast<int>(family), [this, title, name] {
            const auto [first, rest] = sideBySide(title, seriesRow.cell(2), tabStyle());
            txt_vigilon_h = addNamed<Text>(name + 'h', first, QString(),
                                           tabStyle().aligned(Qt::AlignRight | Qt::AlignVCenter));
            txt_vigilon_b = addNamed<Text>(name + 'b', rest, QString(), tabStyle().middle());
        });
    };
    int captioned = 0;
    for (const FamilyInfo& info : families()) {
        if (const std::optional<Family> target = englishOnlyFamilyBehind(info.family))
            placeVigilonCaption(info.family, familyInfo(*target).title,
                                "txt_vigilon_" + QString::number(++captioned));
    }
}

// A series tab bears the title of the family that it leads to from the current frame, and the tab of the
// current family the header field. A tab that leads nowhere in this language is left out, and the others
// share the row; while the tabs are hidden, the header has it to itself.
void SelectionScreen::arrangeSeriesTabs()
{
    // The series value serves as an index into seriesTabs.
    const auto current = static_cast<std::size_t>(familyInfo(family()).series);
    std::vector<std::size_t> offered;
    for (std::size_t place = 0; place < seriesTabs.size(); ++place) {
        const FamilyTab tab = seriesTabs.at(place);
        const std::optional<Family> target = familyBehind(tab, family(), m_state.block());
        // For a target in English only the button's own caption stays empty, as the two separate
        // fields write it.
        const bool isNamed = target && !familyInfo(*target).englishOnly;
        static_cast<Text&>(*m_tabs.at(tab)->children().front())
            .setText(isNamed ? familyInfo(*target).title : "");
        const bool isOffered = target || place == current;
        m_tabs.at(tab)->setVisible(m_seriesTabsShown && isOffered);
        // The current family's place counts even while the tabs are hidden, so the row has at
        // least one column and the header a box.
        if (place == current || (m_seriesTabsShown && isOffered))
            offered.push_back(place);
    }
    const Grid row{.area = places::seriesTabs, .columns = static_cast<int>(offered.size())};
    // Cells count the offered places alone: with places 0 and 2 offered, the row has two columns
    // and place 2 takes cell 1. A place left out keeps the box it had in the indicator.
    for (int cell = 0; const std::size_t place : offered) {
        const QRectF box = row.cell(cell++);
        Button& button = *m_tabs.at(seriesTabs.at(place));
        button.setBox(box);
        // The caption fills the button's new rect, so the button's box is set first.
        button.children().front()->setBox(button.rect());
        clpbt_3cam->movePlace(place, box);
    }
}

void SelectionScreen::layOutTiles()
{
    for (const Entry& entry : entries()) {
        // Button numbers count from 1, cells from 0.
        const QRectF box = tileGrid(entry.family).cell(entry.button - 1);
        const Slot slot{addNamed<Tile>(entry.tile, box, entry, m_state.content.text("tiles." + entry.key)),
                        addNamed<Button>("btn_" + entry.buttonKey(), box)};
        slot.tile.setVisible(entry.family == family());
        slot.button.setVisible(entry.family == family());
        // A withdrawn entry goes into m_slots, so that showTiles still shows and hides it, but not
        // into m_liveSlots, which is what liveSlots hands out.
        m_slots.push_back(slot);
        if (entry.withdrawn)
            slot.button.setVeil(Qt::transparent);
        else
            m_liveSlots.push_back(slot);
    }
}

void SelectionScreen::layOutGlossary()
{
    // The button keeps a red edge for a moment, while the browser starts.
    constexpr int flashFrames = 12;
    clpbt_glos = &addNamed<Clip>("clpbt_glos", places::glossaryButton, flashFrames);
    m_glossaryFace = &clpbt_glos->add<ButtonPlate>(
        clpbt_glos->rect(), ButtonFace::link(m_state.caption(Block::English, "txt_btn_glos")));
    m_glossaryFace->nameCaption("txt_btn_glos");
    auto& flash = clpbt_glos->add<Shape>(
        clpbt_glos->rect(), ShapeStyle{.edge = theme::red, .radius = theme::radius, .edgeWidth = 2});
    clpbt_glos->animate([&flash](int frame) {
        // Frame 1 is the resting state, without the edge. Frame 2 gives (12 - 2) / 10 = 1, frame 3
        // gives 0.9 and frame 12 gives 0, where the script below stops the clip.
        flash.setOpacity(frame == 1 ? 0 : double(flashFrames - frame) / (flashFrames - 2));
    });
    clpbt_glos->setScript(flashFrames, [this] { clpbt_glos->stop(); });
    clpbt_glos->stop();
    btn_glossary = &addNamed<Button>("btn_glossary", places::glossaryButton);
}

} // namespace corvane
