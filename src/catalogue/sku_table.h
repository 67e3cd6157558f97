#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace corvane {

// A recorder line or a firm's video-management software.
struct CompatibilityColumn {
    const char* key;
    // Another firm's name is the same in every language. The maker's lines are named in sku_list.json.
    const char* firm = nullptr;
};

inline constexpr std::array<CompatibilityColumn, 11> compatibilityColumns{{
    {"nxl"},
    {"zok"},
    {"kug7g"},
    {"ztan"},
    {"kisi"},
    {"vigilon"},
    {"milestone", "Milestone"},
    {"exacq", "exacq"},
    {"genetec", "Genetec"},
    {"openeye", "OpenEye"},
    {"salient", "Salient"},
}};

// The value is the number of the remark's text: comment1 to comment4 in sku_list.json.
enum class Remark { None, ResolutionRange, FromRelease45, ViaOnvif, FirstChannelOnly };

struct SkuRow {
    const char* partNumber;
    const char* entry;
    // A sign for each column: + compatible, - not compatible, * compatible as the remark says.
    std::string_view compatibility;
    Remark remark = Remark::None;
};

// In the order of the slider. The first row is the card's frame 1.
const std::vector<SkuRow>& skuRows();

} // namespace corvane
