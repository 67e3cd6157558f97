#pragma once

#include "catalogue/families.h"
#include "catalogue/language.h"
#include "catalogue/lookup.h"

#include <QStringList>

namespace corvane {

// One model line of the catalogue, as the maker supplied it.
struct Entry {
    // "cam16" or "rec3".
    QString key;
    Family family;
    // The tile's place in its family, from 1, and its name. By default the next place, and "clp_<key>".
    int button = 0;
    QString tile;
    // Inverted, as the maker supplies it: a feature that is left out here is one that the pages claim.
    FeatureSet lacks;
    // The frame of the ONVIF logos, and the focal range in mm.
    int badgeFrame = 0;
    double focalMin = 0;
    double focalMax = 0;
    // The line shown while the pointer is over the tile, and its UK form where that differs.
    QString references;
    QString referencesUk;
    // False where the English frame hides the ONVIF badge that the rest of the family shows.
    bool badgeInEnglish = true;
    // A withdrawn entry keeps its tile and its pages, but nothing leads to them.
    bool withdrawn = false;

    Kind kind() const { return familyInfo(family).kind; }
    int number() const { return key.mid(3).toInt(); }
    // "1e", as in btn_1e and c1e_Click.
    QString buttonKey() const { return QString::number(button) + familyInfo(family).group; }
    QString picture() const { return "products/" + key; }
    bool hasPagesIn(Block block) const { return !familyInfo(family).englishOnly || block == Block::English; }
    // Whether a page may claim the feature: the vector counts only where the family offers the icon.
    bool has(Feature feature) const;
    bool showsOnvifBadge(Block block) const;
};

// What a table throws when it is asked for an entry that it has no row for.
struct MissingEntry : MissingKey {
    MissingEntry(const Entry& entry, const QString& place)
        : MissingKey(entry.key, place)
    {
    }
};

// Cameras, then recorders, by number.
const std::vector<Entry>& entries();
// Throws MissingKey.
const Entry& entry(const QString& key);

// The filter rule: a tile stays normal only while its model has every pressed feature of its kind.
bool isDimmed(const Entry& entry, FeatureSet pressed);

} // namespace corvane
