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
    QString pixels;
    // The optical format, with its inch sign.
    QString sensor;
    double focalMin = 0;
    double focalMax = 0;
    // Keys under "cameras.variant".
    QStringList variants;
    bool notInUs = false;
    bool usAndCanadaOnly = false;
};

// What is known of a camera entry beyond its feature vector.
struct CameraLine {
    // A key under "cameras.form".
    QString form;
    QStringList traits;
    Lens lens = Lens::Fixed;
    // By rising resolution.
    std::vector<CameraModel> models;

    bool has(const char* trait) const { return traits.contains(QLatin1String(trait)); }
};

CameraLine cameraLine(const Content& content, const Entry& entry);

} // namespace corvane
