#pragma once

#include "catalogue/entries.h"
#include "popups/accessories/part_gallery.h"

#include <optional>

namespace corvane {

struct Accessory {
    QString code;
    QString viewerCode;
};

// In both, %1 is the tab's number.
struct TabNames {
    QString button = "bt_mount%1b21";
    QString handler = "mount%1b21_Click";
};

// The accessories of one or more cameras, in the order of their pages' captions.
struct AccessoryList {
    QString className;
    QStringList cameras;
    // Set where one language's page has a list of its own.
    std::optional<Block> onlyOn;
    std::vector<Accessory> accessories;
    TabNames tabNames;
    // For each frame the letter that ends its viewer button's name, or a dash. Empty if no frame has one.
    QString viewerLetters;
    // For each frame, where the handlers are not numbered by those letters.
    QStringList viewerHandlers;

    std::vector<PartTab> tabs() const;
    std::optional<QChar> viewerLetter(int frame) const;
    QString viewerHandler(int frame) const;
};

// Null for a camera that shows a mount catalogue or lenses instead.
const AccessoryList* findAccessoryList(const Entry& entry, Block block);

} // namespace corvane
