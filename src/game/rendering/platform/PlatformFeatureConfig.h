#pragma once

#include "game/rendering/platform/PlatformFeatureEntry.h"

namespace hollowmere {

// The fixed feature table: one row per platform.
namespace PlatformFeatureConfig {

// In platform order. The rows are shared: treat them as read-only.
const List<Ref<PlatformFeatureEntry>>& Entries();
// The table's own row; a platform without one gets the desktop row, with a warning.
Ref<PlatformFeatureEntry> Get(GamePlatform platform);
// For the content build.
OrderedMap<std::string, PlatformTextureCompression> GetTextureCompressionSettings();
OrderedMap<std::string, int> GetAudioCompressionSettings();

}  // namespace PlatformFeatureConfig

// The cheaper variants of the desktop row.
namespace GraphicsTierConfig {

// The base row itself for High and for consoles, else a changed copy.
Ref<PlatformFeatureEntry> ApplyTier(const Ref<PlatformFeatureEntry>& baseEntry, GraphicsTier tier);

}  // namespace GraphicsTierConfig

}  // namespace hollowmere
