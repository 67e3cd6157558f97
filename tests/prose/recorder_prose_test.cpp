#include "catalogue/recorder_facts.h"
#include "catalogue/sku_table.h"
#include "prose/recorder_diagrams.h"
#include "prose/recorder_feature_lists.h"
#include "prose/recorder_tables.h"
#include "testing.h"

namespace corvane {
namespace {

TEST(RecorderProse, OrderingRowsAreReadFromTheMakersLine)
{
    const Content content;
    const std::pair<QString, QStringList> cases[]{
        {"rec1", {"QRVWV41D... 32", "KLEMN30L... 64", "KFECN655K... 128"}},
        {"rec3", {"ZVCOJ44F.... 8", "VCTEJ60K.... 16"}},
        {"rec7", {"QWWoz7if8 8", "QWWoz7if8 16", "QWWoz7if8 32"}},
        {"rec9", {"TLAZ0463 4 (not US)", "KMFN5977 4", "ZUMI8266 4"}},
        {"rec12",
         {"KADA4119 8 (not US)", "VEKV2523 8", "TLJW4443 8", "TEGB5832 16 (not US)", "TODL0811 16",
          "VAZE3445 16"}},
        {"rec15", {"VIGILON oTX-E 32"}},
    };
    for (const auto& [key, expected] : cases) {
        QStringList rows;
        for (const QStringList& row : recorderOrdering(content, entry(key), Block::English).rows)
            rows << row[0] + ' ' + row[1] + (row[2].contains("not available in the US") ? " (not US)" : "");
        EXPECT_EQ(rows, expected) << key;
    }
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
    const std::pair<Feature, QString> telltales[]{
        {Feature::Records4k, "4K"},      {Feature::Records4Mp, "4 MP"}, {Feature::Dewarping, "dewarping"},
        {Feature::Raid, "RAID"},         {Feature::PoePorts, "PoE"},    {Feature::Channels128, "128"},
        {Feature::Channels64, "64 cam"},
    };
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

        for (const auto& [feature, word] : telltales)
            EXPECT_TRUE(each.has(feature) || !said.contains(word)) << each.key << " claims " << word;
    }
}

} // namespace
} // namespace corvane
