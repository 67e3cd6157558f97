/*
 * Builds the feature lines of one camera from its entry, its facts and the phrases of one
 * language. cameraFeatures pairs each possible line with its condition, and allThatApply keeps
 * those whose condition holds, in the order written, so moving a row moves the line in the result.
 * The resolution row applies to every camera, so the list is never empty.
 */
#include "prose/camera_feature_list.h"

#include "prose/camera_phrasebook.h"
#include "prose/candidates.h"

namespace corvane {

namespace {

using enum Feature;

FeatureLine feature(const CameraPhrasebook& words, const QString& icon, const QString& key)
{
    return {icon, words("feature." + key + ".title"), words("feature." + key + ".text")};
}

FeatureLine resolutionFeature(const CameraPhrasebook& words, const Entry& entry, const CameraFacts& facts)
{
    // The models must hold at least one row and run from the lowest resolution to the highest, or
    // front and back would give the wrong ends.
    const CameraModel& lowest = facts.models.front();
    const CameraModel& highest = facts.models.back();
    QString icon = "icons/screens";
    // UltraHd wins over the numbered icons. Without it, a top model of 4 MP gives features/4m,
    // while one above 5 MP keeps the general icon even if the entry has Megapixels4Or5.
    if (entry.has(UltraHd))
        icon = "features/4k";
    else if (entry.has(Megapixels4Or5) && highest.megapixels <= 5)
        icon = QString("features/%1m").arg(highest.megapixels);

    const QString megapixels = words.megapixels(highest.megapixels);
    // Tested before the resolutions are compared, so a camera with four lenses gets this wording
    // even when its models differ.
    if (facts.lens == Lens::FourLenses) {
        const FeatureLine four = feature(words, icon, "fourImagers");
        return {icon, four.title.arg(megapixels), four.text.arg(highest.pixels)};
    }
    if (lowest.megapixels == highest.megapixels) {
        const FeatureLine one = feature(words, icon, "resolution");
        return {icon, one.title.arg(megapixels), one.text.arg(highest.pixels)};
    }
    const FeatureLine several = feature(words, icon, "resolutions");
    // The title names the highest resolution alone; the text takes the highest pixels first and
    // the lowest second.
    return {icon, several.title.arg(megapixels), several.text.arg(highest.pixels, lowest.pixels)};
}

} // namespace

std::vector<FeatureLine> cameraFeatures(const Content& content, const Entry& entry, Block block)
{
    const CameraPhrasebook words(content, block);
    const CameraFacts facts = cameraFacts(content, entry);
    const bool analog = familyInfo(entry.family).analog;
    // Puts the focal range into the phrase: 2.7 and 13.5 become "2.7–13.5 mm", while equal ends
    // give one figure, such as "2.8 mm".
    const auto lens = [&](const QString& icon, const QString& key) {
        FeatureLine found = feature(words, icon, key);
        found.text = found.text.arg(words.millimetres(entry.focalMin, entry.focalMax));
        return found;
    };
    // The lines are all built before any is dropped, so phrases are looked up for features that
    // the camera lacks too. Some rows exclude each other: an IP68 housing gets stainless instead
    // of weatherproof, and a camera gets either coax or network. A fisheye lens gives two lines,
    // allRound near the top and fisheye near the end.
    return allThatApply<FeatureLine>({
        {entry.withdrawn, feature(words, "icons/info", "withdrawn")},
        {entry.has(ExplosionProof), feature(words, "features/expl", "explosionProof")},
        {entry.has(Ip68), feature(words, "features/ip68", "stainless")},
        {facts.form == "pinHole", feature(words, "icons/shield", "covert")},
        {entry.has(PanTiltZoom), feature(words, "features/ptz", "ptz")},
        {facts.lens == Lens::Fisheye, feature(words, "features/360", "allRound")},
        {entry.has(Panoramic), feature(words, "features/pano", "panorama")},
        {entry.has(Pir), feature(words, "features/pir", "pir")},
        {entry.has(Temperature), feature(words, "features/temp", "climate")},
        {facts.has("peopleCounting"), feature(words, "icons/people", "peopleCounting")},
        {facts.has("lowLight"), feature(words, "icons/moon", "lowLight")},
        {true, resolutionFeature(words, entry, facts)},
        {facts.lens == Lens::Motorized, lens("features/mfz", "motorized")},
        {facts.lens == Lens::Varifocal, lens("icons/lens", "varifocal")},
        {facts.lens == Lens::Interchangeable, lens("icons/lens", "interchangeable")},
        {facts.lens == Lens::Fixed, lens("icons/lens", "fixed")},
        {facts.has("ndaa"), feature(words, "icons/shield", "ndaa")},
        {facts.has("analytics"), feature(words, "icons/analytics", "analytics")},
        {entry.has(Infrared), feature(words, "features/leds", "infrared")},
        {entry.has(Microphone), feature(words, "features/micro", "microphone")},
        {entry.has(Ik10), feature(words, "features/ik10", "vandalResistant")},
        {entry.has(Ip66) && !entry.has(Ip68), feature(words, "features/ip66", "weatherproof")},
        {analog, feature(words, "features/rec_ana", "coax")},
        {entry.has(H265), feature(words, "features/wdr", "h265")},
        {facts.has("wdr"), feature(words, "icons/wdr", "wdr")},
        {facts.has("allInOne"), feature(words, "icons/aio", "allInOne")},
        {entry.has(SdCard), feature(words, "features/sdcard", "sdCard")},
        {entry.has(TripleStream), feature(words, "features/stream3", "tripleStream")},
        {facts.has("noise"), feature(words, "icons/noise", "noise")},
        {facts.lens == Lens::Fisheye, feature(words, "icons/lens", "fisheye")},
        {!analog, feature(words, "icons/network", "network")},
    });
}

} // namespace corvane
