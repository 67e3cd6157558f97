#pragma once

#include "catalogue/entries.h"
#include "catalogue/links.h"
#include "popups/pagers/feature_pager.h"

namespace corvane {

enum class Reference {
    None,
    Single,
    // One sheet for the UK and one for the US on the English page; a single one elsewhere.
    UkAndUs,
};

enum class Diagrams { Single, Tabs, Toggle };

// The picture's opacity behind a tab's words.
inline constexpr double faint = 0.1;

// What sets one recorder's pages apart from the others'.
struct RecorderRecord {
    QString entry;
    // Names the picture, the datasheet button and the reference pop-up.
    QString key = entry;
    // The class of a page is <stem>_content_<language>_<number>. The stem is the key unless one is given,
    // and the number may be left out.
    QString classStem;
    PerBlock<int> classNumbers;
    PerBlock<QString> classPrefixes;
    // Ends the names of the tab buttons and their handlers.
    int tabNumber = 1;
    // Ends the names of the tab captions, except on the English page, which always has "00".
    QString captionSuffix = "01";

    QString document;
    QString usDocument;

    PerBlock<double> descriptionOpacity{faint, faint, faint, faint, faint};
    PerBlock<double> featuresOpacity{faint, faint, faint, faint, faint};
    double dimensionsOpacity = 0;

    Reference reference = Reference::None;
    // Without one, the features stand on one page.
    std::optional<FeaturePager::Model> pager;
    std::optional<FeaturePager::Model> spanishPager;
    Diagrams diagrams = Diagrams::Single;
    bool hasBrochure = false;

    // Its family's row holds the rules that all of the family's pages follow.
    const FamilyInfo& family() const;
    QString className(Block block) const;
    QString datasheetButtonName(Block block) const;
    // Tabs count from 1.
    double pictureOpacity(Block block, int tab) const;
    QUrl datasheetAddress(Langue edition) const;
    const std::optional<FeaturePager::Model>& pagerOn(Block block) const;
};

// Throws MissingKey.
const RecorderRecord& recorderRecord(const Entry& entry);

} // namespace corvane
