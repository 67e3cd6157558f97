/*
 * Works out what a camera sees from its distance, focal length, sensor and resolution. The setters
 * turn knob positions into whole metres and millimetres, and the other methods derive their
 * results afresh at each call, so nothing has to be updated when an input changes. Height, pixel
 * density, density class and figure scale all follow from the scene's width.
 */
#include "tools/field_of_view.h"

#include "catalogue/lookup.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane {

namespace {

// Cuts instead of rounding and drops trailing zeros: 8.2409 reads 8.24 and 7.504 reads 7.5.
QString downToHundredths(double value)
{
    return QString::number(std::floor(value * 100) / 100, 'f', QLocale::FloatingPointShortest);
}

quint32 viewAngle(double sensorSide, double focalLength)
{
    return static_cast<quint32>(2 * std::atan(sensorSide / (2 * focalLength)) / (std::numbers::pi / 180));
}

} // namespace

// The table is built once and stays put, so FieldOfView::resolution can point at a row.
const std::vector<Resolution>& resolutions()
{
    // clang-format off
    static const std::vector<Resolution> table{
        {10, "4000×3000", 4000, &aspect43,  {1}},
        {11, "3840×2160", 3840, &aspect169, {3, 6}},
        {12, "3072×2048", 3072, &aspect32,  {2}},
        {13, "2560×1440", 2560, &aspect169, {5, 7}},
        {14, "1920×1080", 1920, &aspect169, {4, 5, 6}},
    };
    // clang-format on
    return table;
}

// Must stay in rising order of leastPerMetre, since densityClass() searches from the end. The 0 in
// the first row ensures that some row matches.
const std::vector<DensityClass>& densityClasses()
{
    static const std::vector<DensityClass> table{
        {1, 0, 1, "Low resolution:", "<25: The image resolution might be too low."},
        {2, 25, 2, "Detection:",
         "25: Enable to determine with high degree of certainty whether or not a person is present."},
        {3, 63, 4, "Observation:", "63: Activity identification, being able to interpret what is going on."},
        {4, 125, 8, "Recognation:",
         "125: A high degree of certainty whether or not an individual shown is the same as someone seen "
         "before."},
        {5, 250, 10, "Identification:",
         "250: Human target can be identified as a specific individual, also can be  used in software "
         "analytics, such as facial recognition."},
    };
    return table;
}

void FieldOfView::setDistanceFromKnob(double x)
{
    // Position 0 is 1 m. The opening position, 57, gives 57 / 6 + 1 = 10.5, cut to 10.
    DistanceValue_m = static_cast<quint32>(x / distanceStep + 1);
}

void FieldOfView::setFocalLengthFromKnob(double x)
{
    ZoomValue = static_cast<quint32>(x / focalStep + 2);
}

double FieldOfView::larg_sc() const
{
    // By similar triangles, 5.86 mm of sensor at 4 mm covers 1.465 m for each metre of distance,
    // so 14.65 m at 10 m.
    const double rapD_L = sensor.sensorL / ZoomValue;
    return DistanceValue_m * unit.m_ft * rapD_L;
}

double FieldOfView::haut_sc() const
{
    return larg_sc() / resolution->aspect->ratio;
}

quint32 FieldOfView::angle_degH() const
{
    return viewAngle(sensor.sensorL, ZoomValue);
}

quint32 FieldOfView::angle_degV() const
{
    return viewAngle(sensor.sensorH, ZoomValue);
}

quint32 FieldOfView::ppm() const
{
    // 1920 pixels over 14.65 m give 131.
    return static_cast<quint32>(resolution->horiz_pix / larg_sc());
}

const DensityClass& FieldOfView::densityClass() const
{
    // The classes from the top, so that the first that the density reaches is the highest.
    struct FromTheTop {
        const std::vector<DensityClass>& classes;
        auto begin() const { return classes.rbegin(); }
        auto end() const { return classes.rend(); }
    };
    // The thresholds are per metre and have to be converted for feet: 125 becomes 38.1, so 39 PPF
    // is still class 4.
    return rowWhere(
        FromTheTop{densityClasses()},
        [this](const DensityClass& known) { return ppm() >= known.leastPerMetre / unit.m_ft; },
        QString::number(ppm()) + ' ' + unit.densityLabel, "densityClasses()");
}

double FieldOfView::figureScale() const
{
    // Dividing by m_ft turns feet back into metres, so the figure keeps its size when the unit
    // changes.
    return 2 / (haut_sc() / unit.m_ft);
}

QString FieldOfView::distanceText() const
{
    return downToHundredths(DistanceValue_m * unit.m_ft) + unit.unites;
}

QString FieldOfView::lengthText(double length) const
{
    return downToHundredths(length) + ' ' + unit.unites;
}

} // namespace corvane
