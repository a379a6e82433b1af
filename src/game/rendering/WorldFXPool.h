#pragma once

#include "engine/tasks/Task.h"
#include "game/foundation/GameRes.h"
#include "game/foundation/MireSingleton.h"
#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

class WorldFX;

// How many idle copies of each effect the game start makes: type = effect id, value = count.
class WorldFXPoolInitialSizeConfig : public MireSingletonSO<WorldFXPoolInitialSizeConfig> {
public:
    GameRes initialSizeConfigs;
    GameRes switchInitialSizeConfigs;  // carried for the handheld console; nothing reads it

    const GameRes& ActiveInitialSizeConfigs() const { return initialSizeConfigs; }
    // Truncated towards zero; 0 for a missing or negative entry.
    int GetSizeForName(std::string_view fxName) const;
    void SetSizeForName(std::string_view fxName, int size);
    void LogSizeForName(std::string_view fxName) const;
    void Clear();

private:
    REFLECTED(WorldFXPoolInitialSizeConfig);
};

// One pool of copies per effect id. Templates are loaded by address on first use and kept for the run.
class WorldFXPool : public MireSingleton<WorldFXPool> {
public:
    static constexpr int YIELD_EVERY = 10;
    static constexpr std::string_view TEMPLATE_FOLDER = "templates/effects/";

    // An inactive copy, or none when the effect has no template.
    static Ref<WorldFX> Get(const std::string& fxName);
    static void Release(const std::string& fxName, const Ref<WorldFX>& effect);
    // The effect's template, loaded on first use and kept. False for an empty id or a failed load.
    static bool TryLoadTemplate(std::string_view fxName, Ref<WorldFX>& effectTemplate);

    // Forgets the loaded templates, for content that was loaded anew.
    static void ClearTemplateCache();

    // Makes the configured idle copies at game start.
    Task<> InitAsync();
    float LocalProgress() const { return localProgress; }
    void Report(float value);
    // Records how many idle copies each pool holds now as its starting size.
    void BakeSizesToInitialConfig();
    int IdleCount(const std::string& fxName) const;

private:
    REFLECTED(WorldFXPool);

    Ref<Pool> GetOrCreatePool(const std::string& fxName);

    std::unordered_map<std::string, Ref<Pool>> poolsDict;
    float localProgress = 0;
};

}  // namespace hollowmere
