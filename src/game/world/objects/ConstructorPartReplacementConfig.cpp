#include "game/world/objects/ConstructorPartReplacementConfig.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPartReplacementConfig::ReplacementMapping) {
    FIELD(brokenModelIds);
    FIELD(brokenAssetPaths);
    FIELD(repairedModelId);
    FIELD(repairedAssetPath);
}

REFLECT(ConstructorPartReplacementConfig, Asset) {
    FIELD(presetId);
    FIELD(mappings);
    FIELD(deletionModelIds);
}

bool ConstructorPartReplacementConfig::TryGetRepairedModel(const std::string& brokenModelId,
                                                           std::string& repairedModelId) const {
    std::string path;
    return TryGetRepairedModelWithPath(brokenModelId, repairedModelId, path);
}

bool ConstructorPartReplacementConfig::TryGetRepairedModelWithPath(const std::string& brokenModelId,
                                                                   std::string& repairedModelId,
                                                                   std::string& repairedAssetPath) const {
    const ReplacementMapping mapping =
        mappings.Find([&](const auto& candidate) { return candidate.brokenModelIds.Contains(brokenModelId); });
    repairedModelId = mapping.repairedModelId;
    repairedAssetPath = mapping.repairedAssetPath;
    return !repairedModelId.empty();
}

bool ConstructorPartReplacementConfig::TryGetBrokenAssetPath(const std::string& brokenModelId,
                                                             std::string& brokenAssetPath) const {
    brokenAssetPath.clear();
    for (const ReplacementMapping& mapping : mappings.Items()) {
        const int index = mapping.brokenModelIds.IndexOf(brokenModelId);
        if (mapping.brokenAssetPaths.HasIndex(index)) brokenAssetPath = mapping.brokenAssetPaths[index];
        if (!brokenAssetPath.empty()) return true;
    }
    return false;
}

bool ConstructorPartReplacementConfig::ShouldDeleteModel(const std::string& modelId) const {
    return !modelId.empty() && deletionModelIds.Contains(modelId);
}

}  // namespace hollowmere
