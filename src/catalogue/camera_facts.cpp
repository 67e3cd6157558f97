#include "catalogue/camera_facts.h"

#include "catalogue/camera_words.h"

#include <algorithm>

namespace corvane {

namespace {

using enum Feature;

constexpr std::size_t keyFigureCount = 4;

template <typename T>
struct Candidate {
    bool applies = false;
    T value;
};

template <typename T>
std::vector<T> allThatApply(const std::vector<Candidate<T>>& candidates)
{
    std::vector<T> chosen;
    for (const Candidate<T>& candidate : candidates) {
        if (candidate.applies)
            chosen.push_back(candidate.value);
    }
    return chosen;
}

bool isLongZoom(const CameraLine& line, const CameraModel& model)
{
    return line.lens == Lens::Motorized && model.focalMax >= 20 * model.focalMin;
}

bool isTelephoto(const CameraModel& model)
{
    return model.focalMin >= 5 && model.focalMax > model.focalMin;
}

QString zoomFactor(const CameraModel& model)
{
    return QString::number(qRound(model.focalMax / model.focalMin)) + "×";
}

FeatureLine feature(const CameraWords& words, const QString& icon, const QString& key)
{
    return {icon, words("feature." + key + ".title"), words("feature." + key + ".text")};
}

FeatureLine resolutionFeature(const CameraWords& words, const Entry& entry, const CameraLine& line)
{
    const CameraModel& lowest = line.models.front();
    const CameraModel& highest = line.models.back();
    QString icon = "icons/screens";
    if (entry.has(UltraHd))
        icon = "features/4k";
    else if (entry.has(Megapixels4Or5) && highest.megapixels <= 5)
        icon = QString("features/%1m").arg(highest.megapixels);

    const QString megapixels = words.megapixels(highest.megapixels);
    if (line.lens == Lens::FourLenses) {
        const FeatureLine four = feature(words, icon, "fourImagers");
        return {icon, four.title.arg(megapixels), four.text.arg(highest.pixels)};
    }
    if (lowest.megapixels == highest.megapixels) {
        const FeatureLine one = feature(words, icon, "resolution");
        return {icon, one.title.arg(megapixels), one.text.arg(highest.pixels)};
    }
    const FeatureLine several = feature(words, icon, "resolutions");
    return {icon, several.title.arg(megapixels), several.text.arg(highest.pixels, lowest.pixels)};
}

// The part number as the tile shows it: some are ordered with an optional V.
QString orderedAs(const Entry& entry, const CameraModel& model)
{
    if (model.number.isEmpty())
        return "–";
    const QString withOption = model.number + "(V)";
    return entry.references.contains(withOption) ? withOption : model.number;
}

bool differsBySensorAlone(const CameraLine& line, const CameraModel& model)
{
    return std::ranges::any_of(line.models, [&](const CameraModel& other) {
        return other.megapixels == model.megapixels && other.sensor != model.sensor;
    });
}

// What the part number, resolution and focal length leave unsaid.
QString version(const CameraWords& words, const CameraLine& line, const CameraModel& model)
{
    if (model.usAndCanadaOnly)
        return words("version.usAndCanadaOnly");
    if (!model.variants.isEmpty()) {
        QStringList variants;
        for (const QString& key : model.variants)
            variants << words("variant." + key);
        return capitalized(variants.join(", "));
    }
    if (differsBySensorAlone(line, model))
        return words("version.sensor").arg(words.inches(model.sensor));
    if (isLongZoom(line, model))
        return words("version.longZoom").arg(zoomFactor(model));
    return isTelephoto(model) ? words("version.telephoto") : words("version", line.lens);
}

QString bestFor(const CameraModel& model)
{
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
    const CameraWords words(content, block);
    const CameraLine line = cameraLine(content, entry);
    const CameraModel& top = line.models.back();
    const QString ratings = housingRatings(entry, " · ");
    const auto figure = [&](const QString& label, const QString& value) {
        return KeyFigure{words("label." + label), value};
    };
    std::vector<KeyFigure> figures = allThatApply<KeyFigure>({
        {true, figure("resolution", words.megapixels(line.models.front().megapixels, top.megapixels))},
        {!entry.withdrawn, figure(line.lens == Lens::Interchangeable ? "lensChoice" : "lens",
                                  words.millimetres(entry.focalMin, entry.focalMax))},
        {entry.has(ExplosionProof), figure("certification", "ATEX · IECEx")},
        {entry.has(PanTiltZoom) && !entry.has(ExplosionProof), figure("zoom", zoomFactor(top))},
        {line.lens == Lens::Fisheye, figure("view", "360°")},
        {line.lens == Lens::FourLenses, figure("view", "180°")},
        {entry.has(Pir), figure("detector", "PIR")},
        {entry.has(Temperature), figure("sensors", words("value.climate"))},
        {!ratings.isEmpty(), figure("housing", ratings)},
        {entry.has(H265), figure("compression", "H.265")},
        {entry.has(Infrared), figure("nightVision", words("value.infrared"))},
        {entry.has(SdCard), figure("storage", words("value.sdCard"))},
        {line.has("wdr"), figure("backlight", "WDR")},
        {true, figure("connector", familyInfo(entry.family).analog ? "BNC" : "RJ45")},
        {entry.withdrawn, figure("status", words("value.withdrawn"))},
    });
    figures.resize(std::min(figures.size(), keyFigureCount));
    return figures;
}

std::vector<FeatureLine> cameraFeatures(const Content& content, const Entry& entry, Block block)
{
    const CameraWords words(content, block);
    const CameraLine line = cameraLine(content, entry);
    const bool analog = familyInfo(entry.family).analog;
    const auto lens = [&](const QString& icon, const QString& key) {
        FeatureLine found = feature(words, icon, key);
        found.text = found.text.arg(words.millimetres(entry.focalMin, entry.focalMax));
        return found;
    };
    return allThatApply<FeatureLine>({
        {entry.withdrawn, feature(words, "icons/info", "withdrawn")},
        {entry.has(ExplosionProof), feature(words, "features/expl", "explosionProof")},
        {entry.has(Ip68), feature(words, "features/ip68", "stainless")},
        {line.form == "pinHole", feature(words, "icons/shield", "covert")},
        {entry.has(PanTiltZoom), feature(words, "features/ptz", "ptz")},
        {line.lens == Lens::Fisheye, feature(words, "features/360", "allRound")},
        {entry.has(Panoramic), feature(words, "features/pano", "panorama")},
        {entry.has(Pir), feature(words, "features/pir", "pir")},
        {entry.has(Temperature), feature(words, "features/temp", "climate")},
        {line.has("peopleCounting"), feature(words, "icons/people", "peopleCounting")},
        {line.has("lowLight"), feature(words, "icons/moon", "lowLight")},
        {true, resolutionFeature(words, entry, line)},
        {line.lens == Lens::Motorized, lens("features/mfz", "motorized")},
        {line.lens == Lens::Varifocal, lens("icons/lens", "varifocal")},
        {line.lens == Lens::Interchangeable, lens("icons/lens", "interchangeable")},
        {line.lens == Lens::Fixed, lens("icons/lens", "fixed")},
        {line.has("ndaa"), feature(words, "icons/shield", "ndaa")},
        {line.has("analytics"), feature(words, "icons/analytics", "analytics")},
        {entry.has(Infrared), feature(words, "features/leds", "infrared")},
        {entry.has(Microphone), feature(words, "features/micro", "microphone")},
        {entry.has(Ik10), feature(words, "features/ik10", "vandalResistant")},
        {entry.has(Ip66) && !entry.has(Ip68), feature(words, "features/ip66", "weatherproof")},
        {analog, feature(words, "features/rec_ana", "coax")},
        {entry.has(H265), feature(words, "features/wdr", "h265")},
        {line.has("wdr"), feature(words, "icons/wdr", "wdr")},
        {line.has("allInOne"), feature(words, "icons/aio", "allInOne")},
        {entry.has(SdCard), feature(words, "features/sdcard", "sdCard")},
        {entry.has(TripleStream), feature(words, "features/stream3", "tripleStream")},
        {line.has("noise"), feature(words, "icons/noise", "noise")},
        {line.lens == Lens::Fisheye, feature(words, "icons/lens", "fisheye")},
        {!analog, feature(words, "icons/network", "network")},
    });
}

TextTable cameraOrdering(const Content& content, const Entry& entry, Block block)
{
    const CameraWords words(content, block);
    const CameraLine line = cameraLine(content, entry);
    TextTable table{.headings = {words("label.partNumber"), words("label.resolution"), words("label.lens"),
                                 words("label.version")}};
    for (const CameraModel& model : line.models) {
        table.rows.push_back({orderedAs(entry, model), words.megapixels(model.megapixels),
                              entry.withdrawn ? "–" : words.millimetres(model.focalMin, model.focalMax),
                              entry.withdrawn ? words("value.withdrawn") : version(words, line, model)});
        if (model.notInUs && block == Block::English)
            table.rows.back().back() = words("version.notInUs");
    }
    return table;
}

TextTable cameraComparison(const Content& content, const Entry& entry, Block block)
{
    const CameraWords words(content, block);
    TextTable table{.headings = {words("label.partNumber"), words("label.resolution"), words("label.pixels"),
                                 words("label.sensor"), words("label.lens"), words("label.bestFor")}};
    for (const CameraModel& model : cameraLine(content, entry).models) {
        table.rows.push_back({orderedAs(entry, model), words.megapixels(model.megapixels), model.pixels,
                              words.inches(model.sensor), words.millimetres(model.focalMin, model.focalMax),
                              words("bestFor." + bestFor(model))});
    }
    return table;
}

int highestImagerMegapixels(const Content& content, const Entry& entry)
{
    return cameraLine(content, entry).models.back().imagerMegapixels;
}

} // namespace corvane
