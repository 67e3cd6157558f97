#pragma once

#include <bitset>
#include <initializer_list>

namespace corvane {

enum class Kind { Camera, Recorder };

// The value is the number of the feature's filter flag: fct0 to fct17 for cameras, fct20 to fct31 for
// recorders.
enum class Feature {
    Ik10 = 0,
    Ip66,
    Ip68,
    Megapixels4Or5,
    UltraHd,
    Fisheye,
    MotorZoom,
    PanTiltZoom,
    Infrared,
    H265,
    SdCard,
    TripleStream,
    Microphone,
    // The maker's data has this column, but no icon asks for it.
    Unnamed,
    ExplosionProof,
    Panoramic,
    Pir,
    Temperature,

    Channels4 = 20,
    Channels8,
    Channels16,
    Channels32,
    Channels64,
    Records4Mp,
    Records4k,
    Dewarping,
    Raid,
    PoePorts,
    Analog,
    Channels128,
};

class FeatureSet {
public:
    static constexpr int capacity = 32;

    FeatureSet() = default;
    FeatureSet(std::initializer_list<Feature> features)
    {
        for (const Feature feature : features)
            set(feature, true);
    }

    bool contains(Feature feature) const { return m_bits[static_cast<std::size_t>(feature)]; }
    bool intersects(FeatureSet other) const { return (m_bits & other.m_bits).any(); }
    void set(Feature feature, bool contained) { m_bits[static_cast<std::size_t>(feature)] = contained; }

private:
    std::bitset<capacity> m_bits;
};

} // namespace corvane
