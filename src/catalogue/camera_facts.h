#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"

#include <vector>

namespace corvane {

enum class Lens { Fixed, Varifocal, Motorized, Interchangeable, Fisheye, FourLenses };

// One part number, with the figures that content/common/camera_facts.json assumes for it.
struct CameraModel {
    QString number;
    int megapixels = 0;
    // Those of one imager, where the camera has several.
    int imagerMegapixels = 0;
    QString pixels;
    // The optical format in inches, such as "1/2.7".
    QString sensor;
    double focalMin = 0;
    double focalMax = 0;
    // Keys under "cameras.variant".
    QStringList variants;
    // It can be ordered with a V after its number too.
    bool withOptionV = false;
    bool notInUs = false;
    bool usAndCanadaOnly = false;
};

// What is known of a camera entry beyond its feature vector.
struct CameraFacts {
    // A key under "cameras.form".
    QString form;
    QStringList traits;
    Lens lens = Lens::Fixed;
    // A key under "cameras.power".
    QString power;
    int infraredLeds = 0;
    // By rising resolution.
    std::vector<CameraModel> models;

    bool has(const char* trait) const { return traits.contains(QLatin1String(trait)); }
    int highestImagerMegapixels() const { return models.back().imagerMegapixels; }
};

CameraFacts cameraFacts(const Content& content, const Entry& entry);

} // namespace corvane
