/*
 * Answers what a repair does with a broken model: which model replaces it, whether it is deleted,
 * and where its asset and colour table lie. The lookups compare ids exactly and run through the
 * mappings. They only read the config and report a miss by returning false.
 */
#include "game/world/objects/ConstructorPartReplacementConfig.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/definitions/MireConsts.h"

namespace hollowmere {

REFLECT(ConstructorPartReplacementConfig::ReplacementMapping) {
    FIELD(brokenPrefabRefs);
    FIELD(repairedPrefabRef);
    FIELD(brokenModelIds);
    FIELD(brokenAssetPaths);
    FIELD(repairedModelId);
    FIELD(repairedAssetPath);
}

REFLECT(ConstructorPartReplacementConfig, Asset) {
    FIELD(presetId);
    FIELD(mappings);
    FIELD(deletionPrefabRefs);
    FIELD(deletionModelIds);
    FIELD(brokenLutsDirectoryPath);
    FIELD(repairedLutsDirectoryPath);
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
    // Both outputs are overwritten whatever the result. Success rests on the id alone, so a
    // mapping with an empty repaired id gives false even if it has a path.
    repairedModelId = mapping.repairedModelId;
    repairedAssetPath = mapping.repairedAssetPath;
    return !repairedModelId.empty();
}

bool ConstructorPartReplacementConfig::ReplacementMapping::ContainsBrokenModel(const std::string& modelId) const {
    // An empty id is refused even if the list holds a blank entry.
    return !modelId.empty() && brokenModelIds.Contains(modelId);
}

bool ConstructorPartReplacementConfig::ReplacementMapping::TryGetBrokenAssetPath(const std::string& brokenModelId,
                                                                                 std::string& path) const {
    const int index = brokenModelIds.IndexOf(brokenModelId);
    // The index check covers an unknown id as well as a path list shorter than the id list.
    path = brokenAssetPaths.HasIndex(index) ? brokenAssetPaths[index] : std::string();
    return !path.empty();
}

bool ConstructorPartReplacementConfig::TryGetBrokenAssetPath(const std::string& brokenModelId,
                                                             std::string& brokenAssetPath) const {
    for (const ReplacementMapping& mapping : mappings.Items()) {
        // A mapping that lists the id without a path does not end the search; a later one may
        // still supply it.
        if (mapping.TryGetBrokenAssetPath(brokenModelId, brokenAssetPath)) return true;
    }
    brokenAssetPath.clear();
    return false;
}

bool ConstructorPartReplacementConfig::TryGetLutAssetPath(bool useRepairedLut, const std::string& lutName,
                                                          std::string& lutAssetPath) const {
    // Cleared first, so every early return leaves an empty path.
    lutAssetPath.clear();
    if (lutName.empty() || lutName == MireConsts::NO_LUT) return false;
    std::string folder = useRepairedLut ? repairedLutsDirectoryPath : brokenLutsDirectoryPath;
    if (folder.empty()) return false;
    // Only the folder is normalized: "Luts\Old\" with "moss" gives "Luts/Old/moss.png", and
    // "moss.PNG" keeps its own ending because the test ignores case.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    while (!folder.empty() && folder.back() == '/') folder.pop_back();
    const bool hasExtension = Strings::EndsWithIgnoreCase(lutName, ".png");
    lutAssetPath = folder + "/" + lutName + (hasExtension ? "" : ".png");
    return true;
}

bool ConstructorPartReplacementConfig::ShouldDeleteModel(const std::string& modelId) const {
    return !modelId.empty() && deletionModelIds.Contains(modelId);
}

}  // namespace hollowmere
