/*
 * Looks up the points of a graphics card in two constant tables. The device name is normalised and
 * searched for known fragments; the ids are consulted only when no fragment fits. The first hit
 * ends the search, so the order of the name table decides between fragments that overlap.
 */
#include "game/rendering/platform/GpuBenchmarkDatabase.h"

#include "engine/core/text/Unicode.h"
#include "engine/platform/DeviceInfo.h"

namespace hollowmere {
namespace {

// Longest fragment first, then in character order, so that the most specific fragment in a name wins. The software
// renderers come last in points: a machine without a graphics card must get the cheapest tier.
constexpr GpuBenchmarkDatabase::NameEntry NAMES[] = {
    {"rtx 3080 laptop gpu 16gb", 520},
    {"iris xe graphics 96eu", 145},
    {"rtx 3060 laptop gpu", 355},
    {"rtx 4090 laptop gpu", 790},
    {"hd graphics 2500", 18},
    {"uhd graphics 620", 58},
    {"uhd graphics 630", 62},
    {"hd graphics 620", 50},
    {"gtx 1660 super", 185},
    {"rtx 3060 12gb", 295},
    {"gtx 1060 6gb", 160},
    {"rtx 3060 8gb", 270},
    {"gtx 1050 ti", 105},
    {"rtx 3060 ti", 360},
    {"rx 7900 xtx", 855},
    {"rx 6700 xt", 430},
    {"gtx 1050", 80},
    {"gtx 1070", 210},
    {"gtx 1080", 260},
    {"gtx 1650", 125},
    {"gtx 1660", 170},
    {"llvmpipe", 8},
    {"rtx 2060", 250},
    {"rtx 2070", 300},
    {"rtx 2080", 350},
    {"rtx 3050", 200},
    {"rtx 3060", 295},
    {"rtx 3070", 420},
    {"rtx 3080", 520},
    {"rtx 4060", 330},
    {"rtx 4070", 500},
    {"rtx 4080", 780},
    {"rtx 4090", 1000},
    {"rtx 5090", 1170},
    {"softpipe", 4},
    {"gtx 970", 150},
    {"rx 6600", 320},
    {"rx 6800", 520},
    {"rx 7600", 350},
    {"gt 710", 20},
    {"rx 570", 135},
    {"rx 580", 155},
    {"vega 8", 70},
    {"680m", 200},
    {"780m", 245},
    {"vii", 300},
};

// By vendor, then device.
constexpr GpuBenchmarkDatabase::PciEntry PCI_IDS[] = {
    {0x1002, 0x73A5, 625}, {0x1002, 0x73AF, 585}, {0x10DE, 0x13C0, 220},
    {0x10DE, 0x1B06, 335}, {0x8086, 0x5690, 385}, {0x8086, 0xE20C, 310},
};

}  // namespace

std::span<const GpuBenchmarkDatabase::NameEntry> GpuBenchmarkDatabase::Names() { return NAMES; }

// For example, "RTX-3060 (Ti)" becomes "rtx 3060 ti", the form in which the fragments in NAMES are
// written.
std::string GpuBenchmarkDatabase::Normalize(std::string_view text) {
    std::string normalized;
    // Starts as false so that leading signs add no blank, and is cleared after each blank so that
    // a run of signs adds only one.
    bool previousWasWordCharacter = false;
    size_t position = 0;
    while (position < text.size()) {
        // Next moves position past the character it reads, which is what brings the loop to its
        // end.
        const char32_t codePoint = Unicode::ToLower(Unicode::Next(text, position));
        if (Unicode::IsLetterOrDigit(codePoint)) {
            Unicode::Append(normalized, codePoint);
            previousWasWordCharacter = true;
        } else if (previousWasWordCharacter) {
            normalized += ' ';
            previousWasWordCharacter = false;
        }
    }
    // The loop leaves one blank at most at the end, so removing one is enough.
    if (!normalized.empty() && normalized.back() == ' ') normalized.pop_back();
    return normalized;
}

int GpuBenchmarkDatabase::GetBenchmarkPoints(std::string_view gpuName, int vendorId, int deviceId) {
    const std::string name = Normalize(gpuName);
    for (const NameEntry& entry : NAMES) {
        // A name with "rtx 3060 ti" also contains "rtx 3060"; the longer fragment stands earlier
        // and gives 360 points instead of 295. A new fragment must therefore go before any shorter
        // one it contains.
        if (name.find(entry.Match) != std::string::npos) return entry.Points;
    }
    // An id of 0 counts as unknown, so a caller with only a name passes zeros to skip the id
    // table.
    if (vendorId == 0 || deviceId == 0) return -1;
    for (const PciEntry& entry : PCI_IDS) {
        if (entry.Vendor == vendorId && entry.Device == deviceId) return entry.Points;
    }
    return -1;
}

int GpuBenchmarkDatabase::GetBenchmarkPoints() {
    const GraphicsFacts graphics = DeviceInfo::Graphics();
    return GetBenchmarkPoints(graphics.name, graphics.vendorId, graphics.deviceId);
}

}  // namespace hollowmere
