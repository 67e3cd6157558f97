#pragma once

#include "pages/camera_record.h"
#include "pages/product_page.h"

namespace corvane {

// The page of one camera in one language. What differs between cameras is in their records.
class CameraPage : public ProductPage {
public:
    CameraPage(SharedState& state, const Entry& entry, Block block);

private:
    struct DemoControls {
        Demo demo;
        Ref<Button> button;
        Ref<Clip> popup;
    };

    static Outline outline(const Content& content, const Entry& entry, Block block);

    void layOut();
    void placeDescription();
    void placeFeatures();
    void placeOrdering();
    void placeAccessories();
    void placeDemoButtons();
    void placeCertificateButtons();
    void placeViewerButton();
    void placePopups();
    PicturePlace picturePlace() const;

    void descriptionTab();
    void featuresTab();
    void plainTab();
    void offerDatasheet();
    void offerSheet();
    void offerDemos();
    void offerViewer();
    void open(const Document& document) const;

    bool hasSheet() const { return !m_names.sheet.isEmpty(); }
    QString sheetCaption() const { return m_record.lensSheet ? "datasheet3" : "datasheet2"; }
    double pictureOpacity() const;
    QString words(const QString& key) const { return m_state.content.text(m_block, key); }

    const CameraRecord& m_record;
    const ChildNames m_names;
    Ref<PushButton> m_datasheetButton;
    Ref<PushButton> m_sheetButton;
    Ref<Button> m_viewerButton;
    std::vector<Ref<Button>> m_certificateButtons;
    std::vector<DemoControls> m_demos;
    // Beside the table of the Ordering info tab, as high as its notes leave it.
    QRectF m_orderingPicture;
};

} // namespace corvane
