#pragma once

#include "engine/platform/Files.h"
#include "game/foundation/platform/IMirePlatform.h"

namespace MirelightTechnology {

// Small values that outlive the run, kept by the platform.
class MirePlayerPrefs : public Object {
public:
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, std::string_view defaultValue = {}) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetString(const std::string& key, std::string_view value);
    void Save();
};

// Files by their full paths. What the system refuses throws IOException.
class MireFile : public Object {
public:
    bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    bool WriteAllText(const std::string& path, std::string_view contents);
    std::vector<uint8_t> ReadAllBytes(const std::string& path) const;
    std::string ReadAllText(const std::string& path) const;
    bool Exists(const std::string& path) const;
    bool Delete(const std::string& path);
    // `searchPattern` is what the names end with.
    List<std::string> GetFiles(const std::string& path, std::string_view searchPattern,
                               SearchDepth searchOption = SearchDepth::TopFolderOnly) const;

    // Whether saves go through a new file and keep backups, or are written in place.
    bool IsSupportingBackupSaves() const { return isSupportingBackupSaves; }
    void DisableBackupSaving() { isSupportingBackupSaves = false; }

private:
    bool isSupportingBackupSaves = true;
};

// The game's way to the platform. Each object is made on first use and kept for the run.
namespace MireAPI {

Ref<IMirePlatform> GetPlatform();
Ref<MirePlayerPrefs> PlayerPrefs();
Ref<MireFile> GetMireFile();

}  // namespace MireAPI
}  // namespace MirelightTechnology
