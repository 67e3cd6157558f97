/*
 * Turns a camera's facts into a short set of key figures and two tables with a row for each model.
 * The tables walk the models and leave the harder cells to small helpers, which choose a wording
 * from the model's number, focal lengths, sensor and resolution. The key figures come from a
 * ranked list that is filtered and then cut short. The resolution range relies on the models being
 * sorted from lowest to highest.
 */
#include "prose/camera_tables.h"

#include "prose/camera_phrasebook.h"
#include "prose/candidates.h"

#include <algorithm>

namespace corvane {

namespace {

using enum Feature;

constexpr std::size_t keyFigureCount = 4;

bool isLongZoom(const CameraFacts& facts, const CameraModel& model)
{
    // A motorized 4.8–120 mm lens passes, as 120 is above 20 × 4.8 = 96; one of 2.7–13.5 mm does
    // not.
    return facts.lens == Lens::Motorized && model.focalMax >= 20 * model.focalMin;
}

bool isTelephoto(const CameraModel& model)
{
    // A lens with a single focal length does not count, however long it is; 5–50 mm does.
    return model.focalMin >= 5 && model.focalMax > model.focalMin;
}

QString zoomFactor(const CameraModel& model)
{
    return QString::number(qRound(model.focalMax / model.focalMin)) + "×";
}

QString orderedAs(const CameraModel& model)
{
    if (model.number.isEmpty())
        return "–";
    return model.withOptionV ? model.number + "(V)" : model.number;
}

bool differsBySensorAlone(const CameraFacts& facts, const CameraModel& model)
{
    // A model never differs from itself, so a camera with one model gives false. Focal lengths are
    // not compared.
    return std::ranges::any_of(facts.models, [&](const CameraModel& other) {
        return other.megapixels == model.megapixels && other.sensor != model.sensor;
    });
}

// What the part number, resolution and focal length leave unsaid.
QString version(const CameraPhrasebook& words, const CameraFacts& facts, const CameraModel& model)
{
    // The first reason that holds wins, and the plain kind of lens is the last resort. Long zoom
    // is tested before telephoto because a motorized 6–180 mm lens passes both, and only the long
    // zoom phrase is given its factor, 30×.
    if (model.usAndCanadaOnly)
        return words("version.usAndCanadaOnly");
    if (!model.variants.isEmpty()) {
        QStringList variants;
        for (const QString& key : model.variants)
            variants << words("variant." + key);
        return capitalized(variants.join(", "));
    }
    if (differsBySensorAlone(facts, model))
        return words("version.sensor").arg(words.inches(model.sensor));
    if (isLongZoom(facts, model))
        return words("version.longZoom").arg(zoomFactor(model));
    return isTelephoto(model) ? words("version.telephoto") : words("version", facts.lens);
}

QString bestFor(const CameraModel& model)
{
    // The result is a phrase key. 8 MP gives distantDetail at 5–50 mm but largeArea at 2.8 mm, and
    // 5 MP at 2.8 mm gives detail. Below 4 MP the long end decides: 2.8 mm gives room, 2.7–13.5 mm
    // gives overview.
    if (isTelephoto(model))
        return model.megapixels >= 8 ? "distantDetail" : "distance";
    if (model.megapixels >= 8)
        return "largeArea";
    if (model.megapixels >= 4)
        return "detail";
    return model.focalMax < 10 ? "room" : "overview";
}

} // namespace

std::vector<KeyFigure> cameraKeyFigures(const Content& content, const Entry& entry, Block block)
{
    const CameraPhrasebook words(content, block);
    const CameraFacts facts = cameraFacts(content, entry);
    const CameraModel& top = facts.models.back();
    const QString ratings = housingRatings(entry, " · ");
    const auto figure = [&](const QString& label, const QString& value) {
        return KeyFigure{words("label." + label), value};
    };
    // The rows stand in order of rank, since only the first four that apply are kept; a new row
    // near the top pushes a later one out.
    std::vector<KeyFigure> figures = allThatApply<KeyFigure>({
        {true, figure("resolution", words.megapixels(facts.models.front().megapixels, top.megapixels))},
        {!entry.withdrawn, figure(facts.lens == Lens::Interchangeable ? "lensChoice" : "lens",
                                  words.millimetres(entry.focalMin, entry.focalMax))},
        {entry.has(ExplosionProof), figure("certification", "ATEX · IECEx")},
        {entry.has(PanTiltZoom) && !entry.has(ExplosionProof), figure("zoom", zoomFactor(top))},
        {facts.lens == Lens::Fisheye, figure("view", "360°")},
        {facts.lens == Lens::FourLenses, figure("view", "180°")},
        {entry.has(Pir), figure("detector", "PIR")},
        {entry.has(Temperature), figure("sensors", words("value.climate"))},
        {!ratings.isEmpty(), figure("housing", ratings)},
        {entry.has(H265), figure("compression", "H.265")},
        {entry.has(Infrared), figure("nightVision", words("value.infrared"))},
        {entry.has(SdCard), figure("storage", words("value.sdCard"))},
        {facts.has("wdr"), figure("backlight", "WDR")},
        {true, figure("connector", familyInfo(entry.family).analog ? "BNC" : "RJ45")},
        {entry.withdrawn, figure("status", words("value.withdrawn"))},
    });
    // If resolution, lens, housing, compression and storage all apply, storage and whatever
    // follows it are lost. The min keeps resize from padding a shorter list with blank figures.
    figures.resize(std::min(figures.size(), keyFigureCount));
    return figures;
}

TextTable cameraOrdering(const Content& content, const Entry& entry, Block block)
{
    const CameraPhrasebook words(content, block);
    const CameraFacts facts = cameraFacts(content, entry);
    TextTable table{.headings = {words("label.partNumber"), words("label.resolution"), words("label.lens"),
                                 words("label.version")}};
    for (const CameraModel& model : facts.models) {
        table.rows.push_back({orderedAs(model), words.megapixels(model.megapixels),
                              entry.withdrawn ? "–" : words.millimetres(model.focalMin, model.focalMax),
                              entry.withdrawn ? words("value.withdrawn") : version(words, facts, model)});
        // Overwrites the last cell, so the version must stay the last column. This also replaces
        // the withdrawn status; in other languages the cell keeps its text.
        if (model.notInUs && block == Block::English)
            table.rows.back().back() = words("version.notInUs");
    }
    return table;
}

TextTable cameraComparison(const Content& content, const Entry& entry, Block block)
{
    const CameraPhrasebook words(content, block);
    TextTable table{.headings = {words("label.partNumber"), words("label.resolution"), words("label.pixels"),
                                 words("label.sensor"), words("label.lens"), words("label.bestFor")}};
    for (const CameraModel& model : cameraFacts(content, entry).models) {
        table.rows.push_back({orderedAs(model), words.megapixels(model.megapixels), model.pixels,
                              words.inches(model.sensor), words.millimetres(model.focalMin, model.focalMax),
                              words("bestFor." + bestFor(model))});
    }
    return table;
}

} // namespace corvane
