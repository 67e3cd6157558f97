#include "catalogue/recorder_facts.h"

#include <QJsonArray>

#include <algorithm>

namespace corvane {

namespace {

// Where several versions share a part number or a number of channels, it is stated once.
std::vector<RecorderVersion> versionsOf(const QJsonValue& stated, const QJsonValue& assumed,
                                        const QJsonArray& notInUs)
{
    const QJsonArray numbers = stated["partNumbers"].toArray();
    const QJsonArray channels = assumed["channels"].toArray(stated["channels"].toArray());
    std::vector<RecorderVersion> versions;
    for (qsizetype index = 0; index < std::max(numbers.size(), channels.size()); ++index) {
        const QString number = numbers.at(index).toString(numbers.at(0).toString());
        versions.push_back({.partNumber = number,
                            .channels = channels.at(index).toInt(channels.at(0).toInt()),
                            .terabytes = assumed["terabytes"][index].toInt(),
                            .soldInUs = !notInUs.contains(number)});
    }
    return versions;
}

QString resolutionOf(const Content& content, const Entry& entry, int megapixels)
{
    if (entry.has(Feature::Records4k))
        return megapixels == 0 ? "4K" : QString("4K · %1 MP").arg(megapixels);
    return entry.has(Feature::Records4Mp) ? "4 MP" : content.text("recorder_facts.assumed.lowestResolution");
}

} // namespace

QString RecorderVersion::stem() const
{
    QString stem = partNumber;
    while (stem.endsWith('.'))
        stem.chop(1);
    return stem;
}

RecorderFacts::RecorderFacts(const Content& content, const Entry& entry)
    : entry(entry)
{
    const QJsonValue stated = content.value("recorder_facts.entries." + entry.key);
    const QJsonValue assumed = content.value("recorder_facts.assumed.entries." + entry.key);
    versions = versionsOf(stated, assumed, content.value("recorder_facts.notInUs").toArray());
    if (versions.empty())
        throw MissingEntry(entry, "content/common/recorder_facts.json");
    megapixels = stated["megapixels"].toInt();
    resolution = resolutionOf(content, entry, megapixels);
    housing = assumed["housing"].toString();
    rackUnits = assumed["rackUnits"].toInt();
    bays = assumed["bays"].toInt();
    networkPorts = assumed["networkPorts"].toInt(1);
    powerSupplies = assumed["powerSupplies"].toInt(1);
    mostPoePorts = has(Feature::PoePorts) ? content.value("recorder_facts.assumed.mostPoePorts").toInt() : 0;
    mostTerabytes = bays * content.value("recorder_facts.assumed.driveTerabytes").toInt();
}

std::string_view RecorderFacts::compatibilityColumn() const
{
    const FamilyInfo& family = familyInfo(entry.family);
    if (isHybrid())
        return family.hybridSkuColumn;
    if (megapixels > 8 && !family.skuColumnAbove8Mp.empty())
        return family.skuColumnAbove8Mp;
    return family.skuColumn;
}

int recordingDays(const Content& content, int terabytes, int channels)
{
    constexpr double megabitsPerTerabyte = 8e6;
    constexpr double secondsPerDay = 24 * 60 * 60;
    const int megabitsPerSecond = channels * content.value("recorder_facts.assumed.cameraMegabits").toInt();
    return static_cast<int>(terabytes * megabitsPerTerabyte / (megabitsPerSecond * secondsPerDay));
}

bool RecorderFacts::sharesOnePartNumber() const
{
    return versions.size() > 1 && std::ranges::all_of(versions, [this](const RecorderVersion& version) {
               return version.partNumber == versions.front().partNumber;
           });
}

} // namespace corvane
