/*
 * Composes the key figures, tables and notes of a recorder from its facts and phrases. Most tables
 * are first gathered as Cells, pairs of a label key and a finished value, one list for each
 * version, recorder or server. rowPerItem() or columnPerItem() then lays the lists out and
 * translates the labels, which it takes from the first list alone. The lists of one table
 * therefore need the same labels in the same order.
 */
#include "prose/recorder_tables.h"

#include "catalogue/recorder_facts.h"
#include "prose/recorder_phrasebook.h"

#include <QJsonArray>

namespace corvane {

namespace {

constexpr auto raidLevels = "5 / 6";
// Fills the cell of a feature that a recorder lacks, so that its column keeps all its rows.
constexpr auto none = "–";

// A label's key, and the value that stands under it.
using Cells = std::vector<std::pair<QString, QString>>;

QString number(int value)
{
    return QString::number(value);
}

// 4 and 16 give "4–16", while 8 and 8 give just "8".
QString range(int least, int most)
{
    return least == most ? number(most) : number(least) + "–" + number(most);
}

// The housing is part of the key, so each kind needs its own phrase. One without a %1 simply
// ignores the rack units.
QString housingOf(const RecorderFacts& facts, const RecorderPhrasebook& words)
{
    return words("housing." + facts.housing, facts.rackUnits);
}

QString bestFor(const RecorderVersion& version, const RecorderPhrasebook& words)
{
    // Each number of channels has its own phrase: a version with 8 reads "bestFor.8".
    return words("bestFor." + number(version.channels));
}

// Every item has the same labels: they head the columns here...
TextTable rowPerItem(const std::vector<Cells>& items, const RecorderPhrasebook& words)
{
    TextTable table;
    // There must be at least one item. Labels of later items are not compared, so a differing one
    // would put its values under the wrong headings.
    for (const auto& [label, value] : items.front())
        table.headings << words("label." + label);
    for (const Cells& item : items) {
        QStringList& row = table.rows.emplace_back();
        for (const auto& [label, value] : item)
            row << value;
    }
    return table;
}

// ...and start the rows here.
TextTable columnPerItem(const std::vector<Cells>& items, const RecorderPhrasebook& words)
{
    std::vector<QStringList> rows;
    // Two items with the cells "channels" and "housing" make two rows of three: the label, then a
    // value from each item.
    for (const auto& [label, value] : items.front())
        rows.push_back({words("label." + label)});
    for (const Cells& item : items) {
        // The first item sets the number of rows, and every other item must have at least as many
        // cells, as the index is not checked.
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row] << item[row].second;
    }
    // The first cell of each item becomes its column's heading, so whatever should head the
    // columns has to be put in first.
    return {.headings = rows.front(), .rows = {rows.begin() + 1, rows.end()}};
}

// A version's part number, or what is known of it; nothing where the versions share one, which is then told
// once, in words.
Cells partNumberCell(const RecorderFacts& facts, const RecorderVersion& version)
{
    // Asked before the shared number, so that a mere beginning is never labelled as a complete
    // part number.
    if (version.isStem())
        return {{"partNumberStart", version.stem()}};
    return facts.sharesOnePartNumber() ? Cells{} : Cells{{"partNumber", version.partNumber}};
}

Cells orderingRow(const RecorderFacts& facts, const RecorderVersion& version, const RecorderPhrasebook& words)
{
    // "channels" has to stay the first cell, since recorderOrdering() replaces the first heading
    // with the software's name.
    if (facts.isSoftware())
        return {{"channels", words("value.channels", version.channels)},
                {"bestFor", bestFor(version, words)}};

    Cells row = partNumberCell(facts, version);
    row.emplace_back("channels", number(version.channels));
    // The last cell shows the fitted drive if there is one, otherwise what the size suits best, or
    // the resolution if there is no other version to choose from.
    if (version.terabytes > 0) {
        const QString drive = words("value.terabytes", version.terabytes);
        row.emplace_back("drive", version.soldInUs ? drive : words("value.notInUs", drive));
    } else if (facts.versions.size() > 1) {
        row.emplace_back("bestFor", bestFor(version, words));
    } else {
        row.emplace_back("resolution", facts.resolution);
    }
    return row;
}

} // namespace

std::vector<KeyFigure> recorderKeyFigures(const Content& content, const Entry& entry, Block block)
{
    const RecorderFacts facts(content, entry);
    const RecorderPhrasebook words(content, block);
    const QString channels = range(facts.fewestChannels(), facts.mostChannels());

    std::vector<KeyFigure> figures;
    // Keeps the first four figures that apply, so the order of the calls is their priority. With
    // bays and RAID but no PoE ports, the four are channels, resolution, bays and RAID, and the
    // housing is left out.
    const auto offer = [&](bool applies, const QString& label, const QString& value) {
        if (applies && figures.size() < 4)
            figures.push_back({.label = words("label." + label), .value = value});
    };
    offer(true, "channels", channels);
    offer(true, "resolution", facts.resolution);
    offer(facts.bays > 0, "bays", number(facts.bays));
    offer(facts.has(Feature::PoePorts), "poe",
          range(facts.poePorts(facts.fewestChannels()), facts.poePorts(facts.mostChannels())));
    offer(facts.has(Feature::Raid), "raid", raidLevels);
    offer(facts.takesCoax(), "coax", channels);
    offer(facts.has(Feature::Dewarping), "dewarping", "360°");
    // An if, because the arguments of offer() are evaluated even when it turns the figure down;
    // software thus never asks for a housing phrase.
    if (!facts.isSoftware())
        offer(true, "housing", housingOf(facts, words));
    return figures;
}

TextTable recorderOrdering(const Content& content, const Entry& entry, Block block)
{
    const RecorderFacts facts(content, entry);
    const RecorderPhrasebook words(content, block);
    std::vector<Cells> rows;
    for (const RecorderVersion& version : facts.versions)
        rows.push_back(orderingRow(facts, version, words));
    TextTable table = rowPerItem(rows, words);
    // The software is ordered by its name and a number of channels.
    if (facts.isSoftware())
        table.headings.first() = facts.versions.front().partNumber;
    return table;
}

TextTable recorderReferences(const Content& content, const Entry& entry, Block block)
{
    const RecorderFacts facts(content, entry);
    const RecorderPhrasebook words(content, block);
    // Every column reckons with the recorder's largest capacity, not with the drive that a version
    // comes with, so the days differ only by the number of channels.
    const int terabytes = facts.mostTerabytes;

    // Where the versions share a part number, their numbers of channels head the columns.
    std::vector<Cells> columns;
    for (const RecorderVersion& version : facts.versions) {
        Cells column = partNumberCell(facts, version);
        column.emplace_back("channels", number(version.channels));
        column.emplace_back("resolution", facts.resolution);
        // Decided by the recorder and not by the version, so that all columns have the same label
        // in this row.
        if (facts.has(Feature::PoePorts))
            column.emplace_back("poe", number(facts.poePorts(version.channels)));
        else
            column.emplace_back("network", number(facts.networkPorts));
        column.emplace_back("housing", housingOf(facts, words));
        column.emplace_back("capacity", words("value.terabytes", terabytes));
        column.emplace_back("days", words("value.days", recordingDays(content, terabytes, version.channels)));
        columns.push_back(std::move(column));
    }
    return columnPerItem(columns, words);
}

QString referenceGuideLead(const Content& content, const Entry& entry, Block block)
{
    const RecorderFacts facts(content, entry);
    const RecorderPhrasebook words(content, block);
    const RecorderVersion& first = facts.versions.front();
    // Follows the cases of partNumberCell(): a stem is explained, a shared number that the table
    // leaves out is told here, and separate numbers need no words.
    if (first.isStem())
        return words("feature.orderStem.text");
    return facts.sharesOnePartNumber() ? words("feature.orderChannels.text", first.partNumber) : QString();
}

QString recordingTimeNote(const Content& content, Block block)
{
    // arg() fills the lowest place first: %1 gets the terabytes and %2 the megabits, the same
    // assumptions that the "days" row rests on.
    return RecorderPhrasebook(content, block)("estimate")
        .arg(content.value("recorder_facts.assumed.driveTerabytes").toInt())
        .arg(content.value("recorder_facts.assumed.cameraMegabits").toInt());
}

TextTable recorderComparison(const Content& content, const Entry& entry, Block block)
{
    const RecorderPhrasebook words(content, block);
    std::vector<Cells> columns;
    for (const Entry& sibling : entries()) {
        if (sibling.family != entry.family)
            continue;
        const RecorderFacts facts(content, sibling);
        // A recorder stands here with its first part number and its largest number of channels.
        // What it lacks gets a dash or a word rather than no cell, which keeps the rows aligned.
        columns.push_back({
            {"model", facts.versions.front().partNumber},
            {"channels", number(facts.mostChannels())},
            {"resolution", facts.resolution},
            {"dewarping", facts.has(Feature::Dewarping) ? words("value.yes") : none},
            {"bays", facts.bays > 0 ? number(facts.bays) : words("value.internal")},
            {"raid", facts.has(Feature::Raid) ? raidLevels : none},
            {"network", number(facts.networkPorts)},
            {"supplies", number(facts.powerSupplies)},
            {"housing", housingOf(facts, words)},
        });
    }
    return columnPerItem(columns, words);
}

TextTable softwareRequirements(const Content& content, Block block)
{
    const RecorderPhrasebook words(content, block);
    std::vector<Cells> rows;
    // The list needs at least one server, as rowPerItem() takes the headings from the first. A
    // number missing from an entry reads as 0.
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
