#pragma once

#include "engine/reflect/TypeInfo.h"
#include "game/Prelude.h"
#include "game/saves/ISerializableData.h"

namespace MirelightTechnology {

// One way of storing records. A directory ends with its slash; a file name has no extension.
class IDataSerializer {
public:
    // Each record with the name of its file, extension included.
    using Listing = List<std::pair<Ref<ISerializableData>, std::string>>;

    virtual ~IDataSerializer() = default;

    virtual bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                                  const std::string& filename) = 0;
    virtual Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                                      const std::string& filename) = 0;
    virtual Listing LoadAndDeserializeAll(const TypeInfo& type, const std::string& directory) = 0;
    virtual bool Remove(const std::string& directory, const std::string& fileName) = 0;
};

// Logs an error for each operation that a subclass does not offer.
class BaseSerializer : public Object, public IDataSerializer {
public:
    bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                          const std::string& filename) override;
    Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                              const std::string& filename) override;
    Listing LoadAndDeserializeAll(const TypeInfo& type, const std::string& directory) override;
    bool Remove(const std::string& directory, const std::string& fileName) override;

private:
    void ReportMissing(std::string_view operation) const;
};

// Knows which serializer stores which type. A type without one, or with two, throws.
class MireSaveSystem {
public:
    MireSaveSystem(std::initializer_list<std::pair<const TypeInfo*, Ref<IDataSerializer>>> serializers)
        : dataSaverDictionary(serializers) {}

    template <class T>
    bool Save(const Ref<T>& data, const std::string& directory, const std::string& saveFilename) const {
        return SerializerOf(TypeOf<T>()).SerializeAndSave(data, directory, saveFilename);
    }

    template <class T>
    Ref<T> Load(const std::string& directory, const std::string& saveFilename) const {
        return As<T>(SerializerOf(TypeOf<T>()).LoadAndDeserialize(TypeOf<T>(), directory, saveFilename));
    }

    template <class T>
    IDataSerializer::Listing LoadAll(const std::string& directory) const {
        return SerializerOf(TypeOf<T>()).LoadAndDeserializeAll(TypeOf<T>(), directory);
    }

    template <class T>
    bool Remove(const std::string& directory, const std::string& fileName) const {
        return SerializerOf(TypeOf<T>()).Remove(directory, fileName);
    }

private:
    IDataSerializer& SerializerOf(const TypeInfo& type) const;

    OrderedMap<const TypeInfo*, Ref<IDataSerializer>> dataSaverDictionary;
};

}  // namespace MirelightTechnology
