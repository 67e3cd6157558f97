/*
 * Gathers the facts of one camera entry from the content tree, with its lens type and its part
 * numbers sorted by resolution. Figures that a part does not state fall back on the usual ones for
 * its resolution or on the entry's own focal range.
 */
#include "catalogue/camera_facts.h"

#include <QJsonArray>

#include <algorithm>

namespace corvane {

namespace {

// The order matters: the form decides before the motor zoom feature, and the focal range counts
// only when neither does. A range of 2.8 to 12 is Varifocal, while equal ends are Fixed.
Lens lensOf(const Entry& entry, const QString& form)
{
    if (form == "box")
        return Lens::Interchangeable;
    if (form == "fisheye")
        return Lens::Fisheye;
    if (form.startsWith("multiImager"))
        return Lens::FourLenses;
    if (entry.has(Feature::MotorZoom))
        return Lens::Motorized;
    return entry.focalMin < entry.focalMax ? Lens::Varifocal : Lens::Fixed;
}

CameraModel readModel(const Content& content, const Entry& entry, Lens lens, const QJsonValue& part)
{
    const QString number = part["number"].toString();
    const int megapixels = part["megapixels"].toInt();
    // The usual figures are filed by the resolution of one imager: a four-lens part of 20
    // megapixels is looked up under 5.
    const int imagerMegapixels = lens == Lens::FourLenses ? megapixels / 4 : megapixels;
    const QJsonValue usual =
        content.value("camera_facts.assumed.resolutions." + QString::number(imagerMegapixels));
    const auto isListed = [&](const QString& list) {
        return content.value("camera_facts." + list).toArray().contains(number);
    };
    return {
        .number = number,
        .megapixels = megapixels,
        .imagerMegapixels = imagerMegapixels,
        .pixels = usual["pixels"].toString(),
        .sensor = part["sensor"].toString(usual["sensor"].toString()),
        .focalMin = part["lens"][0].toDouble(entry.focalMin),
        .focalMax = part["lens"][1].toDouble(entry.focalMax),
        .variants = part["variant"].toVariant().toStringList(),
        .withOptionV = isListed("withOptionV"),
        .notInUs = isListed("notInUs"),
        .usAndCanadaOnly = isListed("usAndCanadaOnly"),
    };
}

} // namespace

CameraFacts cameraFacts(const Content& content, const Entry& entry)
{
    const QJsonValue stated = content.value("camera_facts.entries." + entry.key);
    CameraFacts facts{.form = stated["form"].toString(),
                      .traits = stated["traits"].toVariant().toStringList()};
    // Must be set before the models are read, since readModel divides the megapixels by it.
    facts.lens = lensOf(entry, facts.form);
    const QJsonValue assumed = content.value("camera_facts.assumed.lines." + entry.key);
    facts.power = assumed["power"].toString();
    facts.infraredLeds = assumed["infraredLeds"].toInt();
    const QJsonArray models = content.value("camera_facts.assumed.parts." + entry.key).toArray();
    for (const QJsonValue part : models)
        facts.models.push_back(readModel(content, entry, facts.lens, part));
    // An entry without parts gets one blank model, because highestImagerMegapixels() calls back(),
    // which needs a model to be there.
    if (facts.models.empty())
        facts.models.emplace_back();
    // Puts the highest resolution last, where back() finds it; parts of equal resolution keep
    // their order from the content.
    std::ranges::stable_sort(facts.models, {}, &CameraModel::megapixels);
    return facts;
}

} // namespace corvane
