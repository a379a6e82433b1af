/*
 * Writes and reads records as JSON, object-graph or tagged binary files, or as strings in the
 * preference store. Record files are written through WriteThroughStage, which stages the new
 * content beside the record, rotates the backups and then renames the staged file into place;
 * where the platform supports no backups it writes directly. The binary formats share
 * ByteFileSerializer, which turns away guests and tiny payloads, masks the bytes when a key is set
 * and checks a file's length before reading it. Their subclasses supply only the encoding and the
 * format's own checks.
 */
#include "game/saves/files/FileSerializers.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "game/foundation/platform/IMirePlatform.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/saves/files/MireSerializer.h"

namespace MirelightTechnology {

namespace {

// Limits the bytes that DescribePayload prints, so an error about a large save stays one short
// line.
constexpr size_t DESCRIBED_BYTES = 16;

bool RefusesGuest() {
    const bool isGuest = MireAPI::GetPlatform()->IsGuest();
    if (isGuest) Log::Error("Save Error: Save is not allowed for guests.");
    return isGuest;
}

// The hook runs before the fields are read, so whatever it prepares is part of the JSON.
std::string WriteRecord(const Ref<ISerializableData>& data) {
    data->OnBeforeSerialize();
    return ToJson(*data.AsObject());
}

// The type must implement ISerializableData, since the hook is called on the result of the cast.
// It runs last, when the fields are filled.
Ref<ISerializableData> ReadRecord(const TypeInfo& type, std::string_view json) {
    const Ref<Object> object = type.Create();
    FromJsonOverwrite(json, *object);
    Ref<ISerializableData> data = Cast<ISerializableData>(object);
    data->OnAfterSerialize();
    return data;
}

}  // namespace

bool FileSerializer::Remove(const std::string& directory, const std::string& fileName) {
    // Paths are joined without adding a separator, so the directory must end with one: "saves/",
    // "slot1" and ".dat" give "saves/slot1.dat".
    return MireAPI::GetMireFile()->Delete(directory + fileName + fileExtension);
}

std::string FileSerializer::GetBackupPath(const std::string& directory, const std::string& filename,
                                          int backupIndex) const {
    // With the same parts, backup 2 is "saves/slot1_backup_2.dat".
    return directory + BackupName(filename, backupIndex) + fileExtension;
}

std::string FileSerializer::BackupName(const std::string& filename, int backupIndex) {
    return Format("{0}_backup_{1}", filename, backupIndex);
}

bool FileSerializer::WriteWithBackups(const std::string& directory, const std::string& filename,
                                      std::span<const uint8_t> bytes) const {
    // The lambdas hold only a view of the bytes. That is enough because WriteThroughStage calls
    // them before it returns and does not keep them.
    const auto stage = [bytes](const std::string& path) { return File::Stage(path, STAGED_ENDING, bytes); };
    const auto writeInPlace = [bytes](const std::string& path) {
        return MireAPI::GetMireFile()->WriteAllBytes(path, bytes);
    };
    return WriteThroughStage(directory, filename, stage, writeInPlace);
}

bool FileSerializer::WriteThroughStage(const std::string& directory, const std::string& filename,
                                       const StageWrite& stage, const InPlaceWrite& writeInPlace) const {
    Folder::Create(directory);
    const std::string path = directory + filename + fileExtension;
    if (!MireAPI::GetMireFile()->IsSupportingBackupSaves()) return writeInPlace(path);

    std::string staged;
    try {
        // The order protects the old record. Staging comes first, so a full disk shows up before
        // any backup has moved; rotation then copies the current file to backup 1, and only the
        // last step replaces it.
        staged = stage(path);
        RotateBackups(directory, filename, std::span(&fileExtension, 1));
        File::PlaceStaged(staged, path);
        return true;
    } catch (const std::exception& error) {
        Log::Error("Error saving file: {0}", error.what());
        // If staging itself threw, the name is still empty and there is nothing to remove.
        RemoveStaged(staged);
        RestoreFromBackupIfMissing(directory, filename);
        return false;
    }
}

// Left behind, a half-written file would only take room on a disk that may be full already.
void FileSerializer::RemoveStaged(const std::string& staged) {
    if (staged.empty()) return;
    // An exception leaving this function would keep WriteThroughStage from restoring the record,
    // or hide the error that another caller is about to rethrow.
    try {
        File::Delete(staged);
    } catch (const std::exception& error) {
        Log::Error("Save Error: could not remove [{0}]: {1}", staged, error.what());
    }
}

// The oldest leave last file first and the others move first file first, each into a name its kind has already left.
void FileSerializer::RotateBackups(const std::string& directory, const std::string& filename,
                                   std::span<const std::string> extensions) {
    const auto backupPath = [&](int backupIndex, const std::string& extension) {
        return directory + BackupName(filename, backupIndex) + extension;
    };
    // Going backwards removes a summary before its save. An interruption in between leaves a save
    // without a summary, not a summary without its save.
    for (auto extension = extensions.rbegin(); extension != extensions.rend(); ++extension) {
        File::Delete(backupPath(BACKUP_COUNT, *extension));
    }
    // With three backups, 3 has just been deleted, so 2 moves to 3 and then 1 to 2, which frees 1
    // for the copy below. Missing backups are skipped, so gaps do no harm.
    for (int backupIndex = BACKUP_COUNT - 1; backupIndex >= 1; --backupIndex) {
        for (const std::string& extension : extensions) {
            const std::string younger = backupPath(backupIndex, extension);
            if (File::Exists(younger)) File::Move(younger, backupPath(backupIndex + 1, extension));
        }
    }
    CopyToFirstBackup(directory, filename, extensions);
}

// Copied, not moved: a crash right after a move would leave the name without its files. Without the first of them
// nothing is copied, since the others only describe it.
void FileSerializer::CopyToFirstBackup(const std::string& directory, const std::string& filename,
                                       std::span<const std::string> extensions) {
    if (extensions.empty() || !File::Exists(directory + filename + extensions.front())) return;
    List<std::pair<std::string, std::string>> stagedCopies;  // the staged file and the backup it becomes
    try {
        // Every copy is staged before the first is placed, so a failed read or a full disk leaves
        // backup 1 vacant instead of half filled.
        for (const std::string& extension : extensions) {
            const std::string own = directory + filename + extension;
            if (!File::Exists(own)) continue;
            const std::string backup = directory + BackupName(filename, 1) + extension;
            stagedCopies.Add({File::Stage(backup, STAGED_ENDING, File::ReadBytes(own)), backup});
        }
        for (const auto& [staged, backup] : stagedCopies.Items()) File::PlaceStaged(staged, backup);
    } catch (...) {
        for (const auto& [staged, backup] : stagedCopies.Items()) RemoveStaged(staged);
        // Passed on so that WriteThroughStage gives up before it replaces the record.
        throw;
    }
}

void FileSerializer::RestoreFromBackupIfMissing(const std::string& directory, const std::string& filename) const {
    const std::string path = directory + filename + fileExtension;
    const std::string backup = GetBackupPath(directory, filename, 1);
    // A record that is still there is never touched, even though the write failed; the backup only
    // fills an empty place.
    if (File::Exists(path) || !File::Exists(backup)) return;
    try {
        File::WriteStaged(path, STAGED_ENDING, File::ReadBytes(backup));
        Log::Error("Save Error: [{0}] was missing after a failed write, restored it from [{1}]", path, backup);
    } catch (const std::exception& error) {
        Log::Error("Save Error: could not restore [{0}] from [{1}]: {2}", path, backup, error.what());
    }
}

bool JsonFileSerializer::SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                                          const std::string& filename) {
    // Serialized before any file is touched, so a record that cannot be written as JSON throws
    // while the old file and its backups are unchanged.
    const std::string json = WriteRecord(data);
    const auto stage = [&json](const std::string& path) { return StageText(path, json); };
    const auto writeInPlace = [&json](const std::string& path) {
        return MireAPI::GetMireFile()->WriteAllText(path, json);
    };
    return WriteThroughStage(directory, filename, stage, writeInPlace);
}

// The new file is made under a fresh name of its own, filled through the platform's text write and flushed to the
// device before it takes the record's name.
std::string JsonFileSerializer::StageText(const std::string& path, std::string_view json) {
    // Creates an empty file to claim the name, which the platform's text write then fills.
    const std::string staged = File::WriteFresh(path, STAGED_ENDING, {});
    try {
        MireAPI::GetMireFile()->WriteAllText(staged, json);
        // Without the flush, a crash soon after the rename could leave the record's name on
        // content that never reached the device.
        File::FlushToDevice(staged);
    } catch (...) {
        // Removed here because the caller never learns the name: its own staged variable is still
        // empty when this throws.
        RemoveStaged(staged);
        throw;
    }
    return staged;
}

Bytes JsonFileSerializer::BytesToWrite(const Ref<ISerializableData>& data) {
    const std::string json = WriteRecord(data);
    return Bytes(json.begin(), json.end());
}

Ref<ISerializableData> JsonFileSerializer::LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                                              const std::string& filename) {
    return ReadRecord(type, MireAPI::GetMireFile()->ReadAllText(directory + filename + fileExtension));
}

IDataSerializer::Listing JsonFileSerializer::LoadAndDeserializeAll(const TypeInfo& type, const std::string& directory) {
    Listing listing;
    for (const std::string& path : MireAPI::GetMireFile()->GetFiles(directory, fileExtension)) {
        // The try is inside the loop, so one damaged file costs one entry and the rest are still
        // listed.
        try {
            listing.Add({ReadRecord(type, MireAPI::GetMireFile()->ReadAllText(path)), Path::FileName(path)});
        } catch (const std::exception& error) {
            Log::Error("Error while reading save slot, file: {0}. Exception: {1}", path, error.what());
        }
    }
    return listing;
}

Bytes ByteFileSerializer::Encrypt(Bytes bytes) { return Masked(std::move(bytes), "encrypt"); }

Bytes ByteFileSerializer::Decrypt(Bytes bytes) { return Masked(std::move(bytes), "decrypt"); }

// XOR with a repeating key undoes itself, so one function serves both directions and the direction
// only words the error. A byte 0x41 under key byte 0x0F becomes 0x4E, and 0x4E under the same byte
// is 0x41 again. With a three-byte key, byte 4 uses key byte 1.
Bytes ByteFileSerializer::Masked(Bytes bytes, std::string_view direction) {
    // No key means no masking, and this also keeps the modulo below from dividing by zero.
    if (encryptKey.empty()) return bytes;
    try {
        Bytes masked(bytes.size());
        for (size_t i = 0; i < bytes.size(); ++i) masked[i] = bytes[i] ^ encryptKey[i % encryptKey.size()];
        return masked;
    } catch (const std::exception& error) {
        Log::Error("Can't {0} data, exception:[{1}]", direction, error.what());
        return bytes;
    }
}

// Bytes 00 1F A0 give "length:[3] nonZeroBytes:[2] head:[00-1F-A0]". A payload of nothing but
// zeros shows up as nonZeroBytes:[0].
std::string ByteFileSerializer::DescribePayload(const Bytes& bytes) {
    List<std::string> head;
    for (size_t i = 0; i < std::min(bytes.size(), DESCRIBED_BYTES); ++i) head.Add(Format("{0:X2}", int{bytes[i]}));
    return Format("length:[{0}] nonZeroBytes:[{1}] head:[{2}]", bytes.size(),
                  std::ssize(bytes) - std::ranges::count(bytes, 0), Strings::Join("-", head));
}

bool ByteFileSerializer::SerializeAndSave(const Ref<ISerializableData>& data, const std::string& directory,
                                          const std::string& filename) {
    const Bytes bytes = BytesToWrite(data, filename);
    // Empty bytes mean the reason has already been logged. Stopping here also leaves the backups
    // unrotated.
    return !bytes.empty() && WriteWithBackups(directory, filename, bytes);
}

Bytes ByteFileSerializer::BytesToWrite(const Ref<ISerializableData>& data, const std::string& filename) const {
    // Guests are turned away before the hook runs, so the record is not changed for a save that
    // will not happen.
    if (RefusesGuest()) return {};
    data->OnBeforeSerialize();
    Bytes bytes = Serialize(data);
    Log::Message("Serialized save length: {0}", bytes.size());
    if (!IsWritable(filename, bytes)) return {};
    return bytes;
}

bool ByteFileSerializer::IsIntact(const std::string& directory, const std::string& filename) const {
    const std::string path = directory + filename + fileExtension;
    try {
        CheckBeforeReading(path);
        // How much this proves depends on the format: the graph format checks its content, while
        // BinaryFileSerializer answers true for whatever could be read.
        return IsWhole(Decrypt(File::ReadBytes(path)));
    } catch (const std::exception&) {
        return false;
    }
}

void ByteFileSerializer::CheckBeforeReading(const std::string& path) const {
    const int64_t length = File::Size(path);
    if (length > MAX_PAYLOAD_LENGTH) {
        throw SerializationException(Format("{0} is {1} bytes long, more than any save can be", path, length));
    }
    // Unmasking the head alone works because it starts at byte 0, where the key starts too.
    const Bytes head = Decrypt(File::ReadHead(path, SERIALIZED_GRAPH_HEADER_LENGTH));
    const std::optional<int64_t> announced = LengthFromHead(head);
    // A header that says 1000 for a file of 900 bytes means it was cut short, and a file longer
    // than announced is refused as well. A format that announces nothing skips this test.
    if (announced && *announced != length) {
        throw SerializationException(
            Format("{0} is damaged: it is {1} bytes long, its header says {2}", path, length, *announced));
    }
}

Ref<ISerializableData> ByteFileSerializer::LoadAndDeserialize(const TypeInfo& type, const std::string& directory,
                                                              const std::string& filename) {
    const std::string path = directory + filename + fileExtension;
    if (!File::Exists(path)) {
        Log::Error("Save file not found: [{0}]", path);
        return {};
    }
    try {
        // Judged by size and head first, so an oversized or truncated file is refused without
        // loading it whole.
        CheckBeforeReading(path);
        return Deserialize(type, MireAPI::GetMireFile()->ReadAllBytes(path));
    } catch (const std::exception& error) {
        Log::Error("Error while reading save file {0}. Ex: {1}", path, error.what());
        return {};
    }
}

Bytes ByteFileSerializer::Serialize(const Ref<ISerializableData>& data) const {
    try {
        return Encrypt(Encode(data.AsObject()));
    } catch (const std::exception& error) {
        Log::Error("Save Error: serialization failed [{0}]", error.what());
        // Zero bytes are within the length that IsWritable refuses, so a failed serialization
        // cannot replace a save.
        return {};
    }
}

Ref<ISerializableData> ByteFileSerializer::Deserialize(const TypeInfo& type, const Bytes& byteData) const {
    // Unmasked bytes are read where they lie: a copy of a whole save would only cost time.
    const Ref<Object> root = encryptKey.empty() ? Decode(type, byteData) : Decode(type, Decrypt(byteData));
    // The graph decoder ignores the requested type and returns whatever the file holds, so a wrong
    // type is caught here, before the cast. The message describes the bytes as they were passed
    // in, still masked if a key is set.
    if (!root || !TypeOf(*root).IsA(type)) {
        throw SerializationException(Format("No {0} in save payload: {1}", type.Name(), DescribePayload(byteData)));
    }
    Ref<ISerializableData> data = Cast<ISerializableData>(root);
    data->OnAfterSerialize();
    return data;
}

// Writes the bytes as given, with no hook, encoding or masking, so they must already be in their
// final form, as BytesToWrite returns them.
bool ByteFileSerializer::SaveBytes(const std::string& directory, const std::string& filename,
                                   const Bytes& bytes) const {
    if (RefusesGuest()) return false;
    return IsWritable(filename, bytes) && WriteWithBackups(directory, filename, bytes);
}

bool ByteFileSerializer::IsWritable(const std::string& filename, const Bytes& bytes) {
    // The limit itself is refused: with a maximum of 5, five bytes are rejected and six pass.
    if (bytes.size() > EMPTY_PAYLOAD_MAX_LENGTH) return true;
    Log::Error("Save Error: refusing to write [{0}], serialized payload is {1} bytes. Previous save is kept.", filename,
               bytes.size());
    return false;
}

Bytes GraphBinaryFileSerializer::Encode(const Ref<Object>& root) const { return SerializeGraph(root); }

// The requested type is unused here; Deserialize compares it with the decoded object afterwards.
Ref<Object> GraphBinaryFileSerializer::Decode(const TypeInfo&, const Bytes& bytes) const {
    return DeserializeGraph<Object>(bytes);
}

std::optional<int64_t> GraphBinaryFileSerializer::LengthFromHead(const Bytes& head) const {
    const std::optional<size_t> length = SerializedGraphLength(head);
    // No length is passed on as none, which makes CheckBeforeReading skip the comparison and
    // leaves a bad head to the decoder.
    if (!length) return std::nullopt;
    return static_cast<int64_t>(*length);
}

bool GraphBinaryFileSerializer::IsWhole(const Bytes& bytes) const { return IsSerializedGraphIntact(bytes); }

Bytes BinaryFileSerializer::Encode(const Ref<Object>& root) const { return MireSerializer::Serialize(*root); }

// Unlike the graph format, this one is told which type to build.
Ref<Object> BinaryFileSerializer::Decode(const TypeInfo& type, const Bytes& bytes) const {
    return MireSerializer::Deserialize(type, bytes);
}

bool PlayerPrefsSerializer::SerializeAndSave(const Ref<ISerializableData>& data, const std::string&,
                                             const std::string& filename) {
    MireAPI::PlayerPrefs()->SetString(filename, WriteRecord(data));
    // Saved at once, so the record does not wait for a later flush of the store.
    MireAPI::PlayerPrefs()->Save();
    return true;
}

Ref<ISerializableData> PlayerPrefsSerializer::LoadAndDeserialize(const TypeInfo& type, const std::string&,
                                                                 const std::string& filename) {
    const std::string json = MireAPI::PlayerPrefs()->GetString(filename);
    // An empty string counts as no record and gives null instead of a JSON error.
    return json.empty() ? nullptr : ReadRecord(type, json);
}

void JsonDataController::LoadOverwrite(const std::string& resourcePath, ValueView objectToOverwrite) {
    // Fills an object the caller already owns; the Load template passes a default-constructed
    // value through here.
    FromJsonOverwrite(File::ReadText(Application::DataFolder() + resourcePath), objectToOverwrite);
}

void JsonDataController::Save(ConstValueView data, const std::string& resourcePath) {
    // Written straight to its final name, without the staging and backups that records get.
    File::WriteText(Application::DataFolder() + resourcePath, ToJson(data, JsonStyle::Indented));
}

}  // namespace MirelightTechnology
