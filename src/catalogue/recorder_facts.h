#pragma once

#include "catalogue/content.h"
#include "catalogue/entries.h"

#include <string_view>

namespace corvane {

// One way to order a recorder.
struct RecorderVersion {
    // The versions of a Torvex NVR, and those of the software, share theirs.
    QString partNumber;
    int channels = 0;
    // The drive that is fitted; 0 where the part number does not settle it.
    int terabytes = 0;
    bool soldInUs = true;

    // Some part numbers are known only by their beginning; the dots stand for the rest.
    bool isStem() const { return partNumber.endsWith('.'); }
    QString stem() const;
};

// What is known of a recorder: its entry, and what recorder_facts.json states and assumes.
struct RecorderFacts {
    RecorderFacts(const Content& content, const Entry& entry);

    bool has(Feature feature) const { return entry.has(feature); }
    bool isSoftware() const { return housing.isEmpty(); }
    bool takesCoax() const { return familyInfo(entry.family).analog; }
    // The maker's data marks the plain DVRs as analog, and not the hybrids.
    bool isHybrid() const { return takesCoax() && !has(Feature::Analog); }
    int fewestChannels() const { return versions.front().channels; }
    int mostChannels() const { return versions.back().channels; }
    int poePorts(int channels) const { return std::min(channels, mostPoePorts); }
    // Versions that differ only in their number of channels may share one part number, which is then told
    // once, in words.
    bool sharesOnePartNumber() const;
    // The key of its column in the SKU list.
    std::string_view compatibilityColumn() const;

    const Entry& entry;
    // By rising number of channels.
    std::vector<RecorderVersion> versions;
    // The highest that it records: "4K · 12 MP", "4 MP".
    QString resolution;
    // The largest camera picture, where the maker states it.
    int megapixels = 0;
    QString housing;
    int rackUnits = 0;
    int bays = 0;
    int networkPorts = 0;
    int powerSupplies = 0;
    int mostPoePorts = 0;
    // With the largest drive in every bay.
    int mostTerabytes = 0;
};

// How long a recorder of this capacity can record on all these channels, around the clock.
int recordingDays(const Content& content, int terabytes, int channels);

} // namespace corvane
