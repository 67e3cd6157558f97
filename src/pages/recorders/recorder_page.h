#pragma once

#include "pages/product_page.h"
#include "pages/recorders/recorder_records.h"
#include "prose/page_text.h"
#include "prose/recorder_phrasebook.h"

namespace corvane {

// The page of one recorder in one language. Its last two tabs are Dimensions and Diagram or, where its record
// says so, Diagram and Comparison.
class RecorderPage : public ProductPage {
public:
    RecorderPage(SharedState& state, const Entry& entry, Block block);

private:
    const std::optional<CameraList>& cameraList() const { return familyInfo(m_entry.family).cameraList; }
    bool hasComparison() const { return familyInfo(m_entry.family).comparison; }
    bool hasReferencePair() const
    {
        return m_record.reference == Reference::UkAndUs && m_block == Block::English;
    }

    // Layout
    static Outline outline(const Content& content, const Entry& entry, Block block);
    void layOut();
    void placeDescription();
    void placeFeatures();
    void placeOrdering();
    void placeTable(const TextTable& table, const std::vector<FeatureLine>& notes,
                    const QRectF& pictureColumn);
    void placeMarketNotes();
    Clip& addMarketNote(const QString& market);
    void placeDimensions();
    void placeDiagram();
    void placeReferencePopups();
    void pose(int tab);
    PicturePlace picturePlace() const;
    void showPicture();

    // Scripts
    void descriptionTab();
    void orderingTab();
    void plainTab();
    void openDatasheet() const;
    void openReference();

    const RecorderRecord& m_record;
    const RecorderPhrasebook m_words;
    Ref<PushButton> m_datasheetButton;
    Ref<PushButton> bt_vigilon_list;
    Ref<Button> m_referenceButton;
    // On the Features tab, where the recorder has one.
    Ref<FeaturePager> m_featurePager;
    // The pop-ups last as long as the page, but show on its Ordering info tab only.
    Ref<Clip> m_referencePopups;
    // The only pop-up, or the UK one of a pair.
    Ref<Clip> m_reference;
    Ref<Clip> m_usReference;
    Ref<Clip> clp_qnnvrperef_uk;
    Ref<Clip> clp_qnnvrperef_us;
    Ref<Clip> clp_cache_us;
    // Where the picture stands beside a table and its notes, and on which tab.
    QRectF m_besideTable;
    int m_tableTab = 0;
};

} // namespace corvane
