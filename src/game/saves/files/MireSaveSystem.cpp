/*
 * Finds the serializer registered for a record type, and answers for operations that a serializer
 * does not override. The typed calls of MireSaveSystem pass through SerializerOf first, so an
 * unknown type throws before any storage work starts. A missing operation is milder: it logs an
 * error and returns false, null or an empty listing.
 */
#include "game/saves/files/MireSaveSystem.h"

namespace MirelightTechnology {

bool BaseSerializer::SerializeAndSave(const Ref<ISerializableData>&, const std::string&, const std::string&) {
    ReportMissing("SerializeAndSave");
    return false;
}

Ref<ISerializableData> BaseSerializer::LoadAndDeserialize(const TypeInfo&, const std::string&, const std::string&) {
    ReportMissing("LoadAndDeserialize");
    return {};
}

IDataSerializer::Listing BaseSerializer::LoadAndDeserializeAll(const TypeInfo&, const std::string&) {
    ReportMissing("LoadAndDeserializeAll");
    return {};
}

bool BaseSerializer::Remove(const std::string&, const std::string&) {
    ReportMissing("Remove");
    return false;
}

void BaseSerializer::ReportMissing(std::string_view operation) const {
    Log::Error("{0}: method {1} not implemented.", TypeOf(*this).Name(), operation);
}

IDataSerializer& MireSaveSystem::SerializerOf(const TypeInfo& type) const {
    const Ref<IDataSerializer> serializer = dataSaverDictionary.GetOrDefault(&type);
    if (!serializer)
        throw InvalidOperationException(Format("{0} for type {1} not defined.", "IDataSerializer", type.Name()));
    // The dictionary holds its own reference, so the serializer outlives the local one that ends
    // here.
    return *serializer;
}

}  // namespace MirelightTechnology
