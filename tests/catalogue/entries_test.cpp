/*
 * Looks up each catalogue entry in the content files, the asset files and the tables, and collects
 * every place that lacks it as a line of text, so that one run can report many gaps. The whole
 * search runs in the constructor of Search, which branches into cameras and recorders; a test then
 * only reads the list. The content folder is a parameter, which lets the second test point the
 * search at a folder with one broken file. The last test compares badge visibility and logo frames
 * with values written out by hand.
 */
#include "testing.h"

#include "catalogue/content_files.h"
#include "catalogue/sku_table.h"
#include "pages/camera_record.h"
#include "pages/product_page.h"
#include "pages/recorders/recorder_records.h"
#include "popups/accessories/accessory_table.h"
#include "popups/accessories/mount_table.h"
#include "popups/views/drawing.h"

#include <QFile>
#include <QTemporaryDir>

namespace corvane {
namespace {

// Looks for one entry in every table and file that must know it.
class Search {
public:
    // The folder replaces the content files only; pictures are still looked for under :/corvane/.
    explicit Search(const Entry& entry, const QString& contentFolder = ":/corvane/content")
        : m_entry(entry)
        , m_contentFolder(contentFolder)
        , m_content(contentFolder)
    {
        needFile("assets/" + entry.picture() + ".webp");
        needFile("assets/" + entry.picture() + ".small.webp");
        needKey("common", Block::English, "tiles", entry.key);
        // A withdrawn entry passes with any badge frame. For the others, 0 counts as not given.
        need(entry.withdrawn || entry.badgeFrame > 0, "the ONVIF logos: give it a .badgeFrame");
        // A lookup that throws MissingKey ends the search for this entry: gaps found before it are
        // kept, and the checks after it in the same branch do not run.
        try {
            entry.kind() == Kind::Camera ? searchCamera() : searchRecorder();
        } catch (const MissingKey& missing) {
            gaps << missing.what();
        }
    }

    QStringList gaps;

private:
    void searchCamera()
    {
        needProse("cameras");
        needKey("common", Block::English, "camera_facts", "entries." + m_entry.key);
        needDrawings();
        // A withdrawn camera still needs its prose, its facts and its drawings, but no assumed
        // values, SKU row or accessories.
        if (m_entry.withdrawn)
            return;
        needKey("common", Block::English, "camera_facts", "assumed.lines." + m_entry.key);
        needKey("common", Block::English, "camera_facts", "assumed.parts." + m_entry.key);
        need(std::ranges::any_of(skuRows(), [this](const SkuRow& row) { return m_entry.key == row.entry; }),
             "src/catalogue/sku_table.cpp");
        // Either list will do, and only the English ones are asked for.
        const bool hasAccessories =
            findAccessoryList(m_entry, Block::English) || findMountList(m_entry, Block::English);
        // Only a camera whose tab count reaches ProductPage::Last needs a list; with fewer tabs it
        // passes without one.
        need(cameraRecord(m_entry).tabCount < ProductPage::Last || hasAccessories,
             "src/popups/accessories/accessory_table.cpp");
    }

    void searchRecorder()
    {
        // A Vigilon recorder needs its text in the English topic alone, any other recorder a name
        // and a description in each block.
        if (m_entry.family == Family::Vigilon) {
            needKey("common", Block::English, "english_recorders", m_entry.key);
        } else {
            needProse("recorders");
        }
        needKey("common", Block::English, "recorder_facts", "entries." + m_entry.key);
        needKey("common", Block::English, "recorder_facts", "assumed.entries." + m_entry.key);
        // Software has no housing, and a Vigilon page no Dimensions tab.
        if (m_entry.family != Family::Vigilon
            && m_content.has(Block::English, "recorder_facts.assumed.entries." + m_entry.key + ".housing"))
            needDrawings();
        // The result is dropped: the call matters for the MissingKey it may throw, which the
        // constructor turns into a gap.
        recorderRecord(m_entry);
    }

    void need(bool isThere, const QString& place)
    {
        // The exception is built for its text and not thrown, so the search goes on to the next
        // place.
        if (!isThere)
            gaps << MissingEntry(m_entry, place).what();
    }

    void needFile(const QString& path) { need(QFile::exists(":/corvane/" + path), path); }
    void needDrawings() { need(!drawingsOf(m_entry).empty(), "assets/drawings/sizes.json"); }

    // For the folder "common", the topic "tiles" and the key "cam1", the file is
    // common/tiles.json, the content is asked for "tiles.cam1", and a gap names
    // "content/common/tiles.json (cam1)".
    void needKey(const QString& folder, Block block, const QString& topic, const QString& key)
    {
        // Of a file that does not parse, its error is all that is said (see content_test.cpp).
        const QString file = QString("%1/%2.json").arg(folder, topic);
        const QString path = m_contentFolder + '/' + file;
        if (QFile::exists(path) && !parseErrorOf(path).isEmpty())
            return;
        need(m_content.has(block, topic + '.' + key), QString("content/%1 (%2)").arg(file, key));
    }

    void needProse(const QString& topic)
    {
        for (const Block block : allBlocks) {
            for (const char* part : {".name", ".description"})
                needKey(languageCode(block), block, topic, m_entry.key + part);
        }
    }

    // Held by reference, so the entry must outlive the search.
    const Entry& m_entry;
    QString m_contentFolder;
    Content m_content;
};

TEST(Entries, EachIsInEveryTableAndFile)
{
    for (const Entry& each : entries()) {
        // Binding the loop to a member of the temporary keeps the whole Search alive until the
        // loop ends.
        for (const QString& gap : Search(each).gaps)
            ADD_FAILURE() << gap;
    }
}

TEST(Entries, AreNotLookedForInAFileThatDoesNotParse)
{
    const QTemporaryDir content;
    QDir(content.path()).mkpath("fr");
    QFile file(content.filePath("fr/cameras.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The outer object is never closed, so the file does not parse, although both keys can be read
    // in it.
    file.write(R"({"cam1": {"name": "Dôme", "description": "De nuit."})");
    // Closing writes the text out before the search opens the file on its own.
    file.close();
    const QStringList gaps = Search(entry("cam1"), content.path()).gaps;
    EXPECT_FALSE(gaps.join('\n').contains("fr/cameras.json")) << gaps.join('\n');
    // A file that is not there at all lacks the product.
    EXPECT_TRUE(gaps.contains("cam1 is missing from content/nl/cameras.json (cam1.name)")) << gaps.join('\n');
}

// How a product frame leaves the ONVIF badge, before any pop-up of its page shows or hides it: shown on every
// camera frame and on the frames of rec1 to rec4, hidden on those of rec5 to rec15, and hidden on the English
// frames of cam21 to cam26 and cam29 to cam39. And the frame of the logos that it sends the badge to.
TEST(Entries, TheirFramesShowTheBadgeWhereTheFamilyAndTheModelDoAndTheirLogos)
{
    const QStringList hidden{"rec5",  "rec6",  "rec7",  "rec8",  "rec9", "rec10",
                             "rec11", "rec12", "rec13", "rec14", "rec15"};
    const QStringList hiddenInEnglish{"cam21", "cam22", "cam23", "cam24", "cam25", "cam26",
                                      "cam29", "cam30", "cam31", "cam32", "cam33", "cam34",
                                      "cam35", "cam36", "cam37", "cam38", "cam39"};
    // Keys and frames alternate, so the frame of a key is the element after it: "cam2" is followed
    // by "3". A key that is not listed gives index -1 and thus element 0, "cam1", which equals no
    // number, so the comparison fails.
    const QStringList logos =
        QString(
            "cam1 1 cam2 3 cam3 3 cam4 3 cam5 3 cam6 3 cam7 3 cam8 4 cam9 3 cam10 4 cam11 3 cam12 3 cam13 3 "
            "cam14 2 cam15 2 cam16 1 cam17 1 cam18 3 cam19 2 cam21 6 cam22 6 cam23 6 cam24 6 cam25 6 cam26 4 "
            "cam27 3 cam28 3 cam29 6 cam30 6 cam31 6 cam32 6 cam33 6 cam34 6 cam35 6 cam36 6 cam37 6 cam38 6 "
            "cam39 6 cam40 5 cam41 4 cam42 2 cam43 2 cam44 2 cam45 2 cam46 2 cam47 2 cam48 2 rec1 7 rec2 7 "
            "rec3 7 rec4 7 rec5 6 rec6 6 rec7 6 rec8 6 rec9 6 rec10 6 rec11 6 rec12 6 rec13 8 rec14 8 rec15 "
            "8")
            .split(' ');
    for (const Entry& each : entries()) {
        if (!each.withdrawn) {
            EXPECT_EQ(QString::number(each.badgeFrame), logos.value(logos.indexOf(each.key) + 1)) << each.key;
        }
        for (const Block block : allBlocks) {
            const bool shown = !hidden.contains(each.key)
                               && (block != Block::English || !hiddenInEnglish.contains(each.key));
            EXPECT_EQ(each.showsOnvifBadge(block), shown) << each.key << " in " << languageCode(block);
        }
    }
}

} // namespace
} // namespace corvane
