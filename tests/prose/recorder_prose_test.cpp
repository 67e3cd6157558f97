/*
 * Checks what the catalogue says about recorders: ordering rows, recording times, compatible
 * cameras, system diagrams, feature pages and highlights. Most tests build a Content from the
 * shipped data, run a generator for an entry in English and compare its rows or titles with
 * literals or with the recorder's facts. The feature pages are addressed by position, with the
 * cameras at index 2, the installation at 3 and the closing topic at 4, so moving a page breaks
 * several tests. The last test runs on an altered copy of the content, to cover a case that the
 * shipped data lacks.
 */
#include "catalogue/recorder_facts.h"
#include "catalogue/sku_table.h"
#include "prose/recorder_diagrams.h"
#include "prose/recorder_feature_lists.h"
#include "prose/recorder_tables.h"

#include "claims.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace corvane {
namespace {

TEST(RecorderProse, OrderingHasARowForEachVersion)
{
    const Content content;
    // Each expected string is the first two cells of a row, plus a mark if the row says it is not
    // available in the US. For rec7 the versions share a part number, so its rows start with the
    // channels and "8 Offices" is channels and use, not number and channels.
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
        // The first two cells are required. The third is read with value(), which gives an empty
        // string for a row that ends earlier, so such a row counts as available.
        for (const QStringList& row : recorderOrdering(content, entry(key), Block::English).rows)
            rows << row[0] + ' ' + row[1]
                        + (row.value(2).contains("not available in the US") ? " (not US)" : "");
        // Whole lists are compared, so a missing, additional or reordered row fails.
        EXPECT_EQ(rows, expected) << key;
    }
}

TEST(RecorderProse, TheTilesCaptionNamesEveryPartNumber)
{
    const Content content;
    for (const Entry& recorder : entries()) {
        if (recorder.kind() != Kind::Recorder)
            continue;
        // This is a substring test in one direction: each version's number must occur in the
        // caption, but a caption with further numbers passes too.
        for (const RecorderVersion& version : RecorderFacts(content, recorder).versions)
            EXPECT_TRUE(recorder.references.contains(version.partNumber)) << version.partNumber;
    }
}

TEST(RecorderProse, RecordingTimesFollowFromCapacityAndChannels)
{
    // Two drives of 10 TB hold 160 million megabits, and four cameras of 2 Mbit/s send 691,200 a day.
    const TextTable table = recorderReferences(Content(), entry("rec6"), Block::English);
    // The first cell is the row's label. 160,000,000 / 691,200 is 231.5 days, and twice and four
    // times the load give 115.7 and 57.9. The table rounds down, so that it does not promise a day
    // that the drives cannot hold; rounding to the nearest would show 116 and 58.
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
        // The camera page is the third one. at() throws if there are fewer pages, so the test
        // fails instead of reading past the end.
        const std::vector<FeaturePage> pages = recorderFeaturePages(content, entry(key), Block::English);
        for (const FeatureLine& feature : pages.at(2).features) {
            // The count is the first word of the title. Titles such as "Check a part number" have
            // no number there, so toInt gives 0 and they add nothing. The split needs an ordinary
            // space: with a non-breaking one after the number the conversion would also give 0,
            // and the sum would be too low.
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
        // The position of the recorder's key among compatibilityColumns serves as the index into
        // each SKU row's compatibility marks, so both must keep the same order.
        const auto column = std::ranges::find(compatibilityColumns, key, &CompatibilityColumn::key)
                            - compatibilityColumns.begin();
        for (const auto& device :
             recorderSystem(content, recorder, Block::English, SystemView::OneBuilding).devices) {
            // Several SKU rows can share an entry and thus its picture. One of them that works is
            // enough, and anything but '-' counts as working, including a star for conditions.
            const auto works = [&](const SkuRow& row) {
                return entry(row.entry).picture() == device.picture && row.compatibility[column] != '-';
            };
            // Devices whose picture is not a camera's pass without a search, since the table of
            // compatibility is only consulted for cameras.
            EXPECT_TRUE(!device.picture.startsWith("products/cam") || std::ranges::any_of(skuRows(), works))
                << recorder.key << " with " << device.picture;
        }
    }
}

TEST(RecorderProse, NoFeatureIsClaimedThatTheVectorDenies)
{
    const Content content;
    // The patterns overlap on purpose, as the list in claims.h does. "4K" also proves 4MP, and "Up
    // to 128 cameras" proves both 64 and 128, so rec1 lists all of these; "Up to 32 cameras"
    // proves neither number.
    const Telltales telltales{{"4MP", "4 MP|4K"}, {"4K", "4K"},   {"360", "dewarping"},
                              {"RAID", "RAID"},   {"PoE", "PoE"}, {"64", "\\b(64|128) cam"},
                              {"128", "128"}};
    for (const Entry& each : entries()) {
        if (each.kind() != Kind::Recorder)
            continue;
        // Starts with the highlights and then adds the feature pages, so a claim counts wherever
        // it is made.
        std::vector<FeatureLine> features = recorderHighlights(content, each, Block::English);
        for (const FeaturePage& page : recorderFeaturePages(content, each, Block::English)) {
            // That page speaks of the other recorders.
            if (page.title != "Range")
                features.insert(features.end(), page.features.begin(), page.features.end());
        }

        // Non-breaking spaces are not replaced here, so a pattern with an ordinary space, such as
        // "4 MP", finds only text written with one. The line break after each feature keeps a
        // pattern from matching across two of them.
        QString said;
        for (const FeatureLine& feature : features)
            said += feature.title + ' ' + feature.text + '\n';
        const std::vector<KeyFigure> figures = recorderKeyFigures(content, each, Block::English);
        EXPECT_EQ(figures.size(), 4U) << each.key;
        for (const KeyFigure& figure : figures)
            said += figure.label + ' ' + figure.value + '\n';

        // The comparison works both ways: a claim that is not listed fails, and so does a listed
        // feature that no text mentions.
        EXPECT_THAT(claimsIn(said, telltales), testing::UnorderedElementsAreArray(featuresListedFor(each)))
            << each.key << ": check its .lacks";
    }
}

// What the feature pages and the highlights of each recorder say, title by title, as the English page shows
// them. Much of it follows from the recorder's family: the cabling and the monitor of the installation, the
// topic of the last page and its pointer to larger models, the camera list and ONVIF among the highlights.
TEST(RecorderProse, EachRecorderSaysWhatItsFamilyAndItsModelsHold)
{
    // The loop below unpacks these members by position, and all of them are strings, so changing
    // their order here without changing the cases and the loop would still compile. Titles are
    // separated by " | ", and lastPage starts with the title of the page itself and a colon.
    struct Said {
        const char* key;
        const char* cameras;
        const char* installation;
        const char* lastPage;
        const char* highlights;
    };
    // clang-format off
    const Said cases[]{
        {"rec1", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Two network ports | 2U rack housing | Self-contained",
         "Range: From 32 to 128 channels | All the figures",
         "Up to 128 cameras | 4K recording | RAID 5 and 6 | Fisheye dewarping | 12 drive bays | Two network ports | "
         "Compatible cameras | Cameras via ONVIF | Live view and playback | From 32 to 128 channels"},
        {"rec2", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Two network ports | 1U rack housing | Self-contained",
         "Range: From 16 to 64 channels | All the figures",
         "Up to 64 cameras | 4K recording | Fisheye dewarping | 4 drive bays | Two network ports | "
         "Compatible cameras | Cameras via ONVIF | Live view and playback | From 16 to 64 channels"},
        {"rec3", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Two network ports | No rack needed | Self-contained",
         "Range: From 8 to 16 channels | All the figures",
         "Up to 16 cameras | 4K recording | 2 drive bays | Two network ports | Compatible cameras | "
         "Cameras via ONVIF | Live view and playback | From 8 to 16 channels"},
        {"rec4", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "",
         "Range: From 4 to 128 channels | How to order | All the figures",
         "Up to 128 cameras | 4K recording | RAID 5 and 6 | Fisheye dewarping | Compatible cameras | "
         "Cameras via ONVIF | Live view and playback | From 4 to 128 channels"},
        {"rec5", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Up to 16 PoE ports | Local monitor | Two network ports | 3U rack housing | Self-contained",
         "Range: From 16 to 64 channels | How to order | All the figures",
         "Up to 64 cameras | 4K recording | Fisheye dewarping | 8 drive bays | Two network ports | "
         "Compatible cameras | Live view and playback | From 16 to 64 channels"},
        {"rec6", "29 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Up to 16 PoE ports | Local monitor | Network port | No rack needed | Self-contained",
         "Range: From 4 to 16 channels | How to order | For a larger site | All the figures",
         "Up to 16 cameras | 4K recording | 2 drive bays | Compatible cameras | Live view and playback | "
         "From 4 to 16 channels | Network port"},
        {"rec7", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Up to 16 PoE ports | Local monitor | Network port | No rack needed | Self-contained",
         "Range: From 8 to 32 channels | How to order | For a larger site | All the figures",
         "Up to 32 cameras | 4K recording | Fisheye dewarping | 4 drive bays | Compatible cameras | "
         "Live view and playback | From 8 to 32 channels | Network port"},
        {"rec8", "33 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Up to 16 PoE ports | Local monitor | Two network ports | 2U rack housing | Self-contained",
         "Range: From 16 to 64 channels | How to order | All the figures",
         "Up to 64 cameras | 4K recording | Fisheye dewarping | 8 drive bays | Two network ports | "
         "Compatible cameras | Live view and playback | From 16 to 64 channels"},
        {"rec9", "23 Torvex PVX models | 31 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Video over coax | IP cameras too | Local monitor | Network port | No rack needed | Self-contained",
         "Range: 3 part numbers | For more cameras | For an all-IP system | All the figures",
         "Up to 4 cameras | Internal drive | Live view and playback | Network port"},
        {"rec10", "23 Torvex PVX models | 31 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Video over coax | IP cameras too | Local monitor | Network port | No rack needed | Self-contained",
         "Range: From 8 to 16 channels | 8 part numbers | For an all-IP system | All the figures",
         "Up to 16 cameras | 2 drive bays | Live view and playback | From 8 to 16 channels | Network port"},
        {"rec11", "16 Torvex PVX models | 29 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Video over coax | Local monitor | Network port | No rack needed | Self-contained",
         "Range: 2 part numbers | For more cameras | For a sharper picture | For an all-IP system | All the figures",
         "Up to 4 cameras | Full HD recording | Internal drive | Live view and playback | Network port"},
        {"rec12", "16 Torvex PVX models | 29 altavo® models | 24 Torvex IP models | 10 Lyra models | Check a part number",
         "Video over coax | Local monitor | Network port | No rack needed | Self-contained",
         "Range: From 8 to 16 channels | 6 part numbers | For a sharper picture | For an all-IP system | "
         "All the figures",
         "Up to 16 cameras | Full HD recording | Internal drive | Live view and playback | From 8 to 16 channels | "
         "Network port"},
        {"rec13", "27 altavo® models | 8 Torvex IP models | 10 Lyra models | Supported IP cameras | Check a part number",
         "Network cameras | Network port | Self-contained",
         "Analytics: Intrusion detection | Loitering detection | License plate recognition",
         "Up to 4 cameras | Full HD recording | Fisheye dewarping | Internal drive | Supported IP cameras | "
         "Live view and playback | Network port"},
        {"rec14", "27 altavo® models | 8 Torvex IP models | 10 Lyra models | Supported IP cameras | Check a part number",
         "Network cameras | Two network ports | No rack needed | Self-contained",
         "Analytics: Intrusion detection | Loitering detection | License plate recognition",
         "Up to 32 cameras | Full HD recording | RAID 5 and 6 | Fisheye dewarping | 4 drive bays | "
         "Two network ports | Supported IP cameras | Live view and playback"},
        {"rec15", "27 altavo® models | 8 Torvex IP models | 10 Lyra models | Supported IP cameras | Check a part number",
         "Network cameras | Two network ports | 2U rack housing | Self-contained",
         "Analytics: Intrusion detection | Loitering detection | License plate recognition",
         "Up to 32 cameras | Full HD recording | RAID 5 and 6 | Fisheye dewarping | 8 drive bays | "
         "Two network ports | Supported IP cameras | Live view and playback"},
    };
    // clang-format on
    const Content content;
    // Works on a copy of each title, because replace changes the string it is called on. A page
    // without features gives an empty string, which is what rec4 expects for its installation.
    const auto titles = [](const std::vector<FeatureLine>& features) {
        QStringList said;
        for (const FeatureLine& feature : features)
            said << QString(feature.title).replace(QChar::Nbsp, ' ');
        return said.join(" | ");
    };
    int recorders = 0;
    for (const auto& [key, cameras, installation, lastPage, highlights] : cases) {
        const std::vector<FeaturePage> pages = recorderFeaturePages(content, entry(key), Block::English);
        // ASSERT rather than EXPECT, because the lines below index the pages up to 4 without a
        // check and must not run when there are fewer.
        ASSERT_EQ(pages.size(), 5U) << key;
        EXPECT_EQ(titles(pages[2].features), cameras) << key;
        EXPECT_EQ(titles(pages[3].features), installation) << key;
        // The title is part of the comparison because the topic differs: "Range" for most of the
        // cases, "Analytics" for rec13 to rec15.
        EXPECT_EQ(pages[4].title + ": " + titles(pages[4].features), lastPage) << key;
        EXPECT_EQ(titles(recorderHighlights(content, entry(key), Block::English)), highlights) << key;
        ++recorders;
    }
    // Guards the table itself: a recorder added to the catalogue without a case above makes the
    // two counts differ.
    EXPECT_EQ(recorders, std::ranges::count(entries(), Kind::Recorder, &Entry::kind));

    // Each camera family is counted by its own icon.
    for (const auto& [key, icons] :
         {std::pair{"rec9",
                    QStringList{"marks/bnc", "icons/analytics", "icons/video", "icons/lens", "icons/list"}},
          {"rec13", {"icons/analytics", "icons/video", "icons/lens", "icons/list", "icons/list"}}}) {
        // The icons come in the order of the lines on the camera page. For rec13 these are three
        // camera families, then the supported IP cameras and the part number check, which share
        // icons/list, so that icon is expected twice.
        QStringList shown;
        const std::vector<FeaturePage> pages = recorderFeaturePages(content, entry(key), Block::English);
        for (const FeatureLine& feature : pages.at(2).features)
            shown << feature.icon;
        EXPECT_EQ(shown, icons) << key;
    }
}

// A copy of the content in which rec7, whose versions share one part number, has one for each version.
class ContentWithOwnNumbersForRec7 {
public:
    // Copies the whole content from the application's resources to a temporary folder, since
    // resources cannot be written, and then changes one JSON file in the copy. The EXPECT lines
    // report a file that does not open but do not stop the constructor.
    ContentWithOwnNumbersForRec7()
    {
        const QString from = ":/corvane/content";
        for (QDirIterator each(from, QDir::Files, QDirIterator::Subdirectories); each.hasNext();) {
            const QString path = each.next();
            // Cuts off the resource prefix and the slash after it, so
            // ":/corvane/content/common/recorder_facts.json" becomes "common/recorder_facts.json"
            // below the temporary folder.
            const QString to = m_folder.filePath(path.mid(from.size() + 1));
            // QFile::copy does not create folders, so the target's folder has to exist first.
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(path, to);
            // Files copied out of Qt resources are read-only. Without this the file could not be
            // opened for writing further down.
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QFile file(m_folder.filePath("common/recorder_facts.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonObject facts = QJsonDocument::fromJson(file.readAll()).object();
        // The same QFile is opened again for writing, and open fails on a file that is still open.
        file.close();
        // toObject returns a copy, so a change to rec7 does not reach the document by itself. Each
        // level is put back into the one around it, from the inside out, before the file is
        // written.
        QJsonObject entries = facts["entries"].toObject();
        QJsonObject rec7 = entries["rec7"].toObject();
        // One number for each of the three versions of rec7, in the order in which the rows and
        // headings are expected to show them.
        rec7["partNumbers"] = QJsonArray{"QWWoz7if8", "QWWoz7if9", "QWWoz7if0"};
        entries["rec7"] = rec7;
        facts["entries"] = entries;
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is flushed and closed when the local QFile is destroyed at the end of the
        // constructor, so content() reads the finished text.
        file.write(QJsonDocument(facts).toJson());
    }

    Content content() const { return Content(m_folder.path()); }

private:
    // Deletes the folder when this object is destroyed, so the object has to stay alive while a
    // Content made from it may still read files.
    QTemporaryDir m_folder;
};

TEST(RecorderProse, APartNumberIsToldOnceOnlyWhereTheVersionsShareIt)
{
    // Collects the places that would tell a shared part number: ordering notes and lines of the
    // last page that contain "Specify", and the lead of the reference guide. The result is empty
    // only if none of the three has anything to say.
    const auto said = [](const Content& content, const char* key) {
        QStringList lines;
        for (const FeatureLine& line : recorderOrderingNotes(content, entry(key), Block::English))
            lines << line.title + ": " + line.text;
        const std::vector<FeaturePage> pages = recorderFeaturePages(content, entry(key), Block::English);
        for (const FeatureLine& line : pages.back().features)
            lines << line.title + ": " + line.text;
        return lines.filter("Specify").join('\n') + referenceGuideLead(content, entry(key), Block::English);
    };
    const Content shipped;
    EXPECT_THAT(said(shipped, "rec7").toStdString(), testing::HasSubstr("QWWoz7if8"));
    // With a shared number the table has no column for it, so its first cell is the number of
    // channels.
    EXPECT_EQ(recorderOrdering(shipped, entry("rec7"), Block::English).rows.front().value(0), "8");

    // Declared before the Content that reads from its folder, and therefore destroyed after it.
    const ContentWithOwnNumbersForRec7 fixture;
    const Content content = fixture.content();
    // Once each version has its own number, the sentences about a common one must disappear, and
    // the numbers move into the first column of the ordering table and the headings of the
    // reference table.
    EXPECT_EQ(said(content, "rec7"), "");
    QStringList numbers;
    for (const QStringList& row : recorderOrdering(content, entry("rec7"), Block::English).rows)
        numbers << row.value(0);
    EXPECT_THAT(numbers, ElementsAre("QWWoz7if8", "QWWoz7if9", "QWWoz7if0"));
    // The first heading belongs to the column of row labels, and the rest must name the versions
    // in order.
    EXPECT_EQ(recorderReferences(content, entry("rec7"), Block::English).headings.mid(1),
              QStringList({"QWWoz7if8", "QWWoz7if9", "QWWoz7if0"}));
}

} // namespace
} // namespace corvane
