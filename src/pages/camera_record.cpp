/*
 * Finds a camera's record by its key and works out the names, captions and pop-ups that one page
 * uses. Fields that a row leaves empty are filled in on each call, and the record itself stays
 * unchanged.
 */
#include "pages/camera_record.h"

#include <algorithm>
#include <iterator>

namespace corvane {

namespace {

void replaceIfGiven(QString& name, const QString& other)
{
    if (!other.isEmpty())
        name = other;
}

} // namespace

ChildNames keyedNames(int tabs, const QString& key)
{
    return {QString::number(tabs), "mc_" + key, "bt_qr_mc_" + key, "bt_qr_" + key + "_mount"};
}

QString CameraRecord::className(Block page) const
{
    return classes[page].isEmpty() ? entry + "_content_" + pageSuffix(page) : classes[page];
}

// Later layers win: the base names, then the translated ones, then the one for this page alone.
// For cam35 in French, bt_qr_mc_qj41 thus becomes bt_qr_mc_vf98c.
ChildNames CameraRecord::namesOn(Block page) const
{
    // The picture's name decides: without it, the other names in the row are dropped too.
    ChildNames own = names.picture.isEmpty() ? keyedNames(1, entry) : names;
    if (page != Block::English) {
        replaceIfGiven(own.tabs, translated.tabs);
        replaceIfGiven(own.picture, translated.picture);
        replaceIfGiven(own.datasheet, translated.datasheet);
        replaceIfGiven(own.sheet, translated.sheet);
    }
    replaceIfGiven(own.datasheet, datasheetButtonOn[page]);
    return own;
}

QStringList CameraRecord::accessoriesOn(Block page) const
{
    return std::ranges::count(uncaptioned, page) > 0 ? QStringList() : accessories;
}

QString CameraRecord::popupName(Demo demo) const
{
    switch (demo) {
    case Demo::Screens:
        return popupPrefix + "_screen";
    case Demo::H265:
        return popupPrefix + "_h265";
    case Demo::AllInOne:
        return popupPrefix + "_aio";
    case Demo::Poe:
        return "clip_3xpoe";
    case Demo::PeopleCounting:
        return "clip_peoplec";
    default:
        return demoButtonName(demo).replace("bt_", "clp_");
    }
}

const CameraRecord& cameraRecord(const Entry& entry)
{
    // Built on the first call and kept, so the references handed out stay valid.
    static const auto all = [] {
        CameraRecords records;
        for (const auto family : {altavoRecords, torvexIpRecords, pvxRecords, pvxBulletRecords, lyraRecords})
            std::ranges::copy(family(), std::back_inserter(records));
        return records;
    }();
    return rowOf(all, entry.key, &CameraRecord::entry, "its family's table of records under src/pages/");
}

} // namespace corvane
