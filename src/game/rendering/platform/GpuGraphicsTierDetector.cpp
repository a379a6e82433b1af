/*
 * Scores the machine's card and a reference card with the same database and derives the starting
 * tier from the two. The device facts are logged before any decision, so they are in the log
 * whatever the outcome. If either score is missing the tier is High; otherwise ResolveTier decides
 * from the two numbers alone.
 */
#include "game/rendering/platform/GpuGraphicsTierDetector.h"

#include "engine/platform/DeviceInfo.h"
#include "game/rendering/platform/GpuBenchmarkDatabase.h"

namespace hollowmere {
namespace {

constexpr const char* GRAPHICS_INTERFACE = "OpenGLCore";

void LogSystemInfo(const GraphicsFacts& graphics) {
    Log::Message(std::string(GpuGraphicsTierDetector::LOG_PREFIX) + " SystemInfo: name='" + graphics.name +
                 "', vendor='" + graphics.vendor + "', " +
                 Format("vendorId=0x{0:X4}, deviceId=0x{1:X4}, type={2}, ", graphics.vendorId, graphics.deviceId,
                        GRAPHICS_INTERFACE) +
                 Format("vram={0}MB, version='{1}'", graphics.memoryMegabytes, graphics.version));
}

void LogSelection(const GraphicsFacts& graphics, int points, int referencePoints, GraphicsTier tier) {
    using namespace GpuGraphicsTierDetector;
    // The casts keep the fraction of the ratio. The caller has already ruled out a reference below
    // 1, so the divisor is not zero.
    const float ratio = static_cast<float>(points) / static_cast<float>(referencePoints);
    // Rounded for the log only; ResolveTier compares with the unrounded products.
    const int mediumThreshold = Math::RoundToInt(referencePoints * MEDIUM_TIER_FRACTION);
    const int lowThreshold = Math::RoundToInt(referencePoints * LOW_TIER_FRACTION);
    Log::Message(Format("{0} GPU '{1}' found: {2} points. Reference '{3}': {4} points ", LOG_PREFIX, graphics.name,
                        points, HIGH_REFERENCE_GPU_NAME, referencePoints) +
                 Format("(ratio {0:0.00}). Thresholds: High>={1}, ", ratio, referencePoints) +
                 Format("Medium>={0}, Low>={1}. ", mediumThreshold, lowThreshold) + Format("Selected tier: {0}", tier));
}

}  // namespace

// With the 295 points of the reference card, Medium begins at 147.5 and Low at about 88.5: 170
// points give Medium, 125 Low and 80 Lowest. The tests run from the top down, so each needs only
// its lower limit.
GraphicsTier GpuGraphicsTierDetector::ResolveTier(int points, int referencePoints) {
    const float value = static_cast<float>(points);
    if (points >= referencePoints) return GraphicsTier::High;
    if (value >= referencePoints * MEDIUM_TIER_FRACTION) return GraphicsTier::Medium;
    if (value >= referencePoints * LOW_TIER_FRACTION) return GraphicsTier::Low;
    return GraphicsTier::Lowest;
}

GraphicsTier GpuGraphicsTierDetector::DetectDefaultGraphicsTier() {
    const GraphicsFacts graphics = DeviceInfo::Graphics();
    LogSystemInfo(graphics);

    // Zero ids restrict the reference to a match by name. The test for less than 1 catches both
    // the -1 of an unknown name and a 0.
    const int referencePoints = GpuBenchmarkDatabase::GetBenchmarkPoints(HIGH_REFERENCE_GPU_NAME, 0, 0);
    if (referencePoints < 1) {
        Log::Error("{0} Reference GPU '{1}' not found in the benchmark database. Falling back to {2}.", LOG_PREFIX,
                   HIGH_REFERENCE_GPU_NAME, GraphicsTier::High);
        return GraphicsTier::High;
    }

    const int points = GpuBenchmarkDatabase::GetBenchmarkPoints(graphics.name, graphics.vendorId, graphics.deviceId);
    // An unknown card gets the highest tier, not the cheapest, and is logged as a plain message,
    // while a missing reference is an error.
    if (points < 0) {
        Log::Message("{0} GPU '{1}' (0x{2:X4}:0x{3:X4}) not found in the benchmark database. Falling back to {4}.",
                     LOG_PREFIX, graphics.name, graphics.vendorId, graphics.deviceId, GraphicsTier::High);
        return GraphicsTier::High;
    }

    const GraphicsTier tier = ResolveTier(points, referencePoints);
    LogSelection(graphics, points, referencePoints, tier);
    return tier;
}

}  // namespace hollowmere
