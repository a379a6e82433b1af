/*
 * Loads the replacement configs into two static maps, one by preset and one by asset name, and
 * serves lookups from them. The getters and the model lookup call Initialize themselves, so
 * callers need no setup. When the application stops the maps are emptied, and the next lookup
 * loads them again. Repairing a whole structure picks one config and hands it to the structure's
 * repairable data.
 */
#include "game/world/objects/ConstructorPartReplacementService.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "game/definitions/WSODef.h"
#include "game/world/data/WsoData.h"
#include "game/world/data/WsoRepairablePartData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/ConstructorPartReplacementConfig.h"
#include "game/world/objects/Wso.h"

namespace hollowmere {

void ConstructorPartReplacementService::Initialize() {
    if (isInitialized) return;
    // Emptied before loading, so that a Reload does not meet its own earlier configs as
    // duplicates. A config registered by hand before the first Initialize is lost here too.
    configsByPresetId = {};
    configsById = {};
    LoadAllConfigs();
    isInitialized = true;
    // Removing before adding leaves a single subscription however often Reload runs.
    Application::OnStopped.Remove(Unowned, &Forget);
    Application::OnStopped.Add(Unowned, &Forget);
}

void ConstructorPartReplacementService::Forget() {
    Application::OnStopped.Remove(Unowned, &Forget);
    configsByPresetId = {};
    configsById = {};
    isInitialized = false;
}

void ConstructorPartReplacementService::Reload() {
    isInitialized = false;
    Initialize();
}

void ConstructorPartReplacementService::LoadAllConfigs() {
    for (const Ref<ConstructorPartReplacementConfig>& config :
         Assets::LoadAll<ConstructorPartReplacementConfig>(ADDRESSABLES_LABEL))
        RegisterConfig(config);
}

void ConstructorPartReplacementService::RegisterConfig(const Ref<ConstructorPartReplacementConfig>& config) {
    if (!config) return;
    if (!config->presetId.empty()) {
        // For a shared preset id the first config loaded stays. The map by name below has no such
        // check.
        if (configsByPresetId.Contains(config->presetId)) {
            Log::Warning("[ConstructorPartReplacementService] Duplicate preset ID '" + config->presetId +
                         "' found. Using first config.");
        } else {
            configsByPresetId.Set(config->presetId, config);
        }
    }
    // A config without a preset id can still be found by its name.
    if (!config->Name().empty()) configsById.Set(config->Name(), config);
}

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfigForPreset(
    std::string_view presetId) {
    Initialize();
    return presetId.empty() ? nullptr : configsByPresetId.GetOrDefault(presetId);
}

Ref<ConstructorPartReplacementConfig> ConstructorPartReplacementService::GetReplacementConfig(
    std::string_view configId) {
    Initialize();
    return configId.empty() ? nullptr : configsById.GetOrDefault(configId);
}

std::string ConstructorPartReplacementService::ExtractPresetId(std::string_view modelName) {
    // "stone-wall-03" gives "stone"; "wall" and "-wall" give nothing.
    const size_t dash = modelName.find('-');
    if (dash == std::string_view::npos || dash == 0) return {};
    return std::string(modelName.substr(0, dash));
}

bool ConstructorPartReplacementService::TryGetRepairedModel(const std::string& brokenModelId,
                                                            std::string& repairedModelId) {
    Initialize();
    repairedModelId.clear();
    if (brokenModelId.empty()) return false;
    const std::string presetId = ExtractPresetId(brokenModelId);
    if (presetId.empty()) return false;
    // The preset's own config decides alone when there is one.
    if (const Ref<ConstructorPartReplacementConfig> own = configsByPresetId.GetOrDefault(presetId))
        return own->TryGetRepairedModel(brokenModelId, repairedModelId);
    // Reached only when the preset has no config of its own; the first config that knows the model
    // decides.
    for (const Ref<ConstructorPartReplacementConfig>& config : configsByPresetId.Values()) {
        if (config->TryGetRepairedModel(brokenModelId, repairedModelId)) return true;
    }
    repairedModelId.clear();
    return false;
}

int ConstructorPartReplacementService::ApplyRepairToWso(const Ref<Wso>& wso) {
    const Ref<WsoData> record = wso ? wso->Data() : nullptr;
    const Ref<WsoRepairablePartData> repairable = record ? record->GetComponentData<WsoRepairablePartData>() : nullptr;
    if (!repairable) return 0;

    const Ref<WSODef> definition = record->Definition();
    // The definition's config takes precedence. Otherwise the first part stands for the whole
    // structure: its path up to the first dash is the preset id, and later parts are not
    // consulted.
    Ref<ConstructorPartReplacementConfig> config = definition ? definition->ReplacementConfig() : nullptr;
    if (!config) {
        const List<Ref<ConstructorPart>>& parts = wso->RuntimeConstructorParts();
        if (!parts.IsEmpty()) config = GetReplacementConfigForPreset(ExtractPresetId(parts[0]->ChildPath()));
    }
    if (!config) {
        Log::Warning("[ConstructorPartReplacementService] No replacement config found for Wso: " +
                     wso->GetSceneObject()->Name());
        return 0;
    }
    return repairable->RepairAllStages(config);
}

}  // namespace hollowmere
