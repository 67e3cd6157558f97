#pragma once

#include <QString>

#include <array>
#include <vector>

namespace corvane {

struct Unit {
    double m_ft;
    const char* unites;
    const char* densityLabel;
};

inline constexpr Unit metres{1, "m", "PPM"};
inline constexpr Unit feet{3.28, "ft", "PPF"};

// The picture area in mm, in the one aspect that the sensor is offered with.
struct Sensor {
    const char* format;
    double sensorL;
    double sensorH;
};

// Sensors count from 1.
inline constexpr std::array<Sensor, 7> sensors{{
    {"1/1.7”", 7.6, 5.7},
    {"1/1.8”", 7.43, 4.96},
    {"1/2”", 6.97, 3.92},
    {"1/2.7”", 5.86, 3.29},
    {"1/2.8”", 5.63, 3.17},
    {"1/2.9”", 5.36, 3.02},
    {"1/3”", 5.23, 2.94},
}};

struct Aspect {
    const char* text;
    // Cut, not exact: the maker's published figures come from these decimals.
    double ratio;
};

inline constexpr Aspect aspect43{"4/3", 1.3333};
inline constexpr Aspect aspect32{"3/2", 1.5};
inline constexpr Aspect aspect169{"16/9", 1.7777};

struct Resolution {
    // Of its radio.
    int value;
    const char* text;
    double horiz_pix;
    const Aspect* aspect;
    // The first is chosen with the resolution.
    std::vector<int> sensorsAllowed;
};

// From the finest to the usual one.
const std::vector<Resolution>& resolutions();

// How much can be told of a person at a pixel density.
struct DensityClass {
    // From 1.
    int number;
    double leastPerMetre;
    // The frame of the face and of the number plate.
    int ppm2;
    const char* status;
    const char* explanation;
};

const std::vector<DensityClass>& densityClasses();

// The calculator's inputs, at their opening values, and what follows from them. The order of the operations
// matters: lengths are rounded down, so the last bit can show.
struct FieldOfView {
    // The knobs' travel for one metre and for one millimetre.
    static constexpr double distanceStep = 6;
    static constexpr double focalStep = 2.24;

    Unit unit = metres;
    quint32 DistanceValue_m = 1;
    quint32 ZoomValue = 3;
    const Resolution* resolution = &resolutions().back();
    Sensor sensor = sensors[3];

    void setDistanceFromKnob(double x);
    void setFocalLengthFromKnob(double x);

    // The scene's width and height, in the current unit.
    double larg_sc() const;
    double haut_sc() const;
    quint32 angle_degH() const;
    quint32 angle_degV() const;
    // Pixels across one unit of the scene's width.
    quint32 ppm() const;
    const DensityClass& densityClass() const;
    // 1 for a scene that is 2 m high.
    double figureScale() const;

    QString distanceText() const;
    QString lengthText(double length) const;
};

} // namespace corvane
