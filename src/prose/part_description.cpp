/*
 * Composes a one-line description of a camera from its part number. partDescription finds the
 * entry that has the number, then the matching model among that entry's facts, and describe joins
 * the phrases that apply with commas. Both searches go through answersTo, so a stem that finds an
 * entry is matched by the same rule when its model is sought.
 */
#include "prose/part_description.h"

#include "catalogue/lookup.h"
#include "prose/camera_phrasebook.h"

#include <QJsonArray>

namespace corvane {

namespace {

// The SKU list has one card for VAT334MQA-C1 and VAT334MQA-S1, under the stem that they share.
bool answersTo(const QString& number, const QString& asked)
{
    // The hyphen keeps a stem from matching longer names: VAT334MQA finds VAT334MQA-C1, but
    // VAT334MQ does not. An empty request would equal the number of a model that has none, so it
    // is turned away first.
    return !asked.isEmpty() && (number == asked || number.startsWith(asked + '-'));
}

// The first match in the order of entries() wins. The pointer goes into that container, which must
// outlive its use. An entry without parts reads as an empty array and is passed over.
const Entry* entryOf(const Content& content, const QString& partNumber)
{
    const QJsonValue parts = content.value("camera_facts.assumed.parts");
    for (const Entry& candidate : entries()) {
        const QJsonArray models = parts[candidate.key].toArray();
        for (const QJsonValue model : models) {
            if (answersTo(model["number"].toString(), partNumber))
                return &candidate;
        }
    }
    return nullptr;
}

QString describe(const CameraPhrasebook& words, const Entry& entry, const CameraFacts& facts,
                 const CameraModel& model)
{
    const FamilyInfo& family = familyInfo(entry.family);
    const QString kind = words((family.analog ? "form.analog." : "form.network.") + facts.form);
    const QString resolution = words.megapixels(model.megapixels);
    const bool resolutionFirst = family.resolutionFirst;

    // The resolution is said once: within this first item if resolutionFirst is set, otherwise
    // after the sensor.
    QStringList items{resolutionFirst ? words("summary.resolutionFirst").arg(resolution, kind)
                                      : capitalized(kind)};
    // The item is composed before the call whether or not it applies; addIf only decides if it is
    // kept.
    const auto addIf = [&](bool applies, const QString& item) {
        if (applies)
            items << item;
    };
    addIf(entry.has(Feature::Infrared), words("summary.dayNight"));
    addIf(facts.has("lowLight"), words("summary.lowLight"));
    addIf(facts.has("wdr"), "WDR");
    items << words(facts.lens == Lens::FourLenses ? "summary.fourSensors" : "summary.sensor")
                 .arg(words.inches(model.sensor));
    addIf(!resolutionFirst, resolution);
    items << words("summary.lens", facts.lens).arg(words.millimetres(model.focalMin, model.focalMax));
    addIf(facts.infraredLeds > 0,
          words(facts.infraredLeds == 1 ? "summary.led" : "summary.leds").arg(facts.infraredLeds));
    addIf(entry.has(Feature::Microphone), words("summary.microphone"));
    addIf(entry.has(Feature::Pir), words("summary.pir"));
    addIf(entry.has(Feature::Temperature), words("summary.climate"));
    addIf(entry.has(Feature::H265), "H.265");
    items << words("power." + facts.power);
    for (const QString& variant : model.variants)
        items << words("variant." + variant);
    const QString ratings = housingRatings(entry, ", ");
    addIf(!ratings.isEmpty(), ratings);
    addIf(entry.has(Feature::ExplosionProof), "ATEX/IECEx");
    return items.join(", ");
}

} // namespace

QString partDescription(const Content& content, const QString& partNumber, Block block)
{
    const Entry* entry = entryOf(content, partNumber);
    if (!entry)
        return {};
    const CameraFacts facts = cameraFacts(content, *entry);
    // A copy, so that dropping a variant below leaves facts as it was.
    CameraModel model = rowWhere(
        facts.models, [&](const CameraModel& candidate) { return answersTo(candidate.number, partNumber); },
        partNumber, "the models of " + entry->key);
    // A stem leaves the last variant open.
    if (model.number != partNumber && !model.variants.isEmpty())
        model.variants.removeLast();

    const bool borrowsEnglish =
        content.value("camera_facts.describedInEnglish")[languageCode(block)].toArray().contains(partNumber);
    // A listed part number takes its phrases from English. The suffixes go by separate tests:
    // notInUs by the language asked for, usAndCanadaOnly by whether English was borrowed.
    QString text = describe({content, borrowsEnglish ? Block::English : block}, *entry, facts, model);
    if (model.notInUs && block == Block::English)
        text += ' ' + content.text("camera_facts.englishSuffixes.notInUs");
    if (model.usAndCanadaOnly && borrowsEnglish)
        text += ' ' + content.text("camera_facts.englishSuffixes.usAndCanadaOnly");
    return text;
}

} // namespace corvane
