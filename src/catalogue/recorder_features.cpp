#include "catalogue/recorder_features.h"

#include "catalogue/recorder_line.h"
#include "catalogue/recorder_words.h"
#include "catalogue/sku_table.h"

#include <QVariant>

#include <algorithm>

namespace corvane {

namespace {

struct Claim {
    QString key;
    QString icon;
    bool holds = true;
    // These go into the phrase's title and text, as %1, %2 and so on.
    QList<QVariant> values;
    // The SKU list qualifies it with a remark.
    bool conditional = false;
};

// Counts the part numbers of one camera family that the SKU list gives as compatible.
Claim compatibleCameras(const RecorderLine& line, Family family, const QString& icon)
{
    const auto column =
        std::ranges::find(compatibilityColumns, line.compatibilityColumn(), &CompatibilityColumn::key)
        - compatibilityColumns.begin();
    QByteArray signs;
    for (const SkuRow& row : skuRows()) {
        if (entry(row.entry).family == family)
            signs += row.compatibility[column];
    }
    const qsizetype compatible = signs.size() - signs.count('-');
    return {familyInfo(family).key, icon, compatible > 0, {compatible}, signs.contains('*')};
}

// Everything that the maker's data or the stated assumptions let us say of a recorder, and whether it is true
// of this one.
std::vector<Claim> claimsAbout(const Content& content, const RecorderLine& line)
{
    using enum Feature;
    const int channels = line.mostChannels();
    const QString& partNumber = line.versions.front().partNumber;
    const bool isStem = partNumber.endsWith('.');
    const Family family = line.entry.family;
    const bool vigilon = family == Family::Vigilon;
    const bool hardware = !line.isSoftware();
    const auto [smallestDrive, largestDrive] =
        std::ranges::minmax(line.versions, {}, &RecorderVersion::terabytes);
    return {
        {"channels", QString("features/rec_%1ch").arg(channels), true, {channels}},
        {"ultraHd", "features/rec_4k", line.has(Records4k)},
        {"fourMegapixels", "features/rec_4m", line.has(Records4Mp) && !line.has(Records4k)},
        {"firstChannel", "icons/info", line.isHybrid()},
        {"fullHd", "icons/video", !line.has(Records4Mp)},
        {"megapixels", "icons/zoom", line.megapixels > 0, {line.megapixels}},
        {"dewarping", "features/rec_360", line.has(Dewarping)},
        {"viewing", "icons/play"},
        {"analogHd", "features/rec_ana", line.takesCoax()},

        {"drives", "icons/drive", line.bays > 1, {line.bays}},
        {"drive", "icons/drive", hardware && line.bays <= 1},
        {"raid", "features/rec_raid", line.has(Raid)},
        {"driveFitted",
         "icons/check",
         smallestDrive.terabytes > 0,
         {smallestDrive.terabytes, largestDrive.terabytes}},
        {"capacity",
         "icons/download",
         line.bays > 0,
         {line.mostTerabytes, content.value("recorder_facts.assumed.driveTerabytes").toInt()}},
        {"days",
         "icons/clock",
         line.bays > 0,
         {recordingDays(content, line.mostTerabytes, channels), channels,
          content.value("recorder_facts.assumed.cameraMegabits").toInt(), line.mostTerabytes}},
        {"onSite", "icons/lock", hardware},

        compatibleCameras(line, Family::Pvx, "marks/bnc"),
        compatibleCameras(line, Family::Altavo, "icons/analytics"),
        compatibleCameras(line, Family::TorvexIp, "icons/video"),
        compatibleCameras(line, Family::Lyra, "icons/lens"),
        {"skuList", "icons/list"},
        {"supported", "icons/list", vigilon},
        {"onvif", "icons/globe", family == Family::Nexalor},

        {"poe", "features/rec_poe", line.has(PoePorts), {line.poePorts(channels)}},
        {"coax", "marks/bnc", line.takesCoax()},
        {"hybrid", "marks/rj45", line.isHybrid()},
        {"ipVideo", "marks/rj45", vigilon},
        {"monitor", "icons/screens", hardware && familyInfo(family).series == Series::Torvex},
        {"network", "icons/network", hardware && line.networkPorts == 1},
        {"twoNetworks", "icons/network", line.networkPorts == 2},
        {"rack", "icons/drive", line.housing == "rack", {line.rackUnits}},
        {"desktop", "icons/home", line.housing == "desktop" || line.housing == "tower"},
        {"embedded", "icons/check", hardware},

        {"intrusion", "icons/shield", vigilon},
        {"loitering", "icons/clock", vigilon},
        {"plates", "icons/search", vigilon},

        {"sizes", "icons/compare", line.fewestChannels() < channels, {line.fewestChannels(), channels}},
        {"partNumbers", "icons/list", line.takesCoax(), {static_cast<int>(line.versions.size())}},
        {"moreChannels", "icons/arrow_right", line.takesCoax() && channels < 16},
        {"toHybrid", "features/rec_4m", line.takesCoax() && !line.isHybrid()},
        {"toNvr", "features/rec_4k", line.takesCoax()},
        {"toLargerNvr", "features/rec_64ch", family == Family::TorvexNvr && channels < 64},
        {"datasheet", "icons/document"},

        {"orderStem", "icons/document", isStem},
        {"orderChannels",
         "icons/list",
         !isStem && line.versions.size() > 1 && !line.takesCoax(),
         {partNumber}},
        {"matchIp", "icons/video", !vigilon && !line.takesCoax()},
        {"matchAnalog", "icons/video", line.takesCoax()},
        {"server", "icons/info", !hardware},
    };
}

// Picks, in the order asked for, the features that one recorder has.
class FeaturePicker {
public:
    FeaturePicker(const Content& content, const Entry& entry, Block block)
        : m_words(content, block)
        , m_claims(claimsAbout(content, RecorderLine(content, entry)))
    {
    }

    std::vector<FeatureLine> pick(const QStringList& keys) const
    {
        std::vector<FeatureLine> features;
        for (const QString& key : keys) {
            const Claim& claim = *std::ranges::find(m_claims, key, &Claim::key);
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
        for (int place = 1; const QVariant& value : claim.values)
            text.replace('%' + QString::number(place++), value.toString());
        return text;
    }

    RecorderWords m_words;
    std::vector<Claim> m_claims;
};

} // namespace

std::vector<FeaturePage> recorderFeaturePages(const Content& content, const Entry& entry, Block block)
{
    const FeaturePicker picker(content, entry, block);
    return {
        picker.page("recording", {"channels", "ultraHd", "fourMegapixels", "firstChannel", "fullHd",
                                  "megapixels", "dewarping", "analogHd", "viewing"}),
        picker.page("storage", {"drives", "drive", "raid", "driveFitted", "capacity", "days", "onSite"}),
        picker.page("cameras", {"pvx", "altavo", "torv", "lyraseries", "supported", "skuList"}),
        picker.page("installation", {"poe", "coax", "hybrid", "ipVideo", "monitor", "network", "twoNetworks",
                                     "rack", "desktop", "embedded"}),
        entry.family == Family::Vigilon
            ? picker.page("analytics", {"intrusion", "loitering", "plates"})
            : picker.page("range", {"sizes", "partNumbers", "orderChannels", "moreChannels", "toHybrid",
                                    "toNvr", "toLargerNvr", "datasheet"}),
    };
}

std::vector<FeatureLine> recorderHighlights(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block)
        .pick({"channels", "ultraHd", "fullHd", "raid", "dewarping", "drives", "drive", "twoNetworks",
               "supported", "matchIp", "onvif", "viewing", "sizes", "network"});
}

std::vector<FeatureLine> recorderOrderingNotes(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block)
        .pick({"orderStem", "orderChannels", "matchAnalog", "firstChannel", "hybrid", "matchIp", "supported",
               "coax", "drives", "drive", "raid"});
}

std::vector<FeatureLine> softwareRequirementNotes(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block).pick({"server", "raid"});
}

} // namespace corvane
