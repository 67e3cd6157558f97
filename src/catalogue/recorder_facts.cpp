#include "catalogue/recorder_facts.h"

#include "catalogue/recorder_line.h"
#include "catalogue/recorder_words.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr auto raidLevels = "5 / 6";
constexpr auto none = "–";

// A label's key, and the value that stands under it.
using Facts = std::vector<std::pair<QString, QString>>;

QString number(int value)
{
    return QString::number(value);
}

QString range(int least, int most)
{
    return least == most ? number(most) : number(least) + "–" + number(most);
}

QString housingOf(const RecorderLine& line, const RecorderWords& words)
{
    return words("housing." + line.housing, line.rackUnits);
}

QString bestFor(const RecorderVersion& version, const RecorderWords& words)
{
    return words("bestFor." + number(version.channels));
}

// Every item has the same labels: they head the columns here...
TextTable rowPerItem(const std::vector<Facts>& items, const RecorderWords& words)
{
    TextTable table;
    for (const auto& [label, value] : items.front())
        table.headings << words("label." + label);
    for (const Facts& item : items) {
        QStringList& row = table.rows.emplace_back();
        for (const auto& [label, value] : item)
            row << value;
    }
    return table;
}

// ...and start the rows here.
TextTable columnPerItem(const std::vector<Facts>& items, const RecorderWords& words)
{
    std::vector<QStringList> rows;
    for (const auto& [label, value] : items.front())
        rows.push_back({words("label." + label)});
    for (const Facts& item : items) {
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] << item[row].second;
    }
    return {.headings = rows.front(), .rows = {rows.begin() + 1, rows.end()}};
}

Facts orderingRow(const RecorderLine& line, const RecorderVersion& version, const RecorderWords& words)
{
    if (line.isSoftware())
        return {{"channels", words("value.channels", version.channels)},
                {"bestFor", bestFor(version, words)}};

    Facts row{{"partNumber", version.partNumber}, {"channels", number(version.channels)}};
    if (version.terabytes > 0) {
        const QString drive = words("value.terabytes", version.terabytes);
        row.emplace_back("drive", version.soldInUs ? drive : words("value.notInUs", drive));
    } else if (line.versions.size() > 1) {
        row.emplace_back("bestFor", bestFor(version, words));
    } else {
        row.emplace_back("resolution", line.resolution);
    }
    return row;
}

} // namespace

std::vector<KeyFigure> recorderKeyFigures(const Content& content, const Entry& entry, Block block)
{
    const RecorderLine line(content, entry);
    const RecorderWords words(content, block);
    const QString channels = range(line.fewestChannels(), line.mostChannels());

    std::vector<KeyFigure> figures;
    const auto offer = [&](bool applies, const QString& label, const QString& value) {
        if (applies && figures.size() < 4)
            figures.push_back({.label = words("label." + label), .value = value});
    };
    offer(true, "channels", channels);
    offer(true, "resolution", line.resolution);
    offer(line.bays > 0, "bays", number(line.bays));
    offer(line.has(Feature::PoePorts), "poe",
          range(line.poePorts(line.fewestChannels()), line.poePorts(line.mostChannels())));
    offer(line.has(Feature::Raid), "raid", raidLevels);
    offer(line.takesCoax(), "coax", channels);
    offer(line.has(Feature::Dewarping), "dewarping", "360°");
    if (!line.isSoftware())
        offer(true, "housing", housingOf(line, words));
    return figures;
}

TextTable recorderOrdering(const Content& content, const Entry& entry, Block block)
{
    const RecorderLine line(content, entry);
    const RecorderWords words(content, block);
    std::vector<Facts> rows;
    for (const RecorderVersion& version : line.versions)
        rows.push_back(orderingRow(line, version, words));
    TextTable table = rowPerItem(rows, words);
    // The software is ordered by its name and a number of channels.
    if (line.isSoftware())
        table.headings.first() = line.versions.front().partNumber;
    return table;
}

TextTable recorderReferences(const Content& content, const Entry& entry, Block block)
{
    const RecorderLine line(content, entry);
    const RecorderWords words(content, block);
    const int terabytes = line.mostTerabytes;

    std::vector<Facts> columns;
    for (const RecorderVersion& version : line.versions) {
        columns.push_back({
            {"partNumber", version.partNumber},
            {"channels", number(version.channels)},
            {"resolution", line.resolution},
            line.has(Feature::PoePorts) ? Facts::value_type{"poe", number(line.poePorts(version.channels))}
                                        : Facts::value_type{"network", number(line.networkPorts)},
            {"housing", housingOf(line, words)},
            {"capacity", words("value.terabytes", terabytes)},
            {"days", words("value.days", recordingDays(content, terabytes, version.channels))},
        });
    }
    return columnPerItem(columns, words);
}

QString recordingTimeNote(const Content& content, Block block)
{
    return RecorderWords(content, block)("estimate")
        .arg(content.value("recorder_facts.assumed.driveTerabytes").toInt())
        .arg(content.value("recorder_facts.assumed.cameraMegabits").toInt());
}

TextTable recorderComparison(const Content& content, const Entry& entry, Block block)
{
    const RecorderWords words(content, block);
    std::vector<Facts> columns;
    for (const Entry& sibling : entries()) {
        if (sibling.family != entry.family)
            continue;
        const RecorderLine line(content, sibling);
        columns.push_back({
            {"model", line.versions.front().partNumber},
            {"channels", number(line.mostChannels())},
            {"resolution", line.resolution},
            {"dewarping", line.has(Feature::Dewarping) ? words("value.yes") : none},
            {"bays", line.bays > 0 ? number(line.bays) : words("value.internal")},
            {"raid", line.has(Feature::Raid) ? raidLevels : none},
            {"network", number(line.networkPorts)},
            {"supplies", number(line.powerSupplies)},
            {"housing", housingOf(line, words)},
        });
    }
    return columnPerItem(columns, words);
}

TextTable softwareRequirements(const Content& content, Block block)
{
    const RecorderWords words(content, block);
    std::vector<Facts> rows;
    for (const QJsonValue server : content.value("recorder_facts.assumed.servers").toArray()) {
        rows.push_back({
            {"channels", words("value.upTo", server["channels"].toInt())},
            {"cores", number(server["cores"].toInt())},
            {"memory", words("value.gigabytes", server["gigabytes"].toInt())},
            {"link", server["network"].toString()},
        });
    }
    return rowPerItem(rows, words);
}

} // namespace corvane
