#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ConstructorPartReplacementConfig;
class Wso;

// Finds the replacement configs of the constructor presets, by preset and by name. They are loaded on first need
// in each run.
class ConstructorPartReplacementService {
public:
    static constexpr std::string_view ADDRESSABLES_LABEL = "ConstructorPartReplacements";

    static void Initialize();
    static void Reload();
    static void LoadAllConfigs();
    static void RegisterConfig(const Ref<ConstructorPartReplacementConfig>& config);

    // None for an empty or unknown id.
    static Ref<ConstructorPartReplacementConfig> GetReplacementConfigForPreset(std::string_view presetId);
    static Ref<ConstructorPartReplacementConfig> GetReplacementConfig(std::string_view configId);
    static bool TryGetRepairedModel(const std::string& brokenModelId, std::string& repairedModelId);
    // The text before the first dash; none without one or when the name starts with it.
    static std::string ExtractPresetId(std::string_view modelName);
    // Repairs every stage at once; gives the number of pieces repaired or removed.
    static int ApplyRepairToWso(const Ref<Wso>& wso);

private:
    // The configs are assets of one run; the next run loads its own.
    static void Forget();

    static inline OrderedMap<std::string, Ref<ConstructorPartReplacementConfig>> configsByPresetId;
    static inline OrderedMap<std::string, Ref<ConstructorPartReplacementConfig>> configsById;
    static inline bool isInitialized = false;
};

}  // namespace hollowmere
