/*
 * Works out where the demo edition keeps its saves. SaveSystem::DemoSaveFolder asks for a folder
 * under the compatibility layer first, and otherwise swaps the folder name in its own save path.
 * Under the layer, candidate prefixes come from the process's own prefix, the store's library
 * lists and the demo's install folder, and the first that exists is taken. Candidates are kept in
 * Unix form, so that duplicates match, and get their drive letter back just for file access.
 */
#include "game/saves/DemoSaveLocator.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "game/foundation/platform/StoreClient.h"
#include "game/saves/SaveSystem.h"

namespace hollowmere {

namespace DemoSaveLocator {

namespace {

std::string cachedProtonDemoSaveFolder;
// Kept apart from the folder, since an empty folder is a final answer too.
bool protonDemoSaveFolderResolved = false;

std::string OwnPrefix() { return NormalizeUnixPath(Application::EnvironmentVariable("STEAM_COMPAT_DATA_PATH")); }

bool ShouldUseProtonDemoSaveFolder() {
    return !OwnPrefix().empty() && StoreClient::Current()->IsUp() && StoreClient::Current()->IsOnHandheld();
}

// Without a prefix the answer is no for good. With one, the handheld question has to wait for the
// store client, so an early no must not be cached.
bool CanFinalizeProtonDemoSaveFolderDecision() { return OwnPrefix().empty() || StoreClient::Current()->IsUp(); }

bool ProtonDirectoryExists(const std::string& unixPath) { return Folder::Exists(ToProtonAccessiblePath(unixPath)); }

void AddUniquePath(List<std::string>& paths, std::string_view path) {
    // A repeated path keeps its first place, which preserves the order of likelihood.
    if (std::string normalized = NormalizeUnixPath(path); !normalized.empty()) paths.AddUnique(std::move(normalized));
}

void AddDemoPrefixCandidatesFromLibraryRoot(std::string_view libraryRoot, List<std::string>& candidates) {
    const std::string root = NormalizeUnixPath(libraryRoot);
    // A root of "/games" gives "/games/steamapps/compatdata/9990002".
    if (!root.empty()) AddUniquePath(candidates, root + "/steamapps/compatdata/" + STEAM_DEMO_APP_ID);
}

void AddDemoPrefixCandidatesFromVdf(const std::string& vdfUnixPath, List<std::string>& candidates) {
    const std::string path = ToProtonAccessiblePath(vdfUnixPath);
    if (!File::Exists(path)) return;
    try {
        for (const std::string& root : ParseLibraryRoots(File::ReadText(path))) {
            AddDemoPrefixCandidatesFromLibraryRoot(root, candidates);
        }
    } catch (const IOException& error) {
        Log::Warning("[SaveSystem] Failed to read Steam libraryfolders.vdf at [{0}]: {1}", path, error.what());
    }
}

void TryAddDemoPrefixFromSteamInstallDir(List<std::string>& candidates) {
    if (!StoreClient::Current()->IsUp()) return;
    try {
        const std::string folder = NormalizeUnixPath(StoreClient::Current()->InstallFolderOf(STEAM_DEMO_APP_ID));
        // A "C:" path lies on the layer's own drive and does not tell where the library is on the
        // machine.
        if (Strings::StartsWithIgnoreCase(folder, "C:")) return;
        // Three steps up from "/games/steamapps/common/Demo" lead to the library root "/games".
        AddDemoPrefixCandidatesFromLibraryRoot(GetUnixParent(GetUnixParent(GetUnixParent(folder))), candidates);
    } catch (const std::exception& error) {
        Log::Warning("[SaveSystem] Failed to resolve demo install dir via Steam API: {0}", error.what());
    }
}

bool TryGetDemoProtonPrefix(std::string& demoPrefix) {
    // The search stops at the first candidate that exists; an empty result means none did.
    demoPrefix = DemoPrefixCandidates().Find(ProtonDirectoryExists);
    return !demoPrefix.empty();
}

std::string ResolveProtonDemoSaveFolder() {
    std::string prefix;
    if (!TryGetDemoProtonPrefix(prefix)) {
        Log::Message("[SaveSystem] Proton demo prefix not found for app {0}", STEAM_DEMO_APP_ID);
        return {};
    }
    const std::string onDriveC =
        Strings::Replace(GetPersistentDataPathRelativeToDriveC(), RELEASE_FOLDER_NAME, DEMO_FOLDER_NAME);
    // The slash is added last, because ToProtonAccessiblePath trims trailing ones.
    std::string folder = ToProtonAccessiblePath(prefix + "/pfx/drive_c" + onDriveC) + "/";
    Log::Message("[SaveSystem] Proton demo save folder: {0}", folder);
    return folder;
}

}  // namespace

bool TryGetProtonDemoSaveFolder(std::string& demoSaveFolder) {
    // While the decision is still open, nothing is cached: the call answers false with an empty
    // folder, and a later call tries again.
    if (!protonDemoSaveFolderResolved && CanFinalizeProtonDemoSaveFolderDecision()) {
        cachedProtonDemoSaveFolder = ShouldUseProtonDemoSaveFolder() ? ResolveProtonDemoSaveFolder() : "";
        protonDemoSaveFolderResolved = true;
    }
    demoSaveFolder = cachedProtonDemoSaveFolder;
    return !demoSaveFolder.empty();
}

List<std::string> DemoPrefixCandidates() {
    List<std::string> candidates;
    if (OwnPrefix().empty()) return candidates;
    AddUniquePath(candidates, ReplaceAppIdPathSegment(OwnPrefix(), STEAM_RELEASE_APP_ID, STEAM_DEMO_APP_ID));

    // An own prefix of "/games/steamapps/compatdata/9990001" gives "/games/steamapps" here, and
    // one more step up gives the library root "/games".
    const std::string appsFolder = GetUnixParent(GetUnixParent(OwnPrefix()));
    AddDemoPrefixCandidatesFromLibraryRoot(GetUnixParent(appsFolder), candidates);
    AddDemoPrefixCandidatesFromVdf(appsFolder + "/libraryfolders.vdf", candidates);

    const std::string client = NormalizeUnixPath(Application::EnvironmentVariable("STEAM_COMPAT_CLIENT_INSTALL_PATH"));
    if (!client.empty()) {
        AddDemoPrefixCandidatesFromLibraryRoot(client, candidates);
        AddDemoPrefixCandidatesFromVdf(client + "/steamapps/libraryfolders.vdf", candidates);
    }
    TryAddDemoPrefixFromSteamInstallDir(candidates);
    return candidates;
}

List<std::string> ParseLibraryRoots(std::string_view vdf) {
    static const Regex ENTRY(R"re((?i)"path"[^"]*"([^"]*)")re");
    // Backslashes are doubled in the list, so "D:\\Games" in its text becomes "D:\Games".
    return ENTRY.Matches(vdf).Map(
        [](const RegexMatch& match) { return Strings::Replace(match.Group(1).value, R"(\\)", R"(\)"); });
}

std::string NormalizeUnixPath(std::string_view path) {
    std::string normalized = Strings::TrimEnd(Strings::Replace(path, "\\", "/"), "/");
    if (!Strings::StartsWithIgnoreCase(normalized, "Z:")) return normalized;
    // Drops the drive that stands for the machine's root: "Z:\home\a\" becomes "/home/a", and a
    // bare "Z:" becomes "/".
    return normalized.size() > 2 ? normalized.substr(2) : "/";
}

std::string GetUnixParent(std::string_view path) {
    const std::string normalized = NormalizeUnixPath(path);
    const int slash = Strings::LastIndexOf(normalized, '/');
    // A path directly under the root, such as "/games", comes back unchanged, so repeated steps up
    // stop there.
    return slash > 0 ? normalized.substr(0, slash) : normalized;
}

std::string ToProtonAccessiblePath(std::string_view unixPath) {
    const std::string normalized = NormalizeUnixPath(unixPath);
    const bool hasDrive = normalized.size() > 1 && normalized[1] == ':';
    // "/games" becomes "Z:/games", while "D:/Games" and relative paths stay as they are.
    return normalized.starts_with('/') && !hasDrive ? "Z:" + normalized : normalized;
}

std::string GetPersistentDataPathRelativeToDriveC() {
    std::string path = Strings::Replace(Application::DataFolder(), "\\", "/");
    const size_t colon = path.find(':');
    // "C:/users/a/Data" becomes "/users/a/Data". With no colon, find gives npos, the test fails
    // and nothing is cut.
    if (colon < path.size() - 1) path.erase(0, colon + 1);
    return Strings::TrimEnd(path.starts_with('/') ? path : "/" + path, "/");
}

std::string ReplaceAppIdPathSegment(std::string_view path, const std::string& fromAppId, const std::string& toAppId) {
    const std::string normalized = NormalizeUnixPath(path);
    // When the id is the last segment, just that one changes and the same digits earlier in the
    // path survive; otherwise each occurrence is replaced.
    if (normalized.ends_with("/" + fromAppId)) return Strings::RemoveSuffix(normalized, fromAppId) + toAppId;
    return Strings::Replace(normalized, fromAppId, toAppId);
}

}  // namespace DemoSaveLocator

std::string SaveSystem::DemoSaveFolder() {
    using namespace DemoSaveLocator;
    if (std::string folder; TryGetProtonDemoSaveFolder(folder)) return folder;
    // Reached outside the layer, and also when no demo prefix was found or the decision is still
    // open.
    return Strings::Replace(Strings::Replace(SaveFolder(), "\\", "/"), RELEASE_FOLDER_NAME, DEMO_FOLDER_NAME);
}

}  // namespace hollowmere
