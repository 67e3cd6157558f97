#include "catalogue/recorder_facts.h"

#include <QJsonArray>

namespace corvane {

namespace {

// What the maker's line has in brackets: "16/32/64 - 4k/12MP" or "32ch - 1080p".
QString bracketed(const Entry& entry)
{
    return entry.references.section('(', 1).section(')', 0, 0);
}

QStringList partNumbers(const Entry& entry)
{
    QStringList numbers = entry.references.section(':', -1).section('(', 0, 0).split(u'•');
    for (QString& number : numbers)
        number = number.trimmed();
    return numbers;
}

// The maker's line is the more exact: the vector also counts sizes that a larger version covers.
QList<int> channelCounts(const Entry& entry)
{
    QList<int> counts;
    for (const QString& count :
         bracketed(entry).section(' ', 0, 0).remove("ch").split('/', Qt::SkipEmptyParts))
        counts << count.toInt();
    if (!counts.isEmpty())
        return counts;

    using enum Feature;
    for (int count = 4;
         const Feature size : {Channels4, Channels8, Channels16, Channels32, Channels64, Channels128}) {
        if (entry.has(size))
            counts << count;
        count *= 2;
    }
    return counts;
}

std::vector<RecorderVersion> versionsOf(const Entry& entry, const QJsonValue& assumed)
{
    const QStringList numbers = partNumbers(entry);
    const QList<int> counts = channelCounts(entry);
    const QStringList ukNotes = entry.referencesUk.split(u'•');

    std::vector<RecorderVersion> versions;
    for (qsizetype index = 0; index < std::max(numbers.size(), counts.size()); ++index) {
        versions.push_back({.partNumber = numbers.value(index, numbers.first()),
                            .channels = assumed["channels"][index].toInt(counts.value(index, counts.first())),
                            .terabytes = assumed["terabytes"][index].toInt(),
                            .soldInUs = !ukNotes.value(index).contains("(Not avail")});
    }
    return versions;
}

int megapixelsOf(const Entry& entry)
{
    return bracketed(entry).section("4k/", 1).remove("MP").toInt();
}

QString resolutionOf(const Content& content, const Entry& entry)
{
    if (entry.has(Feature::Records4k)) {
        const int megapixels = megapixelsOf(entry);
        return megapixels == 0 ? "4K" : QString("4K · %1 MP").arg(megapixels);
    }
    return entry.has(Feature::Records4Mp) ? "4 MP" : content.text("recorder_facts.assumed.lowestResolution");
}

} // namespace

RecorderFacts::RecorderFacts(const Content& content, const Entry& entry)
    : entry(entry)
    , resolution(resolutionOf(content, entry))
    , megapixels(megapixelsOf(entry))
{
    const QJsonValue assumed = content.value("recorder_facts.assumed.entries." + entry.key);
    versions = versionsOf(entry, assumed);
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
    if (takesCoax())
        return isHybrid() ? "kisi" : "ztan";
    if (entry.family == Family::TorvexNvr)
        return megapixels > 8 ? "kug7g" : "zok";
    return entry.family == Family::Vigilon ? "vigilon" : "nxl";
}

int recordingDays(const Content& content, int terabytes, int channels)
{
    constexpr double megabitsPerTerabyte = 8e6;
    constexpr double secondsPerDay = 24 * 60 * 60;
    const int megabitsPerSecond = channels * content.value("recorder_facts.assumed.cameraMegabits").toInt();
    return static_cast<int>(terabytes * megabitsPerTerabyte / (megabitsPerSecond * secondsPerDay));
}

} // namespace corvane
