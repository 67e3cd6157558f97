/*
 * Keeps a list of feature words for each product, with the two functions that the camera and
 * recorder tests use to compare it with generated text. claimsIn turns a text into the words it
 * claims, and featuresListedFor gives the words expected for an entry. The two results are
 * compared as plain strings, so a word must be spelled alike in featuresOf and in a test's
 * Telltales.
 */
#pragma once

#include "testing.h"

#include <QRegularExpression>

#include <map>

namespace corvane {

// What each product has, written down apart from the catalogue's own table, which lists what it lacks. A
// feature forgotten there becomes a claim, and shows up against this list.
// clang-format off
inline const std::map<QString, QString> featuresOf{
    {"cam1", "IK10 IP66 zoom PTZ IR SD streams"},
    {"cam2", "IK10 IP66 4K zoom IR H.265 SD streams"},
    {"cam3", "IK10 IP66 4K zoom IR H.265 SD streams"},
    {"cam4", "IK10 IP66 4K zoom IR H.265 SD"},
    {"cam5", "zoom IR H.265 SD streams mic"},
    {"cam6", "IK10 IP66 IR H.265 SD streams mic"},
    {"cam7", "4K H.265 SD streams mic"},
    {"cam8", "IP66 IR H.265"},
    {"cam9", "IP66 zoom IR H.265 SD"},
    {"cam10", "IP66 IR H.265"},
    {"cam11", "IP66 4K zoom IR H.265 SD"},
    {"cam12", "IP66 IR H.265 SD streams mic"},
    {"cam13", "IP66 zoom IR H.265 SD"},
    {"cam14", "IK10 IP66 4K 360 IR H.265 SD streams mic 180"},
    {"cam15", "IK10 IP66 zoom PTZ H.265 SD streams"},
    {"cam16", "IK10 IP66 IP68 zoom H.265 streams Ex"},
    {"cam17", "IK10 IP66 IP68 zoom H.265 streams"},
    {"cam18", "IK10 IP66 IR H.265 SD streams mic"},
    {"cam19", "IP66 zoom PTZ IR H.265 SD streams"},
    {"cam21", "IK10 IP66 4K zoom IR"},
    {"cam22", "IK10 IP66 IR"},
    {"cam23", "IP66 IR"},
    {"cam24", "IP66 zoom IR"},
    {"cam25", "IP66 IR"},
    {"cam26", "IK10 IP66 zoom PTZ H.265 streams Ex"},
    {"cam27", "IK10 IP66 IR H.265 SD streams 180"},
    {"cam28", "IK10 IP66 IR H.265 SD streams 180"},
    {"cam29", "IP66 zoom PTZ IR"},
    {"cam30", "IP66 IR"},
    {"cam31", "IP66 zoom IR"},
    {"cam32", ""},
    {"cam33", "IP66 IR"},
    {"cam34", "IP66 zoom IR"},
    {"cam35", "IP66 IR PIR"},
    {"cam36", "IP66 IR climate"},
    {"cam37", "IK10 360 180"},
    {"cam38", ""},
    {"cam39", "IP66 4K zoom IR"},
    {"cam40", "IP66 IR H.265 SD streams"},
    {"cam41", "H.265"},
    {"cam42", "IK10 IP66 IR H.265 SD streams"},
    {"cam43", "IK10 IP66 zoom IR H.265 SD streams"},
    {"cam44", "IP66 IR H.265 SD streams"},
    {"cam45", "IP66 zoom IR H.265 SD streams"},
    {"cam46", "IK10 IP66 IR H.265 SD streams"},
    {"cam47", "IK10 IP66 zoom IR H.265 SD streams"},
    {"cam48", "IK10 IP66 360 IR H.265 SD streams mic 180"},
    {"rec1", "4MP 4K 360 RAID 64 128"},
    {"rec2", "4MP 4K 360 64"},
    {"rec3", "4MP 4K"},
    {"rec4", "4MP 4K 360 RAID 64 128"},
    {"rec5", "4MP 4K 360 PoE 64"},
    {"rec6", "4MP 4K PoE"},
    {"rec7", "4MP 4K 360 PoE"},
    {"rec8", "4MP 4K 360 PoE 64"},
    {"rec9", "4MP"},
    {"rec10", "4MP"},
    {"rec11", ""},
    {"rec12", ""},
    {"rec13", "360"},
    {"rec14", "360 RAID"},
    {"rec15", "360 RAID"},
};
// clang-format on

// A word of that list, and the pattern by which a page is seen to claim it.
using Telltales = std::vector<std::pair<QString, QString>>;

// A word appears once however often its pattern matches, in the order of the telltales: with the
// camera patterns, "IP66/67 · IK10" gives IK10, then IP66. An empty text claims nothing.
inline QStringList claimsIn(const QString& said, const Telltales& telltales)
{
    QStringList claims;
    for (const auto& [word, pattern] : telltales) {
        if (said.contains(QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption)))
            claims << word;
    }
    return claims;
}

inline QStringList featuresListedFor(const Entry& entry)
{
    // A plain at() would also throw for an unknown key, but without telling which entry is absent
    // or where to add it. An entry listed with an empty string, such as cam32, is known and simply
    // has no features.
    if (!featuresOf.contains(entry.key))
        throw MissingEntry(entry, "tests/prose/claims.h");
    // Splitting an empty string would otherwise give one empty word, and cam32 would be expected
    // to claim it.
    return featuresOf.at(entry.key).split(' ', Qt::SkipEmptyParts);
}

} // namespace corvane
