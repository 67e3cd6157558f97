#include "catalogue/recorder_facts.h"
#include "catalogue/sku_table.h"
#include "prose/recorder_diagrams.h"
#include "prose/recorder_feature_lists.h"
#include "prose/recorder_tables.h"

#include "claims.h"

namespace corvane {
namespace {

TEST(RecorderProse, OrderingHasARowForEachVersion)
{
    const Content content;
    const std::pair<QString, QStringList> cases[]{
        {"rec1", {"QRVWV41D 32", "KLEMN30L 64", "KFECN655K 128"}},
        {"rec3", {"ZVCOJ44F 8", "VCTEJ60K 16"}},
        {"rec7", {"8 Offices", "16 Hotels, stores", "32 Schools"}},
        {"rec9", {"TLAZ0463 4 (not US)", "KMFN5977 4", "ZUMI8266 4"}},
        {"rec12",
         {"KADA4119 8 (not US)", "VEKV2523 8", "TLJW4443 8", "TEGB5832 16 (not US)", "TODL0811 16",
          "VAZE3445 16"}},
        {"rec15", {"VIGILON oTX-E 32"}},
    };
    for (const auto& [key, expected] : cases) {
        QStringList rows;
        for (const QStringList& row : recorderOrdering(content, entry(key), Block::English).rows)
            rows << row[0] + ' ' + row[1]
                        + (row.value(2).contains("not available in the US") ? " (not US)" : "");
        EXPECT_EQ(rows, expected) << key;
    }
}

TEST(RecorderProse, TheTilesCaptionNamesEveryPartNumber)
{
    const Content content;
    for (const Entry& recorder : entries()) {
        if (recorder.kind() != Kind::Recorder)
            continue;
        for (const RecorderVersion& version : RecorderFacts(content, recorder).versions)
            EXPECT_TRUE(recorder.references.contains(version.partNumber)) << version.partNumber;
    }
}

TEST(RecorderProse, RecordingTimesFollowFromCapacityAndChannels)
{
    // Two drives of 10 TB hold 160 million megabits, and four cameras of 2 Mbit/s send 691,200 a day.
    const TextTable table = recorderReferences(Content(), entry("rec6"), Block::English);
    EXPECT_THAT(table.rows.back().mid(1), ElementsAre("231 days", "115 days", "57 days"));
}

TEST(RecorderProse, CompatibleCamerasAreCountedInTheRecordersOwnColumn)
{
    const Content content;
    // Over all families; a star for each family that the SKU list qualifies with a remark.
    const std::pair<QString, QString> cases[]{
        {"rec1", "67*"},   {"rec6", "63"},      {"rec7", "67"},
        {"rec9", "88***"}, {"rec11", "79****"}, {"rec14", "45"},
    };
    for (const auto& [key, expected] : cases) {
        int count = 0;
        QString stars;
        const std::vector<FeaturePage> pages = recorderFeaturePages(content, entry(key), Block::English);
        for (const FeatureLine& feature : pages.at(2).features) {
            count += feature.title.section(' ', 0, 0).toInt();
            if (feature.text.contains("Conditions apply"))
                stars += '*';
        }
        EXPECT_EQ(QString::number(count) + stars, expected) << key;
    }
}

TEST(RecorderProse, ADiagramShowsOnlyCamerasThatWorkWithTheRecorder)
{
    const Content content;
    for (const Entry& recorder : entries()) {
        if (recorder.kind() != Kind::Recorder)
            continue;
        const std::string_view key = RecorderFacts(content, recorder).compatibilityColumn();
        const auto column = std::ranges::find(compatibilityColumns, key, &CompatibilityColumn::key)
                            - compatibilityColumns.begin();
        for (const auto& device :
             recorderSystem(content, recorder, Block::English, SystemView::OneBuilding).devices) {
            const auto works = [&](const SkuRow& row) {
                return entry(row.entry).picture() == device.picture && row.compatibility[column] != '-';
            };
            EXPECT_TRUE(!device.picture.startsWith("products/cam") || std::ranges::any_of(skuRows(), works))
                << recorder.key << " with " << device.picture;
        }
    }
}

TEST(RecorderProse, NoFeatureIsClaimedThatTheVectorDenies)
{
    const Content content;
    const Telltales telltales{{"4MP", "4 MP|4K"}, {"4K", "4K"},   {"360", "dewarping"},
                              {"RAID", "RAID"},   {"PoE", "PoE"}, {"64", "\\b(64|128) cam"},
                              {"128", "128"}};
    for (const Entry& each : entries()) {
        if (each.kind() != Kind::Recorder)
            continue;
        std::vector<FeatureLine> features = recorderHighlights(content, each, Block::English);
        for (const FeaturePage& page : recorderFeaturePages(content, each, Block::English)) {
            // That page speaks of the other recorders.
            if (page.title != "Range")
                features.insert(features.end(), page.features.begin(), page.features.end());
        }

        QString said;
        for (const FeatureLine& feature : features)
            said += feature.title + ' ' + feature.text + '\n';
        const std::vector<KeyFigure> figures = recorderKeyFigures(content, each, Block::English);
        EXPECT_EQ(figures.size(), 4U) << each.key;
        for (const KeyFigure& figure : figures)
            said += figure.label + ' ' + figure.value + '\n';

        EXPECT_THAT(claimsIn(said, telltales), testing::UnorderedElementsAreArray(featuresListedFor(each)))
            << each.key << ": check its .lacks";
    }
}

} // namespace
} // namespace corvane
