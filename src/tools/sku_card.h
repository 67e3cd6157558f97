/*
 * Declares a clip whose current frame selects a row of the SKU table, so that moving to another
 * frame is what changes the part number shown; the shared state is held by reference and must
 * outlive the card.
 */
#pragma once

#include "catalogue/sku_table.h"
#include "scene/picture.h"
#include "scene/text.h"
#include "state/shared_state.h"

namespace corvane {

// One frame for each part number: picture, description, connector and what it works with.
class SkuCard final : public Clip {
public:
    static constexpr QRectF pictureBox{0, 0, 176, 180};

    SkuCard(const QRectF& box, const SharedState& state);

    void followLanguage();

private:
    struct Cell {
        Text* heading = nullptr;
        Clip* mark = nullptr;
    };

    void layOutProduct();
    void layOutCompatibility();
    void showArtwork();

    void enterFrame();

    // Frames count from 1 and rows from 0: frame 5 reads row 4, and frame 0 has no row.
    const SkuRow& row() const { return skuRows().at(currentFrame() - 1); }
    bool isAnalog() const;
    QString word(const QString& key) const;

    const SharedState& m_state;
    Picture* m_picture = nullptr;
    Text* m_partNumber = nullptr;
    Text* m_connectorName = nullptr;
    Text* m_recordersHeading = nullptr;
    Text* m_softwareHeading = nullptr;
    Text* m_smallPrint = nullptr;
    std::array<Cell, compatibilityColumns.size()> m_cells;
    Text* txt_sld_descr = nullptr;
    Text* txt_compat = nullptr;
    Text* txt_comment = nullptr;
    Clip* clp_rj_bnc = nullptr;
    Clip* clp_compat_comment = nullptr;
};

} // namespace corvane
