#pragma once

#include "game/saves/files/FileSerializers.h"

namespace MirelightTechnology {

// Conveyor presets in the engine's object-graph format. They are read from the content store, where the directory is
// an address prefix, and written to plain files by the developers.
class ConveyorPresetSerializer : public GraphBinaryFileSerializer {
public:
    explicit ConveyorPresetSerializer(std::string fileExtension)
        : GraphBinaryFileSerializer(std::move(fileExtension)) {}

    // Keeps the old file, and answers false, when the preset cannot be written whole.
    bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                          const std::string& filename) override;
    Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                              const std::string& filename) override;
    // Every preset of the content label, with its asset's name; the directory is not used.
    Listing LoadAndDeserializeAll(const TypeInfo& type, const std::string& directory) override;
    bool Remove(const std::string& directory, const std::string& fileName) override;
};

}  // namespace MirelightTechnology
