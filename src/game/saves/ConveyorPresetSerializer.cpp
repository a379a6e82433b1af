/*
 * Writes conveyor presets as one file each and reads them back as text assets from the content
 * store. Saving builds all the bytes first and then writes them through a staging file; loading
 * finds assets by address or by label and passes their bytes to Deserialize. Errors while writing
 * or parsing are logged and come back as false, null or a shorter list.
 */
#include "game/saves/ConveyorPresetSerializer.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "game/foundation/platform/MireAPI.h"

namespace MirelightTechnology {

namespace {

constexpr const char* PRESETS_LABEL = "ConveyorPresets";

Bytes BytesOf(const Ref<TextAsset>& asset) { return Bytes(asset->text.begin(), asset->text.end()); }

std::string WithoutExtension(std::string name, std::string_view extension) {
    // Searches from the start after each cut, since a cut can join up a new match: "a.by.bytestes"
    // becomes "a.bytes" and then "a".
    for (size_t at = name.find(extension); at != std::string::npos; at = name.find(extension))
        name.erase(at, extension.size());
    return name;
}

}  // namespace

// The new file replaces the old one in a single step, and only once it is whole: a failed serialization leaves the
// preset that was there.
bool ConveyorPresetSerializer::SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                                                const std::string& filename) {
    const Bytes bytes = BytesToWrite(data, filename);
    if (bytes.empty()) return false;
    // The parts are simply joined, so the directory must bring its own separator: "presets/" and
    // "belt" give "presets/belt.bytes" for the extension ".bytes".
    const std::string path = directory + filename + fileExtension;
    try {
        Folder::Create(directory);
        File::WriteStaged(path, STAGED_ENDING, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error saving file: {0}", error.what());
        return false;
    }
}

Ref<ISerializableData> ConveyorPresetSerializer::LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                                                    const std::string& filename) {
    const std::string address = directory + filename + fileExtension;
    // Existence is asked first, so an absent address is reported below without a load attempt.
    const Ref<TextAsset> asset = Assets::Exists<TextAsset>(address) ? Assets::Load<TextAsset>(address) : nullptr;
    if (!asset) {
        Log::Error("Save file not found: [{0}]", address);
        return {};
    }
    try {
        return Deserialize(type, BytesOf(asset));
    } catch (const std::exception& error) {
        Log::Error("Error while reading save file {0}. Ex: {1}", address, error.what());
        return {};
    }
}

IDataSerializer::Listing ConveyorPresetSerializer::LoadAndDeserializeAll(const TypeInfo& type, const std::string&) {
    Listing presets;
    const List<AssetLocation> locations = Assets::Locations<TextAsset>(PRESETS_LABEL);
    if (locations.IsEmpty()) {
        Log::Warning("No conveyor presets found by label [ConveyorPresets]");
        return presets;
    }
    for (const AssetLocation& location : locations) {
        const std::string name = WithoutExtension(Path::FileName(location.id), fileExtension);
        // Sits inside the loop, so that one unreadable preset is logged and skipped while the
        // others still load.
        try {
            const Ref<TextAsset> asset = Assets::Load<TextAsset>(location.id);
            if (!asset) throw AssetNotFoundException(location.id);
            // A preset that deserializes to null is left out of the list with no log line here.
            if (const Ref<ISerializableData> preset = Deserialize(type, BytesOf(asset))) presets.Add({preset, name});
        } catch (const std::exception& error) {
            Log::Error("Error while reading save slot, file: {0}. Exception: {1}", name, error.what());
        }
    }
    return presets;
}

bool ConveyorPresetSerializer::Remove(const std::string& directory, const std::string& fileName) {
    // Goes through the platform's file service, not through the content store that the loads read.
    return MireAPI::GetMireFile()->Delete(directory + fileName + fileExtension);
}

}  // namespace MirelightTechnology
