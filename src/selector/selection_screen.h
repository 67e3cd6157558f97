#pragma once

#include "look/push_button.h"
#include "selector/family_panel.h"
#include "selector/family_tabs.h"
#include "selector/feature_icons.h"
#include "selector/row_indicator.h"
#include "selector/tile.h"
#include "state/shared_state.h"

#include <map>
#include <utility>

namespace corvane {

// The boxes of two fields that write a title on one line, the first field its first word, right-aligned,
// and the second the rest, left-aligned: a word space apart and centred together in the box, on whole units.
std::pair<QRectF, QRectF> sideBySide(const QString& title, const QRectF& box, const TextStyle& style);

// The left column: tabs, model tiles, family panel and glossary button, with one frame for each family.
// The root adds the two tool panels to it and wires the tile buttons.
class SelectionScreen : public Clip {
public:
    struct Slot {
        Tile& tile;
        Button& button;
    };

    SelectionScreen(SharedState& state, FeatureIcons& icons);

    Family family() const { return static_cast<Family>(currentFrame()); }
    // The tiles of all families but the withdrawn one, which is only ever shown and hidden.
    const std::vector<Slot>& liveSlots() const { return m_liveSlots; }

    // Runs the family's show routine and the hide routines of the seven others. An IP family brings the
    // series tabs with it. The frame stays.
    void showOnly(Family shown);
    // What a tab does: moves to the family's frame, shows it alone and replays the panel.
    void switchTo(Family target);
    void affiche_select_cam();
    void cache_select_cam();

    void followLanguage();
    void coverSeriesTabs(bool covered) { clp_cache_3bt->setVisible(covered); }

private:
    // Layout
    void layOutTabs();
    void layOutSeriesCaptions();
    void arrangeSeriesTabs();
    void layOutTiles();
    void layOutGlossary();

    // Scripts
    void enterFamilyFrame();
    void writeHeaders();
    void writeVigilonCaption();
    void registerTabs();
    void tapTab(FamilyTab tab);
    void affiche(Family family);
    void cache(Family family);
    void showSeriesTabs(bool shown);
    void showTiles(Family family, bool shown);
    void describe(Family family);
    void glossary_en_Click();

    SharedState& m_state;
    FeatureIcons& m_icons;
    std::vector<Slot> m_slots;
    std::vector<Slot> m_liveSlots;
    std::map<FamilyTab, Button*> m_tabs;
    bool m_seriesTabsShown = true;

    RowIndicator* clpbt_camrec = nullptr;
    RowIndicator* clpbt_ippvx = nullptr;
    RowIndicator* clpbt_3cam = nullptr;
    Ref<Text> txt_vigilon_h;
    Ref<Text> txt_vigilon_b;
    Clip* clp_cache_3bt = nullptr;
    FamilyPanel* clip_famille = nullptr;
    Button* btn_glossary = nullptr;
    Clip* clpbt_glos = nullptr;
    ButtonPlate* m_glossaryFace = nullptr;
};

} // namespace corvane
