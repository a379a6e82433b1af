#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"

namespace hollowmere {

// Authoring: the colours chosen for each model group of a constructor preset.
class ConstructorPresetLutSetting : public Object {
public:
    bool isActive = false;
    std::string groupId;
    std::string lutId;

private:
    REFLECTED(ConstructorPresetLutSetting);
};

class ConstructorPresetSettings : public Asset {
public:
    std::string presetId;
    List<Ref<ConstructorPresetLutSetting>> lutSettings;

private:
    REFLECTED(ConstructorPresetSettings);
};

// Authoring: the model names of one subgroup of a preset, and the groups they belong to.
class ModelsBySubgroup : public Object {
public:
    std::string subgroupName;
    List<std::string> modelsNames;
    List<std::string> availableGroups;

    void Construct(std::string subgroup, List<std::string> models);
    // The group of a model is the second piece of its name; each group found here leaves the shared list.
    void InitAvailableGroups(List<std::string>& allAvailableGroups);

private:
    REFLECTED(ModelsBySubgroup);
};

}  // namespace hollowmere
