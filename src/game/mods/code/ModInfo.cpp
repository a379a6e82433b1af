#include "game/mods/code/ModInfo.h"

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/mods/ModsJsonComments.h"
#include "game/mods/ModsPaths.h"

namespace MirelightTechnology {

namespace {

void ReadText(const Document& object, std::string_view key, std::string& value) {
    if (const Document* found = object.Find(key); found && !found->IsNull()) value = found->AsText();
}

void ReadTexts(const Document& object, std::string_view key, List<std::string>& values) {
    const Document* found = object.Find(key);
    if (!found || !found->IsList()) return;
    if (found->Count() > ModInfo::MAX_LISTED) {
        throw FormatException(Format("modinfo.json lists {} entries under \"{}\"; a mod may list at most {}.",
                                     found->Count(), key, ModInfo::MAX_LISTED));
    }
    for (const Document& entry : *found) values.Add(entry.AsText());
}

// What reading one manifest gave, and the file as it was then.
struct ReadManifest {
    int64_t size = 0;
    DateTime modified;
    bool isRead = false;
    ModInfo info;
    std::string error;
};

std::map<std::string, ReadManifest>& ReadManifests() {
    static std::map<std::string, ReadManifest> manifests;
    return manifests;
}

ReadManifest ReadAndParse(const std::string& path) {
    ReadManifest read;
    const int64_t length = File::Size(path);
    if (length > ModInfo::MAX_FILE_BYTES) {
        read.error = Format("modinfo.json is {} bytes long; a manifest may hold at most {} bytes.", length,
                            ModInfo::MAX_FILE_BYTES);
        return read;
    }
    try {
        read.info = ModInfo::Parse(File::ReadText(path));
    } catch (const std::exception& failure) {
        read.info = {};
        read.error = failure.what();
        return read;
    }
    if (read.info.schemaVersion >= 2) {
        read.error = Format("Unsupported schemaVersion {}.", read.info.schemaVersion);
        read.info = {};
        return read;
    }
    read.isRead = true;
    return read;
}

// The answer kept for the file when it has not changed since, else a fresh one that is kept.
const ReadManifest& ReadOnce(const std::string& path) {
    const int64_t size = File::Size(path);
    const DateTime modified = File::ModifiedUtc(path);
    std::map<std::string, ReadManifest>& manifests = ReadManifests();
    const auto known = manifests.find(path);
    if (known != manifests.end() && known->second.size == size && known->second.modified == modified) {
        return known->second;
    }
    if (manifests.empty()) {
        Application::OnStopped.Remove(Unowned, &ModInfo::ForgetReadManifests);
        Application::OnStopped.Add(Unowned, &ModInfo::ForgetReadManifests);
    }
    ReadManifest read = ReadAndParse(path);
    read.size = size;
    read.modified = modified;
    return manifests[path] = std::move(read);
}

}  // namespace

void ModInfo::ForgetReadManifests() {
    Application::OnStopped.Remove(Unowned, &ModInfo::ForgetReadManifests);
    ReadManifests().clear();
}

bool ModInfo::IsEarly() const { return Strings::EqualsIgnoreCase(Strings::Trim(loadPhase), "early"); }

ModInfo ModInfo::Parse(std::string_view json) {
    const Document document = ParseJson(ModsJsonComments::Strip(json), ModsPaths::CodeModManifestFileName);
    if (document.IsNull()) throw FormatException("Failed to parse modinfo.json.");
    if (!document.IsMap()) throw FormatException("modinfo.json: expected an object");
    ModInfo info;
    if (const Document* version = document.Find("schemaVersion"); version && !version->IsNull()) {
        info.schemaVersion = version->AsInt();
    }
    ReadText(document, "id", info.id);
    ReadText(document, "name", info.name);
    ReadText(document, "version", info.version);
    ReadTexts(document, "assemblies", info.assemblies);
    ReadText(document, "entryType", info.entryType);
    ReadText(document, "entryMethod", info.entryMethod);
    ReadText(document, "loadPhase", info.loadPhase);
    ReadTexts(document, "dependencies", info.dependencies);
    ReadText(document, "bepinexRoot", info.bepinexRoot);
    ReadText(document, "bepinexPlugin", info.bepinexPlugin);
    return info;
}

bool ModInfo::TryRead(const std::string& folder, ModInfo& info, std::string& error) {
    info = {};
    error.clear();
    if (folder.empty()) {
        error = "Folder is empty.";
        return false;
    }
    const std::string path = Path::Combine(folder, ModsPaths::CodeModManifestFileName);
    if (!File::Exists(path)) return false;
    try {
        const ReadManifest& read = ReadOnce(path);
        info = read.info;
        error = read.error;
        return read.isRead;
    } catch (const std::exception& failure) {
        info = {};
        error = failure.what();
        return false;
    }
}

}  // namespace MirelightTechnology
