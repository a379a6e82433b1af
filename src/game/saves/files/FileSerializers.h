#pragma once

#include "game/saves/files/MireSaveSystem.h"

namespace MirelightTechnology {

using Bytes = std::vector<uint8_t>;

// Keeps a record in a file with three backups. The file is replaced in one step, so at any moment it holds either the
// old record or the new one, whole.
class FileSerializer : public BaseSerializer {
public:
    static constexpr int BACKUP_COUNT = 3;

    explicit FileSerializer(std::string fileExtension) : fileExtension(std::move(fileExtension)) {}

    // Backups stay.
    bool Remove(const std::string& directory, const std::string& fileName) override;
    // 1 is the most recent.
    std::string GetBackupPath(const std::string& directory, const std::string& filename, int backupIndex) const;

protected:
    // False, with an error, when the file could not be replaced.
    bool WriteWithBackups(const std::string& directory, const std::string& filename,
                          std::span<const uint8_t> bytes) const;

    std::string fileExtension;

private:
    static void WriteAllBytesToDisk(const std::string& path, std::span<const uint8_t> bytes);
    void RotateBackups(const std::string& directory, const std::string& filename) const;
    void RestoreFromBackupIfMissing(const std::string& directory, const std::string& filename) const;
};

// An unreadable file in a listing is logged and left out; read on its own it throws.
class JsonFileSerializer : public FileSerializer {
public:
    using FileSerializer::FileSerializer;

    bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                          const std::string& filename) override;
    Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                              const std::string& filename) override;
    Listing LoadAndDeserializeAll(const TypeInfo& type, const std::string& directory) override;
};

// Binary files, which guests may not write. A load that fails is logged and gives none.
class ByteFileSerializer : public FileSerializer {
public:
    // A payload this short comes from a failure, and must not replace a save.
    static constexpr size_t EMPTY_PAYLOAD_MAX_LENGTH = 5;
    // When it is not empty, files are masked with it. That hides nothing from a determined reader.
    static inline std::string encryptKey;

    using FileSerializer::FileSerializer;

    // Both give the bytes unchanged, with an error, when the masked copy cannot be made.
    static Bytes Encrypt(Bytes bytes);
    static Bytes Decrypt(Bytes bytes);
    static std::string DescribePayload(const Bytes& bytes);

    bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                          const std::string& filename) override;
    Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                              const std::string& filename) override;

    // Empty, with an error, on failure.
    Bytes Serialize(const Ref<ISerializableData>& data) const;
    // Throws on failure.
    Ref<ISerializableData> Deserialize(const TypeInfo& type, const Bytes& byteData) const;
    bool SaveBytes(const std::string& directory, const std::string& filename, const Bytes& bytes) const;

private:
    static Bytes Masked(Bytes bytes, std::string_view direction);
    virtual Bytes Encode(const Ref<Object>& root) const = 0;
    virtual Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const = 0;
};

// The engine's object-graph format, in which saves are kept.
class GraphBinaryFileSerializer : public ByteFileSerializer {
public:
    using ByteFileSerializer::ByteFileSerializer;

private:
    Bytes Encode(const Ref<Object>& root) const override;
    Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const override;
};

// The tagged format of MireSerializer.
class BinaryFileSerializer : public ByteFileSerializer {
public:
    using ByteFileSerializer::ByteFileSerializer;

private:
    Bytes Encode(const Ref<Object>& root) const override;
    Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const override;
};

// JSON in the preference store. The file name is the key, and the directory is not used.
class PlayerPrefsSerializer : public BaseSerializer {
public:
    bool SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                          const std::string& filename) override;
    Ref<ISerializableData> LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                              const std::string& filename) override;
};

// Plain JSON files. The path is appended to the data folder as it stands, so it begins with a slash. Errors throw.
namespace JsonDataController {

void LoadOverwrite(const std::string& resourcePath, ValueView objectToOverwrite);
void Save(ConstValueView data, const std::string& resourcePath);

template <class T>
T Load(const std::string& resourcePath) {
    T value{};
    LoadOverwrite(resourcePath, value);
    return value;
}

}  // namespace JsonDataController

}  // namespace MirelightTechnology
