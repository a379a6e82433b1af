#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/MireSingleton.h"

namespace hollowmere {

class WorldFX;

// The instances of world effects.
class WorldFXPool : public MireSingleton<WorldFXPool> {
public:
    Task<> InitAsync();
    // The effect's template, loaded by address on first use and kept. False for an empty id or a failed load.
    static bool TryLoadPrefab(std::string_view effectId, Ref<WorldFX>& prefab);
    float LocalProgress() const;
};

}  // namespace hollowmere
