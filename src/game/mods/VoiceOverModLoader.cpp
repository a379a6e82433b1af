#include "game/mods/VoiceOverModLoader.h"

#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/audio/speech/VoiceOverSettings.h"

namespace hollowmere {

namespace {

struct LoaderState {
    std::string activeLanguage;
    bool isActive = false;
    std::string activePackDirectory;
    VoiceOverModLoader::SearchRootsProvider searchRootsProvider;
};

LoaderState& State() {
    static LoaderState state;
    return state;
}

VoiceOverModLoader::VoiceOverModManifest ManifestFrom(const Document& document) {
    VoiceOverModLoader::VoiceOverModManifest manifest;
    if (const Document* version = document.Find("schemaVersion")) manifest.schemaVersion = version->AsInt();
    if (const Document* language = document.Find("language")) manifest.language = language->AsText();
    if (const Document* name = document.Find("name")) manifest.name = name->AsText();
    if (const Document* enabled = document.Find("enabled")) manifest.enabled = enabled->AsBool();
    return manifest;
}

bool IsPackFor(const std::string& folder, std::string_view language) {
    const std::optional<VoiceOverModLoader::VoiceOverModManifest> manifest =
        VoiceOverModLoader::TryReadManifest(folder);
    return manifest && manifest->enabled && Strings::EqualsIgnoreCase(manifest->language, language);
}

// The root itself, the folder named after the language, then every other pack folder. A folder that was already
// tried is not read again, so that a broken manifest is warned about once.
List<std::string> CandidateFolders(const std::string& root, const std::string& language) {
    const std::string voiceOvers = Path::Combine(root, VoiceOverModLoader::VOICE_OVERS_FOLDER);
    List<std::string> folders{root, Path::Combine(voiceOvers, language)};
    if (!Folder::Exists(voiceOvers)) return folders;
    for (const std::string& subfolder : Folder::Subfolders(voiceOvers)) {
        if (Path::FileName(subfolder).starts_with("~")) continue;
        folders.AddUnique(subfolder);
    }
    return folders;
}

std::optional<std::string> FindPackFolder(const std::string& language) {
    for (const std::string& root : VoiceOverModLoader::GetSearchRoots()) {
        for (const std::string& folder : CandidateFolders(root, language)) {
            if (IsPackFor(folder, language)) return folder;
        }
    }
    return std::nullopt;
}

void Activate(const std::string& language, const std::string& folder) {
    LoaderState& state = State();
    state.activePackDirectory = folder;
    state.isActive = true;
    VoiceOverSettings::SetLanguageId(language);
    const std::optional<VoiceOverModLoader::VoiceOverModManifest> manifest =
        VoiceOverModLoader::TryReadManifest(folder);
    const std::string name = manifest ? manifest->name : std::string();
    const std::string ending = name.empty() ? "." : ": " + name;
    Log::Message("[VoiceOverMod] Active pack for '" + language + "' at '" + folder + "'" + ending);
}

}  // namespace

void VoiceOverModLoader::SetSearchRootsProvider(SearchRootsProvider provider) {
    State().searchRootsProvider = std::move(provider);
}

List<std::string> VoiceOverModLoader::GetSearchRoots() {
    const SearchRootsProvider& provider = State().searchRootsProvider;
    List<std::string> roots = provider ? provider() : List<std::string>();
    if (roots.IsEmpty()) roots.Add(Path::Combine(Application::DataFolder(), MODS_FOLDER));
    return roots;
}

std::string VoiceOverModLoader::RootPath() {
    return Path::Combine(Path::Combine(Application::DataFolder(), MODS_FOLDER), VOICE_OVERS_FOLDER);
}

std::optional<VoiceOverModLoader::VoiceOverModManifest> VoiceOverModLoader::TryReadManifest(const std::string& folder) {
    if (folder.empty() || !Folder::Exists(folder)) return std::nullopt;
    const std::string path = Path::Combine(folder, MANIFEST_FILE_NAME);
    if (!File::Exists(path)) return std::nullopt;

    VoiceOverModManifest manifest;
    try {
        const Document document = ParseJson(File::ReadText(path), path);
        if (!document.IsMap()) return std::nullopt;
        manifest = ManifestFrom(document);
    } catch (const std::exception& exception) {
        Log::Warning("[VoiceOverMod] Failed to parse '" + path + "': " + exception.what());
        return std::nullopt;
    }
    if (manifest.schemaVersion > SUPPORTED_SCHEMA_VERSION) {
        Log::Warning("[VoiceOverMod] Unsupported schemaVersion {0} in '{1}'.", manifest.schemaVersion, path);
        return std::nullopt;
    }
    return manifest;
}

void VoiceOverModLoader::Refresh(std::string language) {
    LoaderState& state = State();
    state.activeLanguage = language;
    state.isActive = false;
    state.activePackDirectory.clear();
    VoiceOverSettings::SetLanguageId("en");
    if (language.empty()) return;

    if (const std::optional<std::string> folder = FindPackFolder(language)) Activate(language, *folder);
}

bool VoiceOverModLoader::IsActive() { return State().isActive; }

std::string VoiceOverModLoader::ActiveLanguage() { return State().activeLanguage; }

std::string VoiceOverModLoader::ActivePackDirectory() { return State().activePackDirectory; }

}  // namespace hollowmere
