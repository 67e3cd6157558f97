/*
 * Turns what is known of one recorder into feature lines with an icon, a title and a text.
 * claimsAbout() states each possible claim together with whether it holds; FeaturePicker works the
 * claims out once, looks up the keys that a page asks for, drops the claims that do not hold and
 * fills the phrases with their values. The public functions choose the keys, and the order of the
 * lines comes from those lists, not from the order of the claims.
 */
#include "prose/recorder_feature_lists.h"

#include "catalogue/lookup.h"
#include "catalogue/recorder_facts.h"
#include "catalogue/sku_table.h"
#include "prose/recorder_phrasebook.h"

#include <QVariant>

#include <algorithm>

namespace corvane {

namespace {

// One statement about a recorder. The tables below fill it by position, so a new field belongs at
// the end, or each of their rows has to change.
struct Claim {
    // Finds the claim in pick() and also names its phrases: "drives" leads to
    // "feature.drives.title" and "feature.drives.text".
    QString key;
    QString icon;
    // Claims listed without a condition, such as "viewing", keep this default and so apply to
    // every recorder.
    bool holds = true;
    // These go into the phrase's title and text, as %1, %2 and so on.
    QList<QVariant> values;
    // The SKU list qualifies it with a remark.
    bool conditional = false;
};

// The camera families, those of the recorder's own signal first.
std::vector<const FamilyInfo*> cameraFamilies(const Entry& recorder)
{
    std::vector<const FamilyInfo*> cameras;
    for (const FamilyInfo& info : families()) {
        if (info.kind == Kind::Camera)
            cameras.push_back(&info);
    }
    const bool analog = familyInfo(recorder.family).analog;
    // The partition is stable, so within the matching and the other families the order of
    // families() is kept. An analog recorder gets the analog cameras first, any other recorder
    // gets them last.
    std::stable_partition(cameras.begin(), cameras.end(),
                          [analog](const FamilyInfo* info) { return info->analog == analog; });
    return cameras;
}

// Counts the part numbers of one camera family that the SKU list gives as compatible.
Claim compatibleCameras(const RecorderFacts& facts, const FamilyInfo& cameras)
{
    // rowOf() gives a reference into compatibilityColumns itself, so subtracting the start of the
    // table yields the column's index. The signs of each SkuRow must stand in the same order as
    // that table.
    const auto column = &rowOf(compatibilityColumns, facts.compatibilityColumn(), &CompatibilityColumn::key,
                               "compatibilityColumns")
                        - compatibilityColumns.data();
    QByteArray signs;
    for (const SkuRow& row : skuRows()) {
        if (entry(row.entry).family == cameras.family)
            signs += row.compatibility[column];
    }
    // Only '-' means incompatible; '*' counts as compatible and brings the remark as well. Five
    // part numbers, one with '-' and one with '*', give 4 and a conditional claim. A family
    // without a compatible part number gets a claim that does not hold, and so no line.
    const qsizetype compatible = signs.size() - signs.count('-');
    return {cameras.key, cameras.cameraCountIcon, compatible > 0, {compatible}, signs.contains('*')};
}

// Everything that the maker's data or the stated assumptions let us say of a recorder, and whether it is true
// of this one.
std::vector<Claim> claimsAbout(const Content& content, const RecorderFacts& facts)
{
    using enum Feature;
    const int channels = facts.mostChannels();
    // There must be at least one version: both front() and the minmax below need an element.
    const RecorderVersion& first = facts.versions.front();
    const FamilyInfo& family = familyInfo(facts.entry.family);
    const bool hardware = !facts.isSoftware();
    // Versions without a drive have 0 terabytes, so "driveFitted" holds only if every version
    // comes with one. Versions of 0 and 4 TB drop the claim, versions of 2 and 4 TB give %1 = 2
    // and %2 = 4.
    const auto [smallestDrive, largestDrive] =
        std::ranges::minmax(facts.versions, {}, &RecorderVersion::terabytes);
    // Values fill the places by position, so the phrases depend on their order: in "days", %1 is
    // the number of days, %2 the channels, %3 the assumed megabits and %4 the terabytes. Some
    // claims exclude each other, such as "drives" and "drive" or "ultraHd" and "fourMegapixels",
    // so a page can ask for both and show the one that fits.
    std::vector<Claim> claims{
        {"channels", QString("features/rec_%1ch").arg(channels), true, {channels}},
        {"ultraHd", "features/rec_4k", facts.has(Records4k)},
        {"fourMegapixels", "features/rec_4m", facts.has(Records4Mp) && !facts.has(Records4k)},
        {"firstChannel", "icons/info", facts.isHybrid()},
        {"fullHd", "icons/video", !facts.has(Records4Mp)},
        {"megapixels", "icons/zoom", facts.megapixels > 0, {facts.megapixels}},
        {"dewarping", "features/rec_360", facts.has(Dewarping)},
        {"viewing", "icons/play"},
        {"analogHd", "features/rec_ana", facts.takesCoax()},

        {"drives", "icons/drive", facts.bays > 1, {facts.bays}},
        {"drive", "icons/drive", hardware && facts.bays <= 1},
        {"raid", "features/rec_raid", facts.has(Raid)},
        {"driveFitted",
         "icons/check",
         smallestDrive.terabytes > 0,
         {smallestDrive.terabytes, largestDrive.terabytes}},
        {"capacity",
         "icons/download",
         facts.bays > 0,
         {facts.mostTerabytes, content.value("recorder_facts.assumed.driveTerabytes").toInt()}},
        {"days",
         "icons/clock",
         facts.bays > 0,
         {recordingDays(content, facts.mostTerabytes, channels), channels,
          content.value("recorder_facts.assumed.cameraMegabits").toInt(), facts.mostTerabytes}},
        {"onSite", "icons/lock", hardware},

        {"skuList", "icons/list"},
        {"supported", "icons/list", family.cameraList.has_value()},
        {"onvif", "icons/globe", family.onvif},

        {"poe", "features/rec_poe", facts.has(PoePorts), {facts.poePorts(channels)}},
        {"coax", "marks/bnc", facts.takesCoax()},
        {"hybrid", "marks/rj45", facts.isHybrid()},
        {"ipVideo", "marks/rj45", family.networkCabling},
        {"monitor", "icons/screens", hardware && family.localMonitor},
        {"network", "icons/network", hardware && facts.networkPorts == 1},
        {"twoNetworks", "icons/network", facts.networkPorts == 2},
        {"rack", "icons/drive", facts.housing == "rack", {facts.rackUnits}},
        {"desktop", "icons/home", facts.housing == "desktop" || facts.housing == "tower"},
        {"embedded", "icons/check", hardware},

        {"intrusion", "icons/shield", family.analytics},
        {"loitering", "icons/clock", family.analytics},
        {"plates", "icons/search", family.analytics},

        {"sizes", "icons/compare", facts.fewestChannels() < channels, {facts.fewestChannels(), channels}},
        {"partNumbers", "icons/list", facts.takesCoax(), {static_cast<int>(facts.versions.size())}},
        {"moreChannels", "icons/arrow_right", facts.takesCoax() && channels < 16},
        {"toHybrid", "features/rec_4m", facts.takesCoax() && !facts.isHybrid()},
        {"toNvr", "features/rec_4k", facts.takesCoax()},
        {"toLargerNvr", "features/rec_64ch", family.pointsToLargerModels && channels < 64},
        {"datasheet", "icons/document"},

        {"orderStem", "icons/document", first.isStem()},
        {"orderChannels", "icons/list", !first.isStem() && facts.sharesOnePartNumber(), {first.partNumber}},
        {"matchIp", "icons/video", !family.cameraList && !facts.takesCoax()},
        {"matchAnalog", "icons/video", facts.takesCoax()},
        {"server", "icons/info", !hardware},
    };
    // Each camera family gets a claim, even one with nothing compatible, because pick() looks up
    // every family's key.
    for (const FamilyInfo* cameras : cameraFamilies(facts.entry))
        claims.push_back(compatibleCameras(facts, *cameras));
    return claims;
}

// Picks, in the order asked for, the features that one recorder has.
class FeaturePicker {
public:
    // The phrasebook keeps a reference to the content, which must outlive the picker. The facts
    // are gone after this initialiser, so claims may hold copies of them but no references.
    FeaturePicker(const Content& content, const Entry& entry, Block block)
        : m_words(content, block)
        , m_claims(claimsAbout(content, RecorderFacts(content, entry)))
    {
    }

    // Every key must have a claim in claimsAbout(), whether it holds or not. Claims that do not
    // hold leave no gap, so the result can be shorter than the list of keys, or empty.
    std::vector<FeatureLine> pick(const QStringList& keys) const
    {
        std::vector<FeatureLine> features;
        for (const QString& key : keys) {
            const Claim& claim = rowOf(m_claims, key, &Claim::key, "claimsAbout()");
            if (claim.holds) {
                const QString caveat = claim.conditional ? ' ' + m_words("conditions") : QString();
                features.push_back({.icon = claim.icon,
                                    .title = phrase(claim, "title"),
                                    .text = phrase(claim, "text") + caveat});
            }
        }
        return features;
    }

    FeaturePage page(const QString& topic, const QStringList& keys) const
    {
        return {.title = m_words("topic." + topic), .features = pick(keys)};
    }

private:
    QString phrase(const Claim& claim, const QString& part) const
    {
        QString text = m_words("feature." + claim.key + '.' + part);
        // Replaces every occurrence of a place and leaves a phrase without one as it is, so a
        // title need not use the values that the text does. A claim can have nine values at most:
        // "%1" would also match the start of "%10".
        for (int place = 1; const QVariant& value : claim.values)
            text.replace('%' + QString::number(place++), value.toString());
        return text;
    }

    RecorderPhrasebook m_words;
    std::vector<Claim> m_claims;
};

} // namespace

std::vector<FeaturePage> recorderFeaturePages(const Content& content, const Entry& entry, Block block)
{
    const FeaturePicker picker(content, entry, block);
    QStringList cameras;
    // The same order as in cameraFamilies(), so the page on cameras opens with those of the
    // recorder's own signal.
    for (const FamilyInfo* family : cameraFamilies(entry))
        cameras << family->key;
    // The last page is about analytics if the family has them and about the range otherwise, which
    // keeps the number of pages at five.
    return {
        picker.page("recording", {"channels", "ultraHd", "fourMegapixels", "firstChannel", "fullHd",
                                  "megapixels", "dewarping", "analogHd", "viewing"}),
        picker.page("storage", {"drives", "drive", "raid", "driveFitted", "capacity", "days", "onSite"}),
        picker.page("cameras", cameras << "supported"
                                       << "skuList"),
        picker.page("installation", {"poe", "coax", "hybrid", "ipVideo", "monitor", "network", "twoNetworks",
                                     "rack", "desktop", "embedded"}),
        familyInfo(entry.family).analytics
            ? picker.page("analytics", {"intrusion", "loitering", "plates"})
            : picker.page("range", {"sizes", "partNumbers", "orderChannels", "moreChannels", "toHybrid",
                                    "toNvr", "toLargerNvr", "datasheet"}),
    };
}

std::vector<FeatureLine> recorderHighlights(const Content& content, const Entry& entry, Block block)
{
    // "drives" and "drive" never appear together, nor do "supported" and "matchIp", which depend
    // on whether the family has a camera list.
    return FeaturePicker(content, entry, block)
        .pick({"channels", "ultraHd", "fullHd", "raid", "dewarping", "drives", "drive", "twoNetworks",
               "supported", "matchIp", "onvif", "viewing", "sizes", "network"});
}

std::vector<FeatureLine> recorderOrderingNotes(const Content& content, const Entry& entry, Block block)
{
    // At most one of the first two applies: a stem rules out "orderChannels". Where the versions
    // have complete part numbers of their own, neither does.
    return FeaturePicker(content, entry, block)
        .pick({"orderStem", "orderChannels", "matchAnalog", "firstChannel", "hybrid", "matchIp", "supported",
               "coax", "drives", "drive", "raid"});
}

std::vector<FeatureLine> softwareRequirementNotes(const Content& content, const Entry& entry, Block block)
{
    // "server" holds for software only, and there always, so software gets at least that line.
    return FeaturePicker(content, entry, block).pick({"server", "raid"});
}

} // namespace corvane
