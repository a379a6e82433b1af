#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {
class ConveyorPresetSerializer;
class MireSaveSystem;
}  // namespace MirelightTechnology

namespace hollowmere {

class ConveyorPreset;

// Writes and reads conveyor presets.
class ConveyorSaveSystem {
public:
    static constexpr const char* DATA_FILE_EXTENSION = ".bytes";

    using Done = Callback<void()>;
    using Loaded = Callback<void(Ref<ConveyorPreset>)>;

    static Ref<ConveyorPresetSerializer> Serializer();
    static const MireSaveSystem& GetMireSaveSystem();

    // The failure callback runs when the preset could not be written, whether by an error or a refusal.
    static bool SaveConveyorPreset(const Ref<ConveyorPreset>& conveyorPreset, std::string directory,
                                   std::string presetName, const Done& callbackSuccessful = {},
                                   const Done& callbackUnsuccessful = {}, bool autoOnSaveStart = false);
    static void LoadConveyorPreset(std::string directory, std::string presetName, const Loaded& callback);
    static List<Ref<ConveyorPreset>> ReadConveyorPresets(std::string folder);
};

}  // namespace hollowmere
