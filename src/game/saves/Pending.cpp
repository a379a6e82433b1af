#include "game/conveyors/ConveyorPreset.h"
#include "game/saves/ConveyorPresetSerializer.h"
#include "game/saves/ConveyorSaveSystem.h"
#include "game/saves/SaveFixer.h"

namespace hollowmere {

// The fixes come with the systems whose records they mend; until then every save passes as it is.
bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return true;
}

Ref<ConveyorPresetSerializer> ConveyorSaveSystem::Serializer() {
    PENDING();
    return {};
}

const MireSaveSystem& ConveyorSaveSystem::GetMireSaveSystem() {
    PENDING();
    static const MireSaveSystem none{};
    return none;
}

bool ConveyorSaveSystem::SaveConveyorPreset(const Ref<ConveyorPreset>&, std::string, std::string, const Done&,
                                            const Done&, bool) {
    PENDING();
    return {};
}

void ConveyorSaveSystem::LoadConveyorPreset(std::string, std::string, const Loaded&) { PENDING(); }

List<Ref<ConveyorPreset>> ConveyorSaveSystem::ReadConveyorPresets(std::string) {
    PENDING();
    return {};
}

}  // namespace hollowmere

namespace MirelightTechnology {

bool ConveyorPresetSerializer::SerializeAndSave(const Ref<ISerializableData>&, const std::string&, const std::string&) {
    PENDING();
    return {};
}

Ref<ISerializableData> ConveyorPresetSerializer::LoadAndDeserialize(const TypeInfo&, const std::string&,
                                                                    const std::string&) {
    PENDING();
    return {};
}

IDataSerializer::Listing ConveyorPresetSerializer::LoadAndDeserializeAll(const TypeInfo&, const std::string&) {
    PENDING();
    return {};
}

bool ConveyorPresetSerializer::Remove(const std::string&, const std::string&) {
    PENDING();
    return {};
}

}  // namespace MirelightTechnology
