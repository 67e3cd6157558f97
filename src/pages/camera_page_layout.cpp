/*
 * Fills the tabs of a camera page. The outline gives the base page its class, title and child
 * names; layOut then registers what each frame adds, drawing on the camera's record and the
 * content texts. Order matters, because buttons are kept in members that later scripts read:
 * m_datasheetButton for the viewer button, m_demos for the pop-ups. picturePlace tells where the
 * product goes on the current frame, and on Ordering it relies on the box that placeOrdering
 * stored.
 */
#include "pages/camera_page.h"

#include "catalogue/camera_facts.h"
#include "look/page_blocks.h"
#include "look/places.h"
#include "look/theme.h"
#include "popups/accessories/accessories_tab.h"
#include "popups/panels/comparison_panel.h"
#include "popups/views/dimensions_view.h"
#include "popups/views/spin_view.h"
#include "prose/camera_feature_list.h"
#include "prose/camera_tables.h"
#include "prose/part_description.h"

namespace corvane {

namespace {

constexpr QRectF demoRow{24, 508, 724, theme::target};
// Ends at 150 + 350 = 500, eight units above demoRow, so a taller box would run into the demo
// buttons.
constexpr QRectF featuresBox{24, 150, 724, 350};
// The ordering table needs more width than the description.
constexpr double columnTop = page_places::pictureColumn.top();
// Shares the width with besideNarrowPicture: 24 + 468 = 492, a gap of 16, then 508 + 240 = 748,
// which is the right edge of withoutPicture too.
constexpr QRectF narrowPictureColumn{508, columnTop, 240, page_places::columnHeight};
constexpr QRectF besideNarrowPicture{24, columnTop, 468, page_places::columnHeight};
constexpr QRectF withoutPicture{24, columnTop, 724, page_places::columnHeight};
// Starts at the same corner as the certificate buttons. They do not meet, as those stand on
// Description and Features and this one on Ordering.
constexpr QRectF comparisonButton{page_places::besideDatasheet.topLeft(), QSizeF(220, 48)};

std::vector<FeatureLine> orderingNotes(const Content& content, const Entry& entry, Block block)
{
    const auto note = [&](const QString& icon, const QString& key) {
        return FeatureLine{icon, content.text(block, key + ".title"), content.text(block, key + ".text")};
    };
    // A withdrawn camera shows its features here in place of advice on ordering.
    if (entry.withdrawn)
        return cameraFeatures(content, entry, block);

    const CameraFacts facts = cameraFacts(content, entry);
    std::vector<FeatureLine> notes;
    // A longer table tells its models apart by itself.
    if (facts.models.size() <= 2) {
        for (const CameraModel& model : facts.models)
            notes.push_back({"icons/list", model.number, partDescription(content, model.number, block)});
    }
    notes.push_back(note("icons/document", "pages.ordering.howTo"));
    // The lens sheet goes before the mounts. A page of four tabs, such as cam38's, has no Last tab
    // for accessories and gets neither note.
    if (const CameraRecord& record = cameraRecord(entry); record.lensSheet)
        notes.push_back(note("icons/lens", "pages.ordering.lenses"));
    else if (record.tabCount == ProductPage::Last)
        notes.push_back(note("icons/check", "pages.ordering.mounts"));
    if (facts.form == "pinHole")
        notes.push_back(note("icons/shield", "cameras.feature.covert"));
    return notes;
}

} // namespace

ProductPage::Outline CameraPage::outline(const Content& content, const Entry& entry, Block block)
{
    const CameraRecord& record = cameraRecord(entry);
    const ChildNames names = record.namesOn(block);
    const QString captions = block == Block::English ? "00" : record.translatedCaptions;
    Outline outline{.className = record.className(block),
                    .title = content.text(block, "cameras." + entry.key + ".name"),
                    .pictureName = names.picture};
    for (int tab = 1; tab <= record.tabCount; ++tab) {
        // With "21" for the tabs and "01" for the captions, the second tab gets bt2_21 and
        // txt_menu2_01. The caption's words stay empty here.
        outline.tabs.push_back({.buttonName = QString("bt%1_%2").arg(tab).arg(names.tabs),
                                .captionName = QString("txt_menu%1_%2").arg(tab).arg(captions)});
    }
    return outline;
}

void CameraPage::layOut()
{
    const Frames demoTabs{Description, Features};
    onFrames(Description, [this] { placeDescription(); });
    onFrames(Features, [this] { placeFeatures(); });
    onFrames(Ordering, [this] { placeOrdering(); });
    onFrames(Dimensions,
             [this] { addDimensions(*this, m_state.content, m_entry, m_block, m_record.drawingPager); });
    onFrames(Last, [this] { placeAccessories(); });

    // Where there is a sheet, its button takes this same box on Last, so the datasheet's button
    // ends one tab earlier.
    onFrames({Description, hasSheet() ? Dimensions : Last}, [this] {
        m_datasheetButton = addLinkButton(m_names.datasheet, page_places::datasheetButton, "txt_datasheet");
    });
    onFrames(demoTabs, [this] {
        placeDemoButtons();
        placeCertificateButtons();
    });
    // Registered after both document buttons, since placeViewerButton measures from one of them.
    if (m_record.viewer)
        onFrames(m_record.viewer->tab, [this] { placeViewerButton(); });

    // What opens over the body comes last, to stand in front.
    onFrames(demoTabs, [this] { placePopups(); });
    onFrames(Ordering, [this] { addComparisonPanel(*this, m_state, m_entry, m_block, comparisonButton); });
}

PicturePlace CameraPage::picturePlace() const
{
    switch (currentFrame()) {
    case Description:
        return descriptionPicture();
    case Features:
        return PicturePlace::backdrop(featuresBox);
    case Ordering:
        return PicturePlace::portrait(m_orderingPicture);
    default:
        return PicturePlace::behindPanel();
    }
}

void CameraPage::placeDescription()
{
    addDescription(*this, page_places::description, words("cameras." + m_entry.key + ".description"),
                   cameraKeyFigures(m_state.content, m_entry, m_block));
    // The spin takes the product's room: for an entry that has one, descriptionPicture leaves just
    // the backdrop in this box.
    addSpinView(*this, m_state, m_entry, m_block, page_places::picture);
}

void CameraPage::placeFeatures()
{
    // A long list needs a calmer ground than the Description's picture does.
    QColor veil = theme::wash;
    // Added before the list, so that it veils the backdrop, which picturePlace puts in the same
    // box, and not the words.
    veil.setAlphaF(0.45F);
    add<Shape>(featuresBox, ShapeStyle{.fill = veil, .radius = theme::radius});
    addFeatureList(*this, featuresBox, cameraFeatures(m_state.content, m_entry, m_block));
}

void CameraPage::placeOrdering()
{
    // A picture without opacity on this tab gives its column up to the table. The box that comes
    // back is kept for picturePlace, so this has to run before the place is asked for on Ordering.
    const bool shown = pictureOpacity() > 0;
    m_orderingPicture = addOrdering(
        *this, shown ? besideNarrowPicture : withoutPicture, shown ? narrowPictureColumn : QRectF(),
        cameraOrdering(m_state.content, m_entry, m_block), orderingNotes(m_state.content, m_entry, m_block));
}

void CameraPage::placeAccessories()
{
    QStringList captions;
    // Codes may repeat, as in "jb", "jb", and each gives a caption of its own, so the list must
    // keep its duplicates and its order.
    for (const QString& code : m_record.accessoriesOn(m_block))
        captions << caption("mount_" + code);
    addAccessoriesTab(*this, m_state, m_entry, m_block, captions);
    if (hasSheet()) {
        QRectF box = page_places::datasheetButton;
        // addLinkButton starts with an empty caption, so the width is measured here from the
        // words. The usual width is the least it gets.
        box.setWidth(std::max(box.width(), ButtonFace::link(caption(sheetCaption())).width()));
        m_sheetButton = addLinkButton(m_names.sheet, box, "txt_" + sheetCaption());
    }
}

void CameraPage::placeDemoButtons()
{
    std::vector<ButtonFace> faces;
    for (const Demo demo : m_record.demos)
        faces.push_back(demoButtonFace(m_state.content, demo, m_block));
    // The row is shared out among all the faces at once, so they are gathered first. Faces, boxes
    // and the record's demos go by one index.
    const std::vector<QRectF> boxes = buttonRow(demoRow, faces);

    m_demos.clear();
    for (const Demo demo : m_record.demos) {
        const std::size_t index = m_demos.size();
        m_demos.push_back(
            {.demo = demo, .button = addNamed<PushButton>(demoButtonName(demo), boxes[index], faces[index])});
    }
}

void CameraPage::placeCertificateButtons()
{
    m_certificateButtons.clear();
    QRectF box = page_places::besideDatasheet;
    for (const Certificate& certificate : m_record.certificates) {
        ButtonFace face = ButtonFace::link(words("pages.certificate." + certificate.name));
        face.icon = "icons/certificate";
        box.setWidth(face.width());
        m_certificateButtons.emplace_back(addNamed<PushButton>(certificate.button, box, face));
        // Shifts the box without resizing it: after a button from 200 to 350, the next starts at
        // 350 + theme::gap and gets its own width in the next round.
        box.moveLeft(box.right() + theme::gap);
    }
}

void CameraPage::placeViewerButton()
{
    ButtonFace face = ButtonFace::link(words("pages.viewer"));
    face.icon = "icons/rotate";
    // On Last the neighbour is the sheet's button, which placeAccessories sets just for a camera
    // with a sheet. Its real width counts, as it may have been widened for its caption.
    const Node& document = currentFrame() == Last ? *m_sheetButton : *m_datasheetButton;
    m_viewerButton = addNamed<PushButton>(
        m_record.viewer->button,
        QRectF(document.x() + document.width() + theme::gap, document.y(), face.width(), document.height()),
        face);
}

void CameraPage::placePopups()
{
    // Taken by reference, since each pop-up is stored beside its button. placeDemoButtons must
    // have filled the list before this runs.
    for (DemoControls& controls : m_demos) {
        controls.popup = addFeaturePopup(*this, m_state, controls.demo, m_entry, m_block);
        controls.popup->setName(m_record.popupName(controls.demo));
    }
}

} // namespace corvane
