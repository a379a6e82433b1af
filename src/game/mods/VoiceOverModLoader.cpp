/*
 * Chooses at most one folder of recorded lines for a language and serves clips out of it. Refresh
 * clears the shared state, walks the candidate folders of the search roots and passes the first
 * enabled pack in that language to Activate, which stores its folder; TryLoadClip then looks only
 * in that stored folder. FindPacks walks the same roots separately to build a listing and uses the
 * stored folder just to mark the active entry. A pack added or switched off on disk therefore
 * shows in the next listing, but the selection stays as it is until Refresh runs again.
 */
#include "game/mods/VoiceOverModLoader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/text/Strings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/reflect/Json.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/mods/ModsPaths.h"

namespace hollowmere {

namespace {

struct LoaderState {
    // Holds the language last asked for even when no pack speaks it, so a filled value does not
    // mean that a pack is active.
    std::string activeLanguage;
    bool isActive = false;
    // Set together with isActive by Activate and cleared with it by Refresh. The path is kept as
    // the search found it, which is why FindPacks makes it full before comparing.
    std::string activePackDirectory;
    VoiceOverModLoader::SearchRootsProvider searchRootsProvider;
};

// The state is built on the first call, so a provider can be set at any point of start-up,
// whatever the order in which other globals are built.
LoaderState& State() {
    static LoaderState state;
    return state;
}

// A key that is absent leaves the struct's default in place: {"language": "de"} alone gives schema
// version 1, an empty name and an enabled pack.
VoiceOverModLoader::VoiceOverModManifest ManifestFrom(const Document& document) {
    VoiceOverModLoader::VoiceOverModManifest manifest;
    if (const Document* version = document.Find("schemaVersion")) manifest.schemaVersion = version->AsInt();
    if (const Document* language = document.Find("language")) manifest.language = language->AsText();
    if (const Document* name = document.Find("name")) manifest.name = name->AsText();
    if (const Document* enabled = document.Find("enabled")) manifest.enabled = enabled->AsBool();
    return manifest;
}

// The whole language id has to match, ignoring case: a pack for "DE" serves "de", but not "de-AT".
bool IsPackFor(const std::string& folder, std::string_view language) {
    const std::optional<VoiceOverModLoader::VoiceOverModManifest> manifest =
        VoiceOverModLoader::TryReadManifest(folder);
    return manifest && manifest->enabled && Strings::EqualsIgnoreCase(manifest->language, language);
}

// A pack folder that is not switched off by its "~", and whose name the loader can use; the listing of every pack
// warns of one it cannot.
bool IsReadablePackFolder(const std::string& folder, bool warn) {
    const std::string name = Path::FileName(folder);
    if (name.starts_with("~")) return false;
    if (!Strings::Contains(name, '\\')) return true;
    if (warn) ModsPaths::WarnIfUnreadableFolderName(folder, "[VoiceOverMod] ");
    return false;
}

// The root itself, the folder named after the language, then every other pack folder. A folder that was already
// tried is not read again, so that a broken manifest is warned about once.
List<std::string> CandidateFolders(const std::string& root, const std::string& language) {
    // An empty result from FindInside counts as no such folder. The root is still returned then,
    // because a mod's own folder may be the pack.
    const std::string voiceOvers = ModsPaths::FindInside(root, VoiceOverModLoader::VOICE_OVERS_FOLDER);
    List<std::string> folders{root};
    if (voiceOvers.empty() || !Folder::Exists(voiceOvers)) return folders;
    const std::string languageFolder = ModsPaths::FindInside(voiceOvers, language);
    // The folder named after the language goes ahead of the rest, yet it gets no special trust:
    // its manifest must still name the language, or the search moves on.
    if (!languageFolder.empty()) folders.Add(languageFolder);
    for (const std::string& subfolder : Folder::Subfolders(voiceOvers)) {
        if (IsReadablePackFolder(subfolder, false)) folders.AddUnique(subfolder);
    }
    return folders;
}

// The first match wins and ends the search. Root order comes before folder order, so a pack in the
// first root beats a folder named after the language in the second.
std::optional<std::string> FindPackFolder(const std::string& language) {
    for (const std::string& root : VoiceOverModLoader::GetSearchRoots()) {
        for (const std::string& folder : CandidateFolders(root, language)) {
            if (IsPackFor(folder, language)) return folder;
        }
    }
    return std::nullopt;
}

// The root itself, then every pack folder in name order.
List<std::string> ListedFolders(const std::string& root) {
    List<std::string> folders{root};
    const std::string voiceOvers = ModsPaths::FindInside(root, VoiceOverModLoader::VOICE_OVERS_FOLDER);
    if (voiceOvers.empty() || !Folder::Exists(voiceOvers)) return folders;
    List<std::string> subfolders = List<std::string>::From(Folder::Subfolders(voiceOvers));
    // Sorting by folder name keeps the list in the same order whatever order the file system
    // reports.
    subfolders.Sort([](const std::string& a, const std::string& b) {
        return Strings::CompareIgnoreCase(Path::FileName(a), Path::FileName(b)) < 0;
    });
    for (const std::string& subfolder : subfolders) {
        if (IsReadablePackFolder(subfolder, true)) folders.Add(subfolder);
    }
    return folders;
}

// The line's file name: no folders before it and no extension after it.
std::string ClipFileId(std::string_view id) { return Path::FileNameWithoutExtension(Strings::Replace(id, "\\", "/")); }

// For the id "line_01" this tries "line_01.wav", then "line_01.ogg", then "line_01.mp3", and stops
// at the first that exists.
std::optional<std::string> FindClipFile(const std::string& folder, const std::string& fileId) {
    for (std::string_view extension : VoiceOverModLoader::CLIP_EXTENSIONS) {
        const std::string path = ModsPaths::FindInside(folder, fileId + std::string(extension));
        if (!path.empty() && File::Exists(path)) return path;
    }
    return std::nullopt;
}

// The manifest is read a second time here, only to put the pack's name in the log. The pack is
// already active by then, so a failure of this read costs nothing but the name.
void Activate(const std::string& language, const std::string& folder) {
    LoaderState& state = State();
    state.activePackDirectory = folder;
    state.isActive = true;
    VoiceOverSettings::SetLanguageId(language);
    const std::optional<VoiceOverModLoader::VoiceOverModManifest> manifest =
        VoiceOverModLoader::TryReadManifest(folder);
    const std::string name = manifest ? manifest->name : std::string();
    const std::string ending = name.empty() ? "." : ": " + name;
    Log::Message("[VoiceOverMod] Active pack for '" + language + "' at '" + ModsPaths::ForLog(folder) + "'" + ending);
}

}  // namespace

void VoiceOverModLoader::SetSearchRootsProvider(SearchRootsProvider provider) {
    State().searchRootsProvider = std::move(provider);
}

List<std::string> VoiceOverModLoader::GetSearchRoots() {
    const SearchRootsProvider& provider = State().searchRootsProvider;
    List<std::string> roots = provider ? provider() : List<std::string>();
    // A provider that returns an empty list is treated like no provider at all, so callers get at
    // least one root.
    if (roots.IsEmpty()) roots.Add(Path::Combine(Application::DataFolder(), MODS_FOLDER));
    return roots;
}

// Ignores the provider, so with one set this need not be a folder that the search visits.
std::string VoiceOverModLoader::RootPath() {
    return Path::Combine(Path::Combine(Application::DataFolder(), MODS_FOLDER), VOICE_OVERS_FOLDER);
}

// A disabled pack still comes back, with enabled set to false; callers have to test that
// themselves.
std::optional<VoiceOverModLoader::VoiceOverModManifest> VoiceOverModLoader::TryReadManifest(const std::string& folder) {
    if (folder.empty() || !Folder::Exists(folder)) return std::nullopt;
    const std::string path = ModsPaths::FindInside(folder, MANIFEST_FILE_NAME);
    if (path.empty() || !File::Exists(path)) return std::nullopt;

    VoiceOverModManifest manifest;
    try {
        const Document document = ParseJson(File::ReadText(path), path);
        // Valid JSON that is not an object, such as a bare list, is turned down without a warning.
        if (!document.IsMap()) return std::nullopt;
        manifest = ManifestFrom(document);
    } catch (const std::exception& exception) {
        Log::Warning("[VoiceOverMod] Failed to parse '" + ModsPaths::ForLog(path) + "': " + exception.what());
        return std::nullopt;
    }
    // Only newer versions are refused: 1 and lower pass, 2 does not.
    if (manifest.schemaVersion > SUPPORTED_SCHEMA_VERSION) {
        Log::Warning("[VoiceOverMod] Unsupported schemaVersion {0} in '{1}'.", manifest.schemaVersion,
                     ModsPaths::ForLog(path));
        return std::nullopt;
    }
    return manifest;
}

void VoiceOverModLoader::Refresh(std::string language) {
    LoaderState& state = State();
    state.activeLanguage = language;
    // The old pack is dropped and the voice set to "en" before the search starts. A search that
    // finds nothing, or an empty language, so leaves no trace of the previous pack; Activate
    // replaces these values only on a match.
    state.isActive = false;
    state.activePackDirectory.clear();
    VoiceOverSettings::SetLanguageId("en");
    if (language.empty()) return;

    if (const std::optional<std::string> folder = FindPackFolder(language)) Activate(language, *folder);
}

bool VoiceOverModLoader::IsActive() { return State().isActive; }

std::string VoiceOverModLoader::ActiveLanguage() { return State().activeLanguage; }

std::string VoiceOverModLoader::ActivePackDirectory() { return State().activePackDirectory; }

List<VoiceOverModLoader::PackInfo> VoiceOverModLoader::FindPacks() {
    List<PackInfo> packs;
    // Search roots may overlap and lead to one folder twice. Full paths compared without case
    // catch that, and the first entry is the one kept.
    const auto listed = [&](const std::string& directory) {
        return packs.Any([&](const PackInfo& pack) { return Strings::EqualsIgnoreCase(pack.directory, directory); });
    };
    for (const std::string& root : GetSearchRoots()) {
        for (const std::string& folder : ListedFolders(root)) {
            const std::optional<VoiceOverModManifest> manifest = TryReadManifest(folder);
            if (!manifest || !manifest->enabled || manifest->language.empty()) continue;
            const std::string directory = Path::Full(folder);
            if (listed(directory)) continue;
            const bool active = IsActive() && Strings::EqualsIgnoreCase(Path::Full(ActivePackDirectory()), directory);
            // A pack without a name is listed under its folder's name, so the entry is not blank.
            const std::string name = manifest->name.empty() ? Path::FileName(folder) : manifest->name;
            packs.Add({.name = name, .language = manifest->language, .directory = directory, .active = active});
        }
    }
    return packs;
}

bool VoiceOverModLoader::TryLoadClip(std::string_view id, Ref<AudioClip>& clip) {
    // Cleared before any check, so a caller that passes in an old clip does not keep it after a
    // failure.
    clip = nullptr;
    const std::string& folder = State().activePackDirectory;
    if (!IsActive() || folder.empty() || id.empty()) return false;
    // The id "intro/line_01.wav" becomes "line_01", so ids that differ only in folder or extension
    // share one recording.
    const std::string fileId = ClipFileId(id);
    if (fileId.empty()) return false;
    const std::optional<std::string> path = FindClipFile(folder, fileId);
    if (!path) return false;

    try {
        clip = AudioClip::FromFile(Path::Full(*path));
    } catch (const IOException& exception) {
        Log::Warning("[VoiceOverMod] Failed to load '" + ModsPaths::ForLog(*path) + "': " + exception.what());
        return false;
    } catch (const std::exception& exception) {
        Log::Warning("[VoiceOverMod] Exception loading '" + fileId + "': " + exception.what());
        return false;
    }
    // A load that gives no clip without throwing also counts as a failure, and SetName below needs
    // a real one.
    if (!clip) return false;
    clip->SetName(fileId);
    return true;
}

// Lets go of the caller's reference only; the loader keeps no record of the clips it has handed
// out.
void VoiceOverModLoader::ReleaseClip(Ref<AudioClip>& clip) { clip = nullptr; }

// The extension needs its dot: ".WAV" gives Wav, while "wav" gives Unknown.
VoiceOverModLoader::AudioType VoiceOverModLoader::GetAudioType(std::string_view extension) {
    const std::string lower = Strings::ToLower(extension);
    if (lower == ".wav") return AudioType::Wav;
    if (lower == ".ogg") return AudioType::OggVorbis;
    if (lower == ".mp3") return AudioType::Mpeg;
    return AudioType::Unknown;
}

}  // namespace hollowmere
