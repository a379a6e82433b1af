/*
 * Describes the colour settings of a preset and sorts model names into groups, where the group is
 * the part of the name after the first dash.
 */
#include "game/world/objects/ConstructorPresetSettings.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConstructorPresetLutSetting, Object) {
    FIELD(isActive);
    FIELD(groupId);
    FIELD(lutId);
}

REFLECT(ConstructorPresetSettings, Asset) {
    FIELD(presetId);
    FIELD(lutSettings);
}

REFLECT(ModelsBySubgroup, Object) {
    FIELD(subgroupName);
    FIELD(modelsNames);
    FIELD(availableGroups);
}

void ModelsBySubgroup::Construct(std::string subgroup, List<std::string> models) {
    subgroupName = std::move(subgroup);
    modelsNames = std::move(models);
}

void ModelsBySubgroup::InitAvailableGroups(List<std::string>& allAvailableGroups) {
    for (const std::string& model : modelsNames) {
        const size_t first = model.find('-');
        if (first == std::string::npos) continue;  // a name without a group has none to give
        const size_t second = model.find('-', first + 1);
        // "stone-wall-03" gives "wall", and so does "stone-wall", where the group runs to the end.
        const std::string group = model.substr(first + 1, second == std::string::npos ? second : second - first - 1);
        if (!availableGroups.Contains(group)) availableGroups.Add(group);
        // The caller's list shrinks to the groups that no model has used so far.
        allAvailableGroups.Remove(group);
    }
}

}  // namespace hollowmere
