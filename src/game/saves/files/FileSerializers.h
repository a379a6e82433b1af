#pragma once

#include <functional>

#include "game/saves/files/MireSaveSystem.h"

namespace MirelightTechnology {

using Bytes = std::vector<uint8_t>;

// Keeps a record in a file with three backups. The file is replaced in one step, so at any moment it holds either the
// old record or the new one, whole. The new one is written under a fresh name first, so a link planted under a name
// the game is known to use leads nowhere.
class FileSerializer : public BaseSerializer {
public:
    static constexpr int BACKUP_COUNT = 3;
    // What a file being written ends with, after a fresh part of its name; it is renamed into place once whole.
    static constexpr const char* STAGED_ENDING = ".new";

    explicit FileSerializer(std::string fileExtension) : fileExtension(std::move(fileExtension)) {}

    // Backups stay.
    bool Remove(const std::string& directory, const std::string& fileName) override;
    // Removes a half-written file, logging rather than throwing when that fails; an empty name is no file.
    static void RemoveStaged(const std::string& staged);
    // 1 is the most recent.
    std::string GetBackupPath(const std::string& directory, const std::string& filename, int backupIndex) const;
    static std::string BackupName(const std::string& filename, int backupIndex);
    // Moves the files of a name one backup further down, the oldest dropped, and copies the name's own files to backup
    // 1: they stay where they are until new ones replace them. Files that belong together, such as a save and its
    // summary, are given in the order they are written and move a backup at a time, so that no name ever holds one of
    // them beside an older other. Throws when a step fails, having removed what it staged.
    static void RotateBackups(const std::string& directory, const std::string& filename,
                              std::span<const std::string> extensions);

protected:
    // Writes the new file beside the record's path and answers its name; throws when it could not.
    using StageWrite = std::function<std::string(const std::string& path)>;
    // Replaces the file at the path directly, for a platform without backups.
    using InPlaceWrite = std::function<bool(const std::string& path)>;

    // False, with an error, when the file could not be replaced.
    bool WriteWithBackups(const std::string& directory, const std::string& filename,
                          std::span<const uint8_t> bytes) const;
    bool WriteThroughStage(const std::string& directory, const std::string& filename, const StageWrite& stage,
                           const InPlaceWrite& writeInPlace) const;

    std::string fileExtension;

private:
    static void CopyToFirstBackup(const std::string& directory, const std::string& filename,
                                  std::span<const std::string> extensions);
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

    // What SerializeAndSave would write.
    static Bytes BytesToWrite(const Ref<ISerializableData>& data);
    // Writes the JSON beside `path` under a fresh name ending in STAGED_ENDING, flushed to the device, and answers that
    // name; a failure leaves no file behind.
    static std::string StageText(const std::string& path, std::string_view json);
};

// Binary files, which guests may not write. A load that fails is logged and gives none.
class ByteFileSerializer : public FileSerializer {
public:
    // A payload this short comes from a failure, and must not replace a save.
    static constexpr size_t EMPTY_PAYLOAD_MAX_LENGTH = 5;
    // Far more than the longest game makes: a file this long is refused before it is read.
    static constexpr int64_t MAX_PAYLOAD_LENGTH = int64_t{512} << 20;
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
    // What SerializeAndSave would write; empty, with an error, when nothing may be written: for a guest, or after a
    // failure.
    Bytes BytesToWrite(const Ref<ISerializableData>& data, const std::string& filename) const;
    // Whether the file is there, whole and undamaged, judged by the format without reading the records.
    bool IsIntact(const std::string& directory, const std::string& filename) const;
    // Throws on failure.
    Ref<ISerializableData> Deserialize(const TypeInfo& type, const Bytes& byteData) const;
    bool SaveBytes(const std::string& directory, const std::string& filename, const Bytes& bytes) const;

private:
    static Bytes Masked(Bytes bytes, std::string_view direction);
    static bool IsWritable(const std::string& filename, const Bytes& bytes);
    // Throws when the file cannot hold a whole record, judged by its length and first bytes.
    void CheckBeforeReading(const std::string& path) const;
    virtual Bytes Encode(const Ref<Object>& root) const = 0;
    virtual Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const = 0;
    // The whole length that a file must have, from its first bytes; none when the format does not tell.
    virtual std::optional<int64_t> LengthFromHead(const Bytes& head) const = 0;
    virtual bool IsWhole(const Bytes& bytes) const = 0;
};

// The engine's object-graph format, in which saves are kept.
class GraphBinaryFileSerializer : public ByteFileSerializer {
public:
    using ByteFileSerializer::ByteFileSerializer;

private:
    Bytes Encode(const Ref<Object>& root) const override;
    Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const override;
    std::optional<int64_t> LengthFromHead(const Bytes& head) const override;
    bool IsWhole(const Bytes& bytes) const override;
};

// The tagged format of MireSerializer, which carries no length or checksum of its own.
class BinaryFileSerializer : public ByteFileSerializer {
public:
    using ByteFileSerializer::ByteFileSerializer;

private:
    Bytes Encode(const Ref<Object>& root) const override;
    Ref<Object> Decode(const TypeInfo& type, const Bytes& bytes) const override;
    std::optional<int64_t> LengthFromHead(const Bytes&) const override { return std::nullopt; }
    bool IsWhole(const Bytes&) const override { return true; }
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
