#include "catalogue/recorder_features.h"

#include "catalogue/recorder_line.h"
#include "catalogue/recorder_words.h"

namespace corvane {

namespace {

struct Claim {
    QString key;
    QString icon;
    bool holds = true;
    // Goes into the phrase's title or text.
    QString value;
};

// Everything that can be said of a recorder, and whether it is true of this one.
std::vector<Claim> claimsAbout(const RecorderLine& line)
{
    using enum Feature;
    const QString channels = QString::number(line.mostChannels());
    const QString& partNumber = line.versions.front().partNumber;
    const bool isStem = partNumber.endsWith('.');
    const bool vigilon = line.entry.family == Family::Vigilon;
    const bool hardware = !line.isSoftware();
    return {
        {"channels", "features/rec_" + channels + "ch", true, channels},
        {"ultraHd", "features/rec_4k", line.has(Records4k)},
        {"fourMegapixels", "features/rec_4m", line.has(Records4Mp) && !line.has(Records4k)},
        {"fullHd", "icons/video", !line.has(Records4Mp)},
        {"drives", "icons/drive", line.bays > 1, QString::number(line.bays)},
        {"drive", "icons/drive", hardware && line.bays <= 1},
        {"raid", "features/rec_raid", line.has(Raid)},
        {"schedule", "icons/clock"},
        {"monitor", "icons/video", hardware},
        {"dewarping", "features/rec_360", line.has(Dewarping)},
        {"layouts", "icons/screens"},
        {"remote", "icons/globe"},
        {"sequence", "icons/rotate"},
        {"timeline", "icons/search"},
        {"together", "icons/play"},
        {"zoom", "icons/zoom"},
        {"export", "icons/download"},
        {"poe", "features/rec_poe", line.has(PoePorts), QString::number(line.poePorts(line.mostChannels()))},
        {"coax", "marks/bnc", line.takesCoax()},
        {"hybrid", "marks/rj45", line.isHybrid()},
        {"supported", "icons/list", vigilon},
        {"network", "icons/network", hardware && line.networkPorts == 1},
        {"twoNetworks", "icons/network", line.networkPorts == 2},
        {"twoSupplies", "icons/shield", line.powerSupplies == 2},
        {"frontBays", "icons/drive", vigilon && line.bays > 1},
        {"audio", "features/micro", line.has(PoePorts) || line.takesCoax()},
        {"usb", "icons/download", hardware},
        {"fanless", "icons/moon", line.housing == "fanless"},
        {"users", "icons/user"},
        {"videoLoss", "icons/bell"},
        {"log", "icons/list"},
        {"lamps", "icons/info", hardware},
        {"intrusion", "icons/shield", vigilon},
        {"loitering", "icons/clock", vigilon},
        {"plates", "icons/search", vigilon},
        {"orderStem", "icons/document", isStem},
        {"orderChannels", "icons/document", !isStem && line.versions.size() > 1 && !line.takesCoax(),
         partNumber},
        {"matchIp", "icons/video", !vigilon && !line.takesCoax()},
        {"matchAnalog", "icons/video", line.takesCoax(), line.resolution},
        {"server", "icons/info", !hardware},
    };
}

// Picks, in the order asked for, the features that one recorder has.
class FeaturePicker {
public:
    FeaturePicker(const Content& content, const Entry& entry, Block block)
        : m_words(content, block)
        , m_claims(claimsAbout(RecorderLine(content, entry)))
    {
    }

    std::vector<FeatureLine> first(std::size_t count, const QStringList& keys) const
    {
        std::vector<FeatureLine> features;
        for (const QString& key : keys) {
            const Claim& claim = *std::ranges::find(m_claims, key, &Claim::key);
            if (claim.holds && features.size() < count) {
                features.push_back({.icon = claim.icon,
                                    .title = m_words("feature." + key + ".title", claim.value),
                                    .text = m_words("feature." + key + ".text", claim.value)});
            }
        }
        return features;
    }

    FeaturePage page(const QString& topic, const QStringList& keys) const
    {
        return {.title = m_words("topic." + topic), .features = first(4, keys)};
    }

private:
    RecorderWords m_words;
    std::vector<Claim> m_claims;
};

} // namespace

std::vector<FeaturePage> recorderFeaturePages(const Content& content, const Entry& entry, Block block)
{
    const FeaturePicker picker(content, entry, block);
    return {
        picker.page("recording", {"channels", "ultraHd", "fourMegapixels", "fullHd", "drives", "drive",
                                  "raid", "schedule"}),
        picker.page("viewing", {"monitor", "dewarping", "layouts", "remote", "sequence"}),
        picker.page("playback", {"timeline", "together", "zoom", "export"}),
        picker.page("connections", {"poe", "coax", "hybrid", "supported", "network", "twoNetworks",
                                    "twoSupplies", "frontBays", "audio", "usb"}),
        entry.family == Family::Vigilon ? picker.page("analytics", {"intrusion", "loitering", "plates"})
                                        : picker.page("security", {"users", "videoLoss", "log", "lamps"}),
    };
}

std::vector<FeatureLine> recorderHighlights(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block)
        .first(8, {"channels", "ultraHd", "fullHd", "raid", "dewarping", "drives", "drive", "fanless",
                   "twoSupplies", "twoNetworks", "supported", "remote", "timeline", "export", "users"});
}

std::vector<FeatureLine> recorderOrderingNotes(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block)
        .first(4, {"orderStem", "orderChannels", "matchAnalog", "hybrid", "matchIp", "supported", "coax",
                   "drives", "drive", "raid", "fanless"});
}

std::vector<FeatureLine> softwareRequirementNotes(const Content& content, const Entry& entry, Block block)
{
    return FeaturePicker(content, entry, block).first(2, {"server", "raid"});
}

} // namespace corvane
