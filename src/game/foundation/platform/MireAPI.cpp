/*
 * Makes the shared platform, preferences and file objects on first request and hands out the same
 * ones afterwards. Preferences go through the platform, so touching them also brings the platform
 * and its updater to life, while file calls go straight to the engine's `File` and `Folder`.
 * Fetching the platform is what starts its frame steps: until something asks for it, nothing here
 * updates it.
 */
#include "game/foundation/platform/MireAPI.h"

#include "engine/reflect/Reflect.h"
#include "game/foundation/PersistentService.h"
#include "game/foundation/platform/MirePlatformDefault.h"

namespace MirelightTechnology {

// Gives the platform its step in every frame of every scene. It outlives scenes but not the run, so a later run
// makes its own.
class MirePlatformUpdater : public Behaviour {
public:
    static void Init() {
        // Weak, so it empties once the service is gone and the next call makes a new one; while
        // the service lives, the call is a single test.
        static Weak<MirePlatformUpdater> updater;
        if (!updater) updater = CreatePersistentService<MirePlatformUpdater>("MirePlatformUpdater");
    }

private:
    void OnFrame() override { MireAPI::GetPlatform()->Update(); }
};

REFLECT(MirePlatformUpdater, Behaviour) {}

Ref<IMirePlatform> MireAPI::GetPlatform() {
    static const Ref<IMirePlatform> platform = New<MirePlatformDefault>();
    // Kept out of the static initialiser above, which runs only once: the platform object stays,
    // but its updater can go away and must then be made again. The updater's own `OnFrame` passes
    // through here too and finds itself alive.
    MirePlatformUpdater::Init();
    return platform;
}

Ref<MirePlayerPrefs> MireAPI::PlayerPrefs() {
    static const Ref<MirePlayerPrefs> preferences = New<MirePlayerPrefs>();
    return preferences;
}

Ref<MireFile> MireAPI::GetMireFile() {
    static const Ref<MireFile> files = New<MireFile>();
    return files;
}

bool MirePlayerPrefs::HasKey(const std::string& key) const { return MireAPI::GetPlatform()->PrefsHasKey(key); }

std::string MirePlayerPrefs::GetString(const std::string& key, std::string_view defaultValue) const {
    return MireAPI::GetPlatform()->PrefsGetString(key, defaultValue);
}

int MirePlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    return MireAPI::GetPlatform()->PrefsGetInt(key, defaultValue);
}

void MirePlayerPrefs::SetString(const std::string& key, std::string_view value) {
    MireAPI::GetPlatform()->PrefsSetString(key, value);
}

void MirePlayerPrefs::Save() { MireAPI::GetPlatform()->PrefsSave(); }

bool MireFile::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    File::WriteBytes(path, bytes);
    // True on every return. A refused write leaves as an exception from the line above, so the
    // result can't tell a caller of a failure.
    return true;
}

bool MireFile::WriteAllText(const std::string& path, std::string_view contents) {
    File::WriteText(path, contents);
    return true;
}

std::vector<uint8_t> MireFile::ReadAllBytes(const std::string& path) const { return File::ReadBytes(path); }

std::string MireFile::ReadAllText(const std::string& path) const { return File::ReadText(path); }

bool MireFile::Exists(const std::string& path) const { return File::Exists(path); }

bool MireFile::Delete(const std::string& path) {
    File::Delete(path);
    // Says only that the engine's call came back; ask `Exists` beforehand to learn whether there
    // was a file.
    return true;
}

List<std::string> MireFile::GetFiles(const std::string& path, std::string_view searchPattern,
                                     SearchDepth searchOption) const {
    return List<std::string>::From(Folder::Files(path, searchPattern, searchOption));
}

}  // namespace MirelightTechnology
