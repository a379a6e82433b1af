#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/saves/ISerializableData.h"

namespace hollowmere {

class ConveyorWgoData;
class WgoData;
class ZombieWgoData;

// A stored conveyor layout: every element with its workers, the zombies on the power sources and the workbench
// extensions. A new game can start from one.
class ConveyorPreset : public Object, public ISerializableData {
public:
    static constexpr const char* CONVEYOR_PRESETS_LOCAL_DIRECTORY = "/AddressableAssets/ConveyorPresets/";
    static constexpr const char* CONVEYOR_PRESETS_ADDRESSABLES_FOLDER = "Assets/AddressableAssets/ConveyorPresets/";
    static constexpr const char* CONVEYOR_PRESETS_ADDRESSABLES_LABEL = "ConveyorPresets";

    std::string presetName;
    List<Ref<ConveyorWgoData>> wgoData;  // in the conveyor system's order
    List<Ref<ZombieWgoData>> workers;
    List<Ref<ZombieWgoData>> carouselWorkers;  // on the power sources' docks
    List<Ref<WgoData>> extensions;

    void OnBeforeSerialize() override {}
    void OnAfterSerialize() override {}

    // Writes the current layout into the data folder; an authoring step of the developers.
    static bool SaveLayoutToPreset(std::string presetName);
    // Replaces the current layout by the named preset; a missing or bad preset changes nothing.
    static void LoadPreset(std::string presetName);
    static void ApplyPreset(const Ref<ConveyorPreset>& preset);

private:
    REFLECTED(ConveyorPreset);
};

}  // namespace hollowmere
