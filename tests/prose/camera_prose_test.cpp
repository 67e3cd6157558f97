/*
 * Checks the sentences, tables and figures that the catalogue generates for its cameras, both
 * against literal expected texts and against the data they come from. The fixture CameraProse
 * turns each generator's output into plain strings, and everythingSaid gathers them so that
 * patterns can be searched in the whole text. Some tests walk all entries or SKU rows in all
 * languages for form and length. Others take the cameras that are not withdrawn and compare flags,
 * focal lengths and megapixels with cameraFacts, or the English text with the list in claims.h.
 */
#include "catalogue/camera_facts.h"
#include "catalogue/sku_table.h"
#include "prose/camera_feature_list.h"
#include "prose/camera_tables.h"
#include "prose/part_description.h"

#include "claims.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace corvane {

namespace {

using enum Feature;

// Withdrawn cameras are left out here, so tests built on this list do not need their data to
// agree. Tests that loop over entries() directly still cover them.
std::vector<Entry> liveCameras()
{
    std::vector<Entry> cameras;
    std::ranges::copy_if(entries(), std::back_inserter(cameras),
                         [](const Entry& each) { return each.kind() == Kind::Camera && !each.withdrawn; });
    return cameras;
}

// Generated text may hold non-breaking spaces, which look the same in a failure message but
// compare unequal to the spaces typed in the expected strings and patterns. The parameter is a
// copy, so replace leaves the caller's string alone.
QString plain(QString text)
{
    return text.replace(QChar::Nbsp, ' ');
}

// GoogleTest builds a new fixture for each TEST_F, so every test starts with its own Content and
// does not see texts another test has looked up.
class CameraProse : public testing::Test {
protected:
    QString description(const QString& number, Block block) const
    {
        return plain(partDescription(content, number, block));
    }

    QString keyFigures(const QString& key, Block block) const
    {
        QStringList figures;
        for (const KeyFigure& figure : cameraKeyFigures(content, entry(key), block))
            figures << figure.label + ": " + figure.value;
        return plain(figures.join("; "));
    }

    // The " | " between cells is more than layout: AssumedFiguresAgreeWithTheMakersData looks for
    // a part number followed by " |" to know that the number ends there.
    QStringList orderingRows(const QString& key, Block block) const
    {
        QStringList rows;
        for (const QStringList& row : cameraOrdering(content, entry(key), block).rows)
            rows << plain(row.join(" | "));
        return rows;
    }

    // Pieces are joined with line breaks, and table cells become lines of their own, so a pattern
    // with a space in it cannot match across two cells. Table headings are not included, only
    // rows.
    QString everythingSaid(const Entry& camera, Block block) const
    {
        QStringList said{content.text(block, "cameras." + camera.key + ".name"),
                         content.text(block, "cameras." + camera.key + ".description"),
                         keyFigures(camera.key, block)};
        said << orderingRows(camera.key, block);
        for (const FeatureLine& line : cameraFeatures(content, camera, block))
            said << line.title << line.text;
        for (const QStringList& row : cameraComparison(content, camera, block).rows)
            said << row;
        for (const CameraModel& model : cameraFacts(content, camera).models)
            said << description(model.number, block);
        return plain(said.join('\n'));
    }

    Content content;
};

TEST_F(CameraProse, KeyFiguresAndOrderingRowsAreWrittenAsTheLanguageDoes)
{
    EXPECT_EQ(keyFigures("cam2", Block::English),
              "Resolution: 2–8 MP; Lens: 2.7–60 mm; Housing: IP66/67 · IK10; Compression: H.265");
    EXPECT_EQ(keyFigures("cam29", Block::French),
              "Résolution: 4 MP; Objectif: 4,5–135 mm; Zoom optique: 30×; Boîtier: IP66/67");
    EXPECT_THAT(orderingRows("cam22", Block::English),
                ElementsAre("KD76NZ9 | 2 MP | 2.8 mm | Fixed lens",
                            "QU87IK0 | 4 MP | 2.8 mm | Not available in the US"));
    EXPECT_THAT(orderingRows("cam5", Block::Dutch),
                ElementsAre("V8P5SO3(V) | 2 MP | 2,7–13,5 mm | Motorzoom",
                            "K1B3ZJ9 | 2 MP | 7–22 mm | Telezoom",
                            "K2A5BU5(V) | 4 MP | 2,7–13,5 mm | Motorzoom"));
}

TEST_F(CameraProse, PartDescriptionsKeepTheirFormAndItsExceptions)
{
    // The cases include exceptions: KA00NC6V2 opens with its megapixels, and TLUB2 carries the US
    // remark in English but not in French. VAT334 is only the beginning of VAT334MQA and must give
    // an empty text, as must an empty number.
    const struct {
        const char* number;
        Block block;
        const char* text;
    } cases[]{
        {"ZEV3LP7", Block::English,
         "IP bullet camera, day/night, WDR, 1/2” sensor, 8 MP, 3.7–11 mm motorized lens, 4 IR LEDs, H.265, "
         "PoE or 12 V DC, IP66/67, IK10"},
        {"VIP9EPE4", Block::English,
         "IP ball camera, day/night, WDR, 1/2.7” sensor, 2 MP, 2.8 mm fixed lens, 1 IR LED, H.265, "
         "PoE or 12 V DC, IP66/67"},
        {"V4V2BA6", Block::English,
         "IP micro dome, day/night, WDR, 1/2.7” sensor, 2 MP, 2.8 mm fixed lens, 2 IR LEDs, microphone, "
         "H.265, PoE or 12 V DC, IP66/67, IK10"},
        {"KA00NC6V2", Block::English,
         "5 MP IP fisheye camera, day/night, WDR, 1/2.7” sensor, 1.16 mm fisheye lens, 4 IR LEDs, "
         "microphone, H.265, PoE or 12 V DC, IP66/67, IK10"},
        {"TLUB2", Block::English,
         "Analog pin-hole camera, WDR, 1/2.7” sensor, 2 MP, 2.8 mm fixed lens, 12 V DC "
         "(Not available in the US)"},
        {"TLUB2", Block::French,
         "Caméra tête d’épingle analogique, WDR, capteur 1/2,7”, 2 MP, objectif fixe 2,8 mm, 12 V CC"},
        {"QT502JQ4", Block::Italian,
         "Analog rugged dome, day/night, WDR, 1/2.7” sensor, 2 MP, 2.7–13.5 mm motorized lens, 18 IR LEDs, "
         "12 V DC, 60 Hz, IP66/67, IK10 (for US and Canada only)"},
        {"VAT334MQA", Block::Dutch,
         "IP PTZ dome, WDR, 1/2.7” sensor, 2 MP, 4.5–135 mm motorized lens, H.265, PoE+ or 24 V AC, "
         "in-ceiling, IP66/67, IK10"},
        {"VAT334", Block::English, ""},
        {"", Block::English, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(description(each.number, each.block), each.text);
}

TEST_F(CameraProse, NoTwoCardsReadTheSameAndNoneRunsLong)
{
    for (const Block block : allBlocks) {
        // The set is new for each language, so a text may recur in another language but not within
        // one. Two numbers without a description would collide as well, both being empty.
        std::set<QString> seen;
        for (const SkuRow& row : skuRows()) {
            const QString text = description(row.partNumber, block);
            EXPECT_TRUE(seen.insert(text).second) << row.partNumber << " repeats " << text;
            EXPECT_LE(text.size(), 207) << text;
        }
    }
}

TEST_F(CameraProse, EveryLanguageIsCompleteAndFitsThePage)
{
    for (const Block block : allBlocks) {
        // Withdrawn cameras are included here, so their texts must also be complete and short
        // enough.
        for (const Entry& camera : entries()) {
            if (camera.kind() != Kind::Camera)
                continue;
            SCOPED_TRACE(languageCode(block) + ' ' + camera.key);
            // QString::arg leaves a marker such as %1 in the text when no argument is supplied for
            // it, so a percent sign followed by a digit means a sentence was not filled in.
            EXPECT_FALSE(everythingSaid(camera, block).contains(QRegularExpression("%\\d")));

            const auto figures = cameraKeyFigures(content, camera, block);
            EXPECT_EQ(figures.size(), 4U);
            for (const KeyFigure& figure : figures)
                EXPECT_LE(figure.value.size(), 14) << figure.value;

            const auto features = cameraFeatures(content, camera, block);
            EXPECT_GE(features.size(), 6U);
            for (const FeatureLine& line : features)
                EXPECT_TRUE(line.title.size() <= 28 && line.text.size() <= 75) << line.text;

            // The part number in the first column is dropped before comparing. For cam22, "2 MP,
            // 2.8 mm, Fixed lens" and the 4 MP row stay two entries; rows that differed by number
            // alone would merge, and the set would be smaller than the table.
            std::set<QStringList> distinct;
            const auto rows = cameraOrdering(content, camera, block).rows;
            for (const QStringList& row : rows)
                distinct.insert(row.mid(1));
            EXPECT_EQ(distinct.size(), rows.size()) << "siblings must differ";
        }
    }
    // This has to follow the loops, since their lookups are what would record a missing text. One
    // check at the end serves all languages.
    EXPECT_THAT(content.takeMissing(), IsEmpty());
}

TEST_F(CameraProse, NoPageClaimsWhatTheDataDoesNotSay)
{
    // The words must be spelled as in featuresOf. One text can prove several words: "IP68" matches
    // both the IP66 and the IP68 pattern, so cam16 lists both, while "IP66/67" gives IP66 alone.
    // Matching ignores case, hence the word boundaries around PIR, which would otherwise be found
    // in "inspired".
    const Telltales telltales{
        {"IK10", "IK10|vandal"},
        {"IP66", "IP6[678]|weatherproof"},
        {"IP68", "IP68"},
        {"4K", "\\b4K\\b|3840|4000"},
        {"360", "360°"},
        {"zoom", "motorized"},
        {"PTZ", "PTZ|tilt"},
        {"IR", "infrared|IR LED"},
        {"H.265", "H\\.265"},
        {"SD", "micro ?SD|card storage"},
        {"streams", "triple|three streams"},
        {"mic", "microphone|sound"},
        {"Ex", "ATEX|explosi"},
        {"180", "180°"},
        {"PIR", "\\bPIR\\b"},
        {"climate", "humidity"},
    };
    for (const Entry& camera : liveCameras()) {
        SCOPED_TRACE(camera.key + ": check its .lacks");
        // Order does not matter, but the two lists must hold the same words: a claim that is not
        // listed fails, and so does a listed feature that the text never mentions.
        const auto isAllItHas = testing::UnorderedElementsAreArray(featuresListedFor(camera));
        EXPECT_THAT(claimsIn(everythingSaid(camera, Block::English), telltales), isAllItHas);

        // The first check is content if a feature is named anywhere, for example in a part
        // description. This one asks that the feature lines name all of them by themselves.
        QString featuresTab;
        for (const FeatureLine& line : cameraFeatures(content, camera, Block::English))
            featuresTab += plain(line.title + ' ' + line.text + '\n');
        EXPECT_THAT(claimsIn(featuresTab, telltales), isAllItHas);
    }
}

TEST_F(CameraProse, AssumedFiguresAgreeWithTheMakersData)
{
    for (const Entry& camera : liveCameras()) {
        SCOPED_TRACE(camera.key);
        const CameraFacts facts = cameraFacts(content, camera);
        // The camera's range must be the union of its models' ranges: the smallest focalMin and
        // the largest focalMax, which may come from different models. Both calls, and back()
        // below, need at least one model.
        EXPECT_EQ(std::ranges::min(facts.models, {}, &CameraModel::focalMin).focalMin, camera.focalMin);
        EXPECT_EQ(std::ranges::max(facts.models, {}, &CameraModel::focalMax).focalMax, camera.focalMax);

        EXPECT_EQ(facts.infraredLeds > 0, camera.has(Infrared));

        // Taking the last model as the highest relies on the models being in ascending order of
        // megapixels.
        const int highest = facts.models.back().megapixels;
        // The flag stands for 4 MP or more, whatever its name suggests: a camera that reaches 8 MP
        // needs this flag and, unless it has four lenses, UltraHd too.
        EXPECT_EQ(highest >= 4, camera.has(Megapixels4Or5));
        // Four imagers add up to 8 MP without giving a 4K picture.
        EXPECT_EQ(highest >= 8 && facts.lens != Lens::FourLenses, camera.has(UltraHd));

        const QString ordering = orderingRows(camera.key, Block::English).join('\n');
        // A bullet or hyphen separates numbers only with spaces on both sides, so a hyphen inside
        // a number does not split it. The " |" then demands the full ending: "K2A5BU5" would not
        // be found in a row that starts "K2A5BU5(V) |".
        for (const QString& number : camera.references.split(QRegularExpression(" +[•-] +")))
            EXPECT_TRUE(ordering.contains(number + " |")) << number;
    }
}

TEST_F(CameraProse, AssumedResolutionsAgreeWithTheCompatibilityRemarks)
{
    constexpr std::size_t hybrids = 4;
    for (const SkuRow& row : skuRows()) {
        const QString text = description(row.partNumber, Block::English);
        // Takes the first number before " MP", so "1/2.7” sensor, 2 MP" gives 2. Without a match
        // the captured text is empty and toInt returns 0, which fails either check below.
        const int megapixels = QRegularExpression("(\\d+) MP").match(text).captured(1).toInt();
        // The DVRs record 2 MP and the hybrids 4 MP.
        if (row.remark == Remark::ResolutionRange) {
            // With a star in the hybrids' column the camera must exceed 4 MP, so 5 passes and 4
            // does not. Otherwise it need only exceed 2 MP.
            EXPECT_GT(megapixels, row.compatibility[hybrids] == '*' ? 4 : 2) << row.partNumber;
        } else if (row.remark == Remark::FirstChannelOnly) {
            EXPECT_GE(megapixels, 8) << row.partNumber;
        }
    }
}

TEST_F(CameraProse, HighestResolutionsAreThoseThatHaveAScreenSizeDemonstration)
{
    std::set<int> network;
    std::set<int> analog;
    // The conditional yields one of the two sets itself, not a copy, so the insertion lands there.
    // std::set drops repeats and sorts, which is why the expected values are in ascending order.
    for (const Entry& camera : liveCameras())
        (familyInfo(camera.family).analog ? analog : network)
            .insert(cameraFacts(content, camera).highestImagerMegapixels());
    EXPECT_THAT(network, ElementsAre(2, 3, 4, 5, 8, 12));
    EXPECT_THAT(analog, ElementsAre(2, 4, 8));
}

} // namespace

} // namespace corvane
