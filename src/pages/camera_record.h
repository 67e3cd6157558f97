#pragma once

#include "pages/document.h"
#include "popups/features/feature_popups.h"

#include <optional>

namespace corvane {

// The instance names of a camera page's children.
struct ChildNames {
    // Ends the tab buttons' names: "7_french" gives bt1_7_french to bt5_7_french.
    QString tabs;
    QString picture;
    QString datasheet;
    // The button of the mounts or lens sheet. A page without one keeps the datasheet on its last tab.
    QString sheet;
};

// The usual names, made from a tab number and a model key.
ChildNames keyedNames(int tabs, const QString& key);

struct Certificate {
    QString button;
    // Names the file on the server, and the button's caption under "pages.certificate".
    QString name;
};

// A button that opens a 360-degree viewer page.
struct ViewerLink {
    QString button;
    QString code;
    int tab = 3;
    std::vector<Block> https;
};

// The product picture's opacity on each tab.
using Opacities = std::array<double, 5>;

// All that sets the five pages of one camera apart from those of another.
struct CameraRecord {
    QString entry;
    // Where a row gives no classes or no names, they are made from the entry's key.
    PerBlock<QString> classes;
    ChildNames names;
    // The names that differ on the four translated pages, and those that differ on a single page.
    ChildNames translated;
    PerBlock<QString> datasheetButtonOn;
    // Ends the names of the translated pages' tab captions. The English page has "00".
    QString translatedCaptions = "01";
    int tabCount = 5;

    Document datasheet;
    Document sheet;
    bool lensSheet = false;
    // The documents open only while the user's language is the page's own.
    bool checksLanguage = false;
    std::vector<Certificate> certificates;
    std::optional<ViewerLink> viewer;

    std::vector<Demo> demos;
    // Starts the names of the screen-size, H.265 and all-in-one pop-ups.
    QString popupPrefix = "clip";

    Opacities opacities{0.2, 0.2, 1, 0, 0};
    PerBlock<std::optional<Opacities>> opacitiesOn;

    // The codes of the accessory captions in order, and the pages that have no fields for them.
    QStringList accessories;
    std::vector<Block> uncaptioned;
    // The class of the pager, for a housing that has too many views for one sheet.
    QString drawingPager;

    QString className(Block page) const;
    ChildNames namesOn(Block page) const;
    QStringList accessoriesOn(Block page) const;
    QString popupName(Demo demo) const;
};

using CameraRecords = std::vector<CameraRecord>;

// Each is kept in its family's folder.
CameraRecords altavoRecords();
CameraRecords torvexIpRecords();
CameraRecords pvxRecords();
CameraRecords pvxBulletRecords();
CameraRecords lyraRecords();

// Throws MissingKey.
const CameraRecord& cameraRecord(const Entry& entry);

} // namespace corvane
