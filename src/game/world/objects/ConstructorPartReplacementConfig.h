#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// What becomes of each broken model of a preset when its structure is repaired.
class ConstructorPartReplacementConfig : public Asset {
public:
    struct ReplacementMapping {
        List<std::string> brokenModelIds;
        List<std::string> brokenAssetPaths;  // parallel to brokenModelIds
        std::string repairedModelId;
        std::string repairedAssetPath;
    };

    std::string presetId;
    List<ReplacementMapping> mappings;
    List<std::string> deletionModelIds;

    bool TryGetRepairedModel(const std::string& brokenModelId, std::string& repairedModelId) const;
    bool TryGetRepairedModelWithPath(const std::string& brokenModelId, std::string& repairedModelId,
                                     std::string& repairedAssetPath) const;
    bool TryGetBrokenAssetPath(const std::string& brokenModelId, std::string& brokenAssetPath) const;
    bool ShouldDeleteModel(const std::string& modelId) const;
    // The address of the colour table of a part in that state; false when it has none.
    bool TryGetLutAssetPath(bool isRepaired, const std::string& lutName, std::string& lutAssetPath) const;
};

}  // namespace hollowmere
