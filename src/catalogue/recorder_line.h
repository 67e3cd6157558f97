#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"

namespace corvane {

// One way to order a recorder.
struct RecorderVersion {
    // The versions of a Torvex NVR, and those of the software, share theirs.
    QString partNumber;
    int channels = 0;
    // The drive that is fitted; 0 where the part number does not settle it.
    int terabytes = 0;
    bool soldInUs = true;
};

// What is known of a recorder: read from its entry, and completed by the assumptions of recorder_facts.json.
struct RecorderLine {
    RecorderLine(const Content& content, const Entry& entry);

    bool has(Feature feature) const { return entry.has(feature); }
    bool isSoftware() const { return housing.isEmpty(); }
    bool takesCoax() const { return familyInfo(entry.family).analog; }
    // The maker's data marks as analog only the recorders that take nothing else.
    bool isHybrid() const { return takesCoax() && !has(Feature::Analog); }
    int fewestChannels() const { return versions.front().channels; }
    int mostChannels() const { return versions.back().channels; }
    int poePorts(int channels) const { return std::min(channels, mostPoePorts); }

    const Entry& entry;
    // By rising number of channels.
    std::vector<RecorderVersion> versions;
    // The highest that it records: "4K · 12 MP", "4 MP".
    QString resolution;
    QString housing;
    int rackUnits = 0;
    int bays = 0;
    int networkPorts = 0;
    int powerSupplies = 0;
    int mostPoePorts = 0;
};

} // namespace corvane
