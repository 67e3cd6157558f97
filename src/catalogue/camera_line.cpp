/*
 * Describes one camera entry by joining its row in the entry table with facts looked up through
 * Content. The form is read first because the lens is chosen from it, and the lens then decides
 * how each model's megapixels are divided. Facts that are absent fall back to empty or zero
 * values, or to the entry's own focal range.
 */
#include "catalogue/camera_line.h"

#include <QJsonArray>

#include <algorithm>

namespace corvane {

namespace {

// The first match wins, so a form named here outranks MotorZoom, and the focal range counts last:
// 2.7 to 120 without MotorZoom gives Varifocal, 2.8 to 2.8 gives Fixed.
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

CameraModel readModel(const Content& content, const Entry& entry, Lens lens, const QJsonValue& facts)
{
    const QString number = facts["number"].toString();
    const int megapixels = facts["megapixels"].toInt();
    // The resolutions are keyed by single imager, so a 20 megapixel total over four lenses is
    // looked up under 5.
    const int imagerMegapixels = lens == Lens::FourLenses ? megapixels / 4 : megapixels;
    const QJsonValue usual =
        content.value("camera_facts.assumed.resolutions." + QString::number(imagerMegapixels));
    return {
        .number = number,
        .megapixels = megapixels,
        .imagerMegapixels = imagerMegapixels,
        .pixels = usual["pixels"].toString(),
        .sensor = facts["sensor"].toString(usual["sensor"].toString()),
        .focalMin = facts["lens"][0].toDouble(entry.focalMin),
        .focalMax = facts["lens"][1].toDouble(entry.focalMax),
        .variants = facts["variant"].toVariant().toStringList(),
        .notInUs =
            entry.referencesUk.contains(number + ' ' + content.text("camera_facts.englishSuffixes.notInUs")),
        .usAndCanadaOnly = content.value("camera_facts.usAndCanadaOnly").toArray().contains(number),
    };
}

} // namespace

CameraLine cameraLine(const Content& content, const Entry& entry)
{
    const QJsonValue stated = content.value("camera_facts.entries." + entry.key);
    CameraLine line{.form = stated["form"].toString(), .traits = stated["traits"].toVariant().toStringList()};
    line.lens = lensOf(entry, line.form);
    const QJsonValue assumed = content.value("camera_facts.assumed.lines." + entry.key);
    line.power = assumed["power"].toString();
    line.infraredLeds = assumed["infraredLeds"].toInt();
    const QJsonArray models = content.value("camera_facts.assumed.parts." + entry.key).toArray();
    for (const QJsonValue facts : models)
        line.models.push_back(readModel(content, entry, line.lens, facts));
    // Keeps the list non-empty; the figures of this model stay at zero.
    if (line.models.empty())
        line.models.emplace_back();
    std::ranges::stable_sort(line.models, {}, &CameraModel::megapixels);
    return line;
}

} // namespace corvane
