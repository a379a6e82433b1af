#pragma once

#include "game/foundation/GameRes.h"
#include "game/foundation/MireSingletonSO.h"

namespace hollowmere {

// How many copies a pool makes of each path when it is prewarmed, and keeps when it is trimmed gently.
class PoolInitialSizesConfig : public Asset {
public:
    GameRes initialSizeConfigs;        // name = pool path, value = size
    GameRes switchInitialSizeConfigs;  // carried for the handheld console; nothing reads it

    const GameRes& ActiveInitialSizeConfigs() const { return initialSizeConfigs; }
    // Truncated towards zero; 0 for a missing or negative entry.
    int GetSizeForPath(std::string_view path) const;
    void SetSizeForPath(std::string_view path, int size);
    void LogSizeForPath(std::string_view path) const;
    void Clear();

private:
    REFLECTED(PoolInitialSizesConfig);
};

class BakedChunkableObjectPoolInitialSizesConfig
    : public MireSingletonSO<BakedChunkableObjectPoolInitialSizesConfig, PoolInitialSizesConfig> {
    REFLECTED(BakedChunkableObjectPoolInitialSizesConfig);
};

class ConstructorPartPoolInitialSizesConfig
    : public MireSingletonSO<ConstructorPartPoolInitialSizesConfig, PoolInitialSizesConfig> {
    REFLECTED(ConstructorPartPoolInitialSizesConfig);
};

class WgoPartPoolInitialSizesConfig : public MireSingletonSO<WgoPartPoolInitialSizesConfig, PoolInitialSizesConfig> {
    REFLECTED(WgoPartPoolInitialSizesConfig);
};

}  // namespace hollowmere
