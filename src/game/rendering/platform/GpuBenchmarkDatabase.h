#pragma once

#include <span>

#include "game/Prelude.h"

namespace hollowmere {

// Benchmark points of graphics cards, by a fragment of the device name or by PCI ids.
namespace GpuBenchmarkDatabase {

struct NameEntry {
    std::string_view Match;  // lower case, words separated by single blanks
    int Points = 0;
};

struct PciEntry {
    int Vendor = 0;
    int Device = 0;
    int Points = 0;
};

// Lower case; every run of other characters than letters and digits becomes one blank, none at the ends.
std::string Normalize(std::string_view text);
// -1 when the card is unknown.
int GetBenchmarkPoints(std::string_view gpuName, int vendorId, int deviceId);
int GetBenchmarkPoints();

std::span<const NameEntry> Names();

}  // namespace GpuBenchmarkDatabase

}  // namespace hollowmere
