/*
 * Picks what fills the tab from two tables. A mount list is looked up first and becomes one of
 * three part views; failing that, an accessory list becomes an AccessoryClip, whose gallery takes
 * the captions. An entry found in neither table leaves the page as it was.
 */
#include "popups/accessories/accessories_tab.h"

#include "popups/accessories/accessory_clip.h"
#include "popups/accessories/glow_catalogue.h"
#include "popups/accessories/label_catalogue.h"
#include "popups/accessories/mount_table.h"

namespace corvane {

namespace {

void addMountList(Node& page, const Content& content, Block block, const MountList& list)
{
    // There is no default, so a kind without a case here would add nothing to the page.
    switch (list.kind) {
    case MountList::Kind::GlowCatalogue:
        page.add<GlowCatalogue>(content, block, list.className, list.tabs);
        break;
    case MountList::Kind::LabelCatalogue:
        page.add<LabelCatalogue>(content, block, list.className, list.tabs);
        break;
    case MountList::Kind::LensTabs:
        page.add<PartTabs>(content, block, list.className, list.tabs);
        break;
    }
}

} // namespace

void addAccessoriesTab(Node& page, SharedState& state, const Entry& entry, Block block,
                       const QStringList& captions)
{
    if (const MountList* mounts = findMountList(entry, block)) {
        addMountList(page, state.content, block, *mounts);
    } else if (const AccessoryList* list = findAccessoryList(entry, block)) {
        PartGallery& gallery = page.add<AccessoryClip>(state, block, *list).gallery();
        // The number rises before it is used, so the first field handed over becomes
        // text_accessories1.
        for (int part = 0; Text * field : gallery.handOverCaptions(captions))
            field->setName(QString("text_accessories%1").arg(++part));
    }
}

} // namespace corvane
