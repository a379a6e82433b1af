#include "game/mods/code/ModInfo.h"

#include "engine/core/text/Strings.h"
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

}  // namespace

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
        const int64_t length = File::Size(path);
        if (length > MAX_FILE_BYTES) {
            throw FormatException(
                Format("modinfo.json is {} bytes long; a manifest may hold at most {} bytes.", length, MAX_FILE_BYTES));
        }
        info = Parse(File::ReadText(path));
    } catch (const std::exception& failure) {
        info = {};
        error = failure.what();
        return false;
    }
    if (info.schemaVersion >= 2) {
        error = Format("Unsupported schemaVersion {}.", info.schemaVersion);
        info = {};
        return false;
    }
    return true;
}

}  // namespace MirelightTechnology
