#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace engine {
class Template;
}

namespace hollowmere {

// What becomes of each broken model of a preset when its structure is repaired.
class ConstructorPartReplacementConfig : public Asset {
public:
    struct ReplacementMapping {
        List<Ref<Template>> brokenPrefabRefs;  // for the authoring tools
        Ref<Template> repairedPrefabRef;
        List<std::string> brokenModelIds;
        List<std::string> brokenAssetPaths;  // parallel to brokenModelIds
        std::string repairedModelId;
        std::string repairedAssetPath;

        bool ContainsBrokenModel(const std::string& modelId) const;
        // The path at the index of the first equal id; false when it is missing or empty.
        bool TryGetBrokenAssetPath(const std::string& brokenModelId, std::string& path) const;
        List<std::string> GetBrokenModelIds() const { return brokenModelIds.Snapshot(); }
    };

    std::string presetId;
    List<ReplacementMapping> mappings;
    List<Ref<Template>> deletionPrefabRefs;  // for the authoring tools
    List<std::string> deletionModelIds;
    std::string brokenLutsDirectoryPath;
    std::string repairedLutsDirectoryPath;

    bool TryGetRepairedModel(const std::string& brokenModelId, std::string& repairedModelId) const;
    bool TryGetRepairedModelWithPath(const std::string& brokenModelId, std::string& repairedModelId,
                                     std::string& repairedAssetPath) const;
    bool TryGetBrokenAssetPath(const std::string& brokenModelId, std::string& brokenAssetPath) const;
    bool ShouldDeleteModel(const std::string& modelId) const;
    // The address of the colour table of a part in that state; false when it has none.
    bool TryGetLutAssetPath(bool useRepairedLut, const std::string& lutName, std::string& lutAssetPath) const;
};

}  // namespace hollowmere
