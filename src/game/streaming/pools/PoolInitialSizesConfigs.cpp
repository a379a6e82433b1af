/*
 * Keeps pool sizes as floats by path and hands them out as whole counts that are never negative.
 */
#include "game/streaming/pools/PoolInitialSizesConfigs.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(PoolInitialSizesConfig, Asset) {
    FIELD(initialSizeConfigs);
    FIELD(switchInitialSizeConfigs);
}

REFLECT(BakedChunkableObjectPoolInitialSizesConfig, PoolInitialSizesConfig) {}
REFLECT(ConstructorPartPoolInitialSizesConfig, PoolInitialSizesConfig) {}
REFLECT(WgoPartPoolInitialSizesConfig, PoolInitialSizesConfig) {}

// A stored 3.9 gives 3, while -2.5 is truncated to -2 and then raised to 0.
int PoolInitialSizesConfig::GetSizeForPath(std::string_view path) const {
    const float size = initialSizeConfigs.GetWithoutSystemsCheck(path);
    return std::max(0, Math::ToInt(std::trunc(size)));
}

void PoolInitialSizesConfig::SetSizeForPath(std::string_view path, int size) {
    initialSizeConfigs.Set(path, static_cast<float>(size));
}

void PoolInitialSizesConfig::LogSizeForPath(std::string_view path) const {
    Log::Message("Size for path:[{0}] is:[{1}]", path, GetSizeForPath(path));
}

// Empties only the sizes that GetSizeForPath reads; switchInitialSizeConfigs keeps its entries.
void PoolInitialSizesConfig::Clear() { initialSizeConfigs = {}; }

}  // namespace hollowmere
