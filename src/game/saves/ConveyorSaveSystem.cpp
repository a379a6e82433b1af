/*
 * Offers saving and loading of conveyor presets as static calls over one shared registry, which
 * ties the ConveyorPreset type to its file serializer. Exceptions from the registry end here: they
 * are logged and turned into a false result, a callback that is not run or an empty list.
 */
#include "game/saves/ConveyorSaveSystem.h"

#include "game/conveyors/presets/ConveyorPreset.h"
#include "game/saves/ConveyorPresetSerializer.h"

namespace hollowmere {

Ref<ConveyorPresetSerializer> ConveyorSaveSystem::Serializer() {
    // Made on the first call and shared from then on; the registry below is given this same one.
    static const Ref<ConveyorPresetSerializer> serializer = New<ConveyorPresetSerializer>(DATA_FILE_EXTENSION);
    return serializer;
}

const MireSaveSystem& ConveyorSaveSystem::GetMireSaveSystem() {
    static const MireSaveSystem registry{{&TypeOf<ConveyorPreset>(), Serializer()}};
    return registry;
}

bool ConveyorSaveSystem::SaveConveyorPreset(const Ref<ConveyorPreset>& conveyorPreset, std::string directory,
                                            std::string presetName, const Done&, const Done& callbackUnsuccessful,
                                            bool) {
    bool saved = false;
    try {
        saved = GetMireSaveSystem().Save(conveyorPreset, directory, presetName);
    } catch (const std::exception& error) {
        Log::Error("Error during save:[{0}]", error.what());
    }
    if (!saved && callbackUnsuccessful) callbackUnsuccessful();
    return saved;
}

void ConveyorSaveSystem::LoadConveyorPreset(std::string directory, std::string presetName, const Loaded& callback) {
    Ref<ConveyorPreset> preset;
    try {
        preset = GetMireSaveSystem().Load<ConveyorPreset>(directory, presetName);
    } catch (const std::exception& error) {
        Log::Error("Error during load save:[{0}]", error.what());
        // After an exception the callback is not run. A load that ends normally passes on its
        // result, null included, so the callback has to check it.
        return;
    }
    if (callback) callback(preset);
}

List<Ref<ConveyorPreset>> ConveyorSaveSystem::ReadConveyorPresets(std::string folder) {
    List<Ref<ConveyorPreset>> presets;
    try {
        for (const auto& [record, fileName] : GetMireSaveSystem().LoadAll<ConveyorPreset>(folder)) {
            const Ref<ConveyorPreset> preset = As<ConveyorPreset>(record);
            if (!preset) continue;
            // The file's name wins over the name stored inside, so a renamed file shows under its
            // new name.
            preset->presetName = fileName;
            presets.Add(preset);
        }
    } catch (const std::exception& error) {
        Log::Error("Error during load save slots:[{0}]", error.what());
        // An exception also drops the presets gathered so far.
        return {};
    }
    return presets;
}

}  // namespace hollowmere
