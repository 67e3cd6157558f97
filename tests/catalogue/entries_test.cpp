#include "testing.h"

#include "catalogue/sku_table.h"
#include "pages/camera_record.h"
#include "pages/product_page.h"
#include "pages/recorders/recorder_records.h"
#include "popups/accessories/accessory_table.h"
#include "popups/accessories/mount_table.h"
#include "popups/views/drawing.h"

#include <QFile>

namespace corvane {
namespace {

// Looks for one entry in every table and file that must know it.
class Search {
public:
    explicit Search(const Entry& entry)
        : m_entry(entry)
    {
        needFile("assets/" + entry.picture() + ".webp");
        needFile("assets/" + entry.picture() + ".small.webp");
        needKey("common", Block::English, "tiles", entry.key);
        need(entry.withdrawn || entry.badgeFrame > 0, "the ONVIF logos: give it a .badgeFrame");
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
        if (m_entry.withdrawn)
            return;
        needKey("common", Block::English, "camera_facts", "assumed.lines." + m_entry.key);
        needKey("common", Block::English, "camera_facts", "assumed.parts." + m_entry.key);
        need(std::ranges::any_of(skuRows(), [this](const SkuRow& row) { return m_entry.key == row.entry; }),
             "src/catalogue/sku_table.cpp");
        const bool hasAccessories =
            findAccessoryList(m_entry, Block::English) || findMountList(m_entry, Block::English);
        need(cameraRecord(m_entry).tabCount < ProductPage::Last || hasAccessories,
             "src/popups/accessories/accessory_table.cpp");
    }

    void searchRecorder()
    {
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
        recorderRecord(m_entry);
    }

    void need(bool isThere, const QString& place)
    {
        if (!isThere)
            gaps << MissingEntry(m_entry, place).what();
    }

    void needFile(const QString& path) { need(QFile::exists(":/corvane/" + path), path); }
    void needDrawings() { need(!drawingsOf(m_entry).empty(), "assets/drawings/sizes.json"); }

    void needKey(const QString& folder, Block block, const QString& topic, const QString& key)
    {
        need(m_content.has(block, topic + '.' + key),
             QString("content/%1/%2.json (%3)").arg(folder, topic, key));
    }

    void needProse(const QString& topic)
    {
        for (const Block block : allBlocks) {
            for (const char* part : {".name", ".description"})
                needKey(languageCode(block), block, topic, m_entry.key + part);
        }
    }

    const Entry& m_entry;
    Content m_content;
};

TEST(Entries, EachIsInEveryTableAndFile)
{
    for (const Entry& each : entries()) {
        for (const QString& gap : Search(each).gaps)
            ADD_FAILURE() << gap;
    }
}

// How a product frame leaves the ONVIF badge, before any pop-up of its page shows or hides it: shown on every
// camera frame and on the frames of rec1 to rec4, hidden on those of rec5 to rec15, and hidden on the English
// frames of cam21 to cam26 and cam29 to cam39.
TEST(Entries, TheirFramesShowTheBadgeWhereTheFamilyAndTheModelDo)
{
    const QStringList hidden{"rec5",  "rec6",  "rec7",  "rec8",  "rec9", "rec10",
                             "rec11", "rec12", "rec13", "rec14", "rec15"};
    const QStringList hiddenInEnglish{"cam21", "cam22", "cam23", "cam24", "cam25", "cam26",
                                      "cam29", "cam30", "cam31", "cam32", "cam33", "cam34",
                                      "cam35", "cam36", "cam37", "cam38", "cam39"};
    for (const Entry& each : entries()) {
        for (const Block block : allBlocks) {
            const bool shown = !hidden.contains(each.key)
                               && (block != Block::English || !hiddenInEnglish.contains(each.key));
            EXPECT_EQ(each.showsOnvifBadge(block), shown) << each.key << " in " << languageCode(block);
        }
    }
}

} // namespace
} // namespace corvane
