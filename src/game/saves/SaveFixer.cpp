/*
 * Picks the fix assets whose version suits a save and the running game, loads them, and runs them
 * on the save after the code fixes. Apply and ApplyForce both go through ApplyInternal, which
 * gathers the fixes with LoadFixesInRange, runs them over one shared SaveFixContext and then
 * removes quests and crafts that the balance lacks. Standard exceptions thrown while loading or
 * fixing are caught and logged, then passed up as flags: loadFailed from the loader, true from the
 * fix runners, and finally false from Apply. LogApplicableFixes goes through the same selection
 * but runs nothing.
 */
#include "game/saves/SaveFixer.h"

#include "engine/assets/Assets.h"
#include "engine/core/ScopeGuard.h"
#include "game/gameflow/GameInfo.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/fixes/SaveCodeFixes.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/saves/fixes/SaveFixData.h"
#include "game/saves/fixes/SaveFixOperation.h"

namespace hollowmere {

namespace {

constexpr std::string_view ASSET_SUFFIX = ".asset";

std::string GameVersionText() {
    Ref<GameInfo> gameInfo = GameInfo::Instance();
    return gameInfo ? gameInfo->Version() : std::string();
}

std::string AssetNameOf(const Ref<SaveFixData>& fix) { return fix ? fix->Name() : std::string(); }

// A null fix, or one whose version can't be read, counts as version zero, so the sort has a value
// to compare for each entry.
GameSaveVersion VersionForOrder(const Ref<SaveFixData>& fix) {
    GameSaveVersion version;
    if (fix && fix->TryGetVersion(version)) return version;
    return GameSaveVersion(0, {}, 0);
}

void LogNoFixes(const std::string& saveVersion) {
    Log::Message("[SaveFixer] No fixes to apply. Save version [" + saveVersion + "] client [" + GameVersionText() +
                 "]");
}

struct LocatedFix {
    AssetLocation location;
    GameSaveVersion version;
};

// Keeps the parsed version next to each location so that the caller can sort without parsing the
// address again. An address that doesn't parse costs a warning and that one entry; it doesn't fail
// the load.
List<LocatedFix> LocationsInRange(const List<AssetLocation>& locations, const std::optional<GameSaveVersion>& save,
                                  const std::optional<GameSaveVersion>& game) {
    List<LocatedFix> kept;
    for (const AssetLocation& location : locations) {
        GameSaveVersion version;
        if (!SaveFixer::TryGetLocationVersion(location, version)) {
            Log::Warning("[SaveFixer] Skip location [" + location.address + "] — version is not parseable");
            continue;
        }
        if (SaveFixer::IsInApplyRange(version, save, game)) kept.Add({location, version});
    }
    return kept;
}

// Only the keys of the store's entries choose the fixes, so a fix outside the range is never loaded.
void LoadChosenFixes(SaveFixer::LoadedFixes& result, const Ref<GameSave>& gameSave) {
    std::optional<GameSaveVersion> saveVersion;
    std::optional<GameSaveVersion> gameVersion;
    SaveFixer::TryGetVersionRange(gameSave, saveVersion, gameVersion);

    List<AssetLocation> locations;
    // The callback writes into the local list by reference, so the wait below must finish before
    // the list is read or goes out of scope.
    result.locationsHandle = AssetHandle::Start([&locations] {
        locations = Assets::Locations<SaveFixData>(SaveFixData::LABEL);
        return AssetHandle::Results();
    });
    result.locationsHandle.WaitForCompletion();
    if (!result.locationsHandle.Succeeded()) {
        result.loadFailed = true;
        Log::Error("[SaveFixer] Failed to load SaveFixer asset locations");
        return;
    }

    List<LocatedFix> kept = LocationsInRange(locations, saveVersion, gameVersion);
    // Nothing in range is not a failure: loadFailed stays false and assetsHandle is never started,
    // so the caller sees an empty list and can still go on to the code fixes.
    if (kept.IsEmpty()) return;
    kept.Sort([](const LocatedFix& a, const LocatedFix& b) { return a.version.CompareTo(b.version) < 0; });
    List<AssetLocation> chosen;
    for (const LocatedFix& fix : kept) chosen.Add(fix.location);

    result.assetsHandle = Assets::LoadAllAsync<SaveFixData>(chosen);
    result.assetsHandle.WaitForCompletion();
    if (!result.assetsHandle.Succeeded()) {
        result.loadFailed = true;
        Log::Error("[SaveFixer] Failed to load filtered SaveFixer assets");
        return;
    }
    for (const Ref<SaveFixData>& fix : result.assetsHandle.ResultList<SaveFixData>()) {
        if (fix) result.fixes.Add(fix);
    }
    // Sorted again on the version each loaded fix reports itself, as the sort above used the
    // version in the address. The order matters because a later fix works on what the earlier ones
    // left in the save.
    result.fixes.Sort(
        [](const Ref<SaveFixData>& a, const Ref<SaveFixData>& b) { return SaveFixer::CompareFixVersions(a, b) < 0; });
}

// Answers true when at least one step failed. A failure doesn't end the run: the fix assets are
// still applied after failed code fixes, and the result only gathers what went wrong.
bool RunFixes(SaveFixContext& context, const SaveFixer::LoadedFixes& loaded, bool codeFixesDue,
              const std::string& saveVersion) {
    bool failed = false;
    const std::string gameVersion = GameVersionText();
    if (codeFixesDue) {
        context.Log("Applying code fixes to save [" + saveVersion + "] → [" + gameVersion + "]");
        failed = SaveFixer::ApplyCodeFixes(context);
    }
    if (!loaded.fixes.IsEmpty()) {
        context.Log(
            Format("Applying {0} fix asset(s) to save [{1}] → [{2}]", loaded.fixes.Count(), saveVersion, gameVersion));
        // ApplyFix stands to the left of the || on purpose. The other way round, the first failure
        // would short-circuit the call and skip the remaining fixes.
        for (const Ref<SaveFixData>& fix : loaded.fixes) failed = SaveFixer::ApplyFix(context, fix) || failed;
    }
    return failed;
}

// After the fixes, which may still give an old id its new name.
void RemoveWhatTheBalanceLacks(const Ref<GameSave>& gameSave) {
    SaveCodeFixes_Helper::RemoveQuestsMissingFromBalance(gameSave);
    SaveCodeFixes_Helper::RemoveCraftsMissingFromBalance(gameSave);
}

}  // namespace

// Leaves both handles unset, since the caller already holds the fix and nothing was loaded for it.
SaveFixer::LoadedFixes SaveFixer::LoadedFixes::FromExisting(Ref<SaveFixData> fix) {
    LoadedFixes loaded;
    loaded.fixes.Add(std::move(fix));
    return loaded;
}

// The validity checks let one call serve each way a pass can end: a forced fix with no handles, a
// listing that failed before the assets were requested, or a full load.
void SaveFixer::LoadedFixes::Release() {
    if (assetsHandle.IsValid()) assetsHandle.Release();
    if (locationsHandle.IsValid()) locationsHandle.Release();
}

bool SaveFixer::Apply(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs) {
    if (!gameSave || gameSave->GameSaveVer().empty()) return false;
    return ApplyInternal(gameSave, gameSceneConfigs, {});
}

void SaveFixer::ApplyForce(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs,
                           const Ref<SaveFixData>& fix) {
    if (!gameSave || gameSave->GameSaveVer().empty() || !fix) return;
    ApplyInternal(gameSave, gameSceneConfigs, fix);
}

bool SaveFixer::ApplyInternal(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs,
                              const Ref<SaveFixData>& forcedFix) {
    const std::string saveVersion = gameSave->GameSaveVer();
    GameSaveVersion parsed;
    // A forced fix skips this check and the next one, because its choice doesn't depend on the
    // save's version.
    if (!forcedFix && !TryParseSaveVersion(gameSave, parsed)) {
        Log::Error("[SaveFixer] Save version [" + saveVersion + "] is not parseable, keep save version");
        return false;
    }

    // A later version wrote what it wanted: its number, in whatever form, says nothing of the fixes an older save
    // needs.
    if (!forcedFix && SaveSystem::IsFromLaterVersion(saveVersion)) {
        LogNoFixes(saveVersion);
        RemoveWhatTheBalanceLacks(gameSave);
        return true;
    }

    LoadedFixes loaded = LoadFixesInRange(gameSave, forcedFix);
    // Stays empty until there is something to run, which is how the guard below knows whether
    // there is content to unload.
    std::optional<SaveFixContext> context;
    // Declared after the two objects it captures by reference, so it runs before they are
    // destroyed, on each return below and when an exception unwinds. The context's content is
    // unloaded first, while the fix assets are still held.
    const ScopeGuard cleanUp([&] {
        if (context) context->UnloadLoadedContent();
        loaded.Release();
    });

    if (loaded.loadFailed) {
        Log::Error("[SaveFixer] Failed to load fix assets, keep save version [" + saveVersion + "]");
        return false;
    }
    const bool codeFixesDue = !forcedFix && ShouldApplyCodeFixes(gameSave);
    if (loaded.fixes.IsEmpty() && !codeFixesDue) {
        LogNoFixes(saveVersion);
        RemoveWhatTheBalanceLacks(gameSave);
        return true;
    }

    context.emplace(gameSave, gameSceneConfigs);
    // On failure the balance clean-up is skipped too: a fix that didn't run may have been the one
    // to rename an old id, and removing that entry now would lose it.
    if (RunFixes(*context, loaded, codeFixesDue, saveVersion)) {
        Log::Error("[SaveFixer] One or more operations failed, keep save version [" + saveVersion + "]");
        return false;
    }
    RemoveWhatTheBalanceLacks(gameSave);
    return true;
}

SaveFixer::LoadedFixes SaveFixer::LoadFixesInRange(const Ref<GameSave>& gameSave, const Ref<SaveFixData>& forcedFix) {
    if (forcedFix) return LoadedFixes::FromExisting(forcedFix);
    LoadedFixes result;
    // The result is declared outside the try so that handles stored before an exception still
    // reach the caller, whose Release frees them.
    try {
        LoadChosenFixes(result, gameSave);
    } catch (const std::exception& error) {
        result.loadFailed = true;
        Log::Error(std::string("[SaveFixer] Failed to load SaveFixer assets: ") + error.what());
    }
    return result;
}

// An empty optional means that version could not be read. Both are cleared first, so values from
// an earlier call can't linger.
void SaveFixer::TryGetVersionRange(const Ref<GameSave>& gameSave, std::optional<GameSaveVersion>& saveVersion,
                                   std::optional<GameSaveVersion>& gameVersion) {
    saveVersion.reset();
    gameVersion.reset();
    GameSaveVersion parsed;
    if (TryParseSaveVersion(gameSave, parsed)) saveVersion = parsed;
    Ref<GameInfo> gameInfo = GameInfo::Instance();
    if (gameInfo && GameSaveVersion::TryParse(gameInfo->Version(), parsed)) gameVersion = parsed;
}

bool SaveFixer::TryParseSaveVersion(const Ref<GameSave>& gameSave, GameSaveVersion& version) {
    version = GameSaveVersion(0, {}, 0);
    if (!gameSave) return false;
    if (GameSaveVersion::TryParse(gameSave->GameSaveVer(), version)) return true;
    // Resets the output again, so that after a failure the caller finds version zero whatever the
    // parser left there.
    version = GameSaveVersion(0, {}, 0);
    return false;
}

// Takes the part after the last slash and drops one trailing suffix: "fixes/abc.asset" gives
// "abc", and "abc" with no slash or suffix comes back unchanged.
std::string SaveFixer::GetAssetNameFromAddress(std::string_view address) {
    const size_t slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    if (name.ends_with(ASSET_SUFFIX)) name.remove_suffix(ASSET_SUFFIX.size());
    return std::string(name);
}

// Reads the version from the asset's name in its address, so fix assets must be named by their
// version to be picked up.
bool SaveFixer::TryGetLocationVersion(const AssetLocation& location, GameSaveVersion& version) {
    version = GameSaveVersion(0, {}, 0);
    if (location.address.empty()) return false;
    return GameSaveVersion::TryParse(GetAssetNameFromAddress(location.address), version);
}

// Both ends are inclusive and compare the number alone. With a save at number 10 and a game at 12,
// fixes 10, 11 and 12 pass while 9 and 13 don't. The full comparison comes first, so a save level
// with the game or ahead of it gets none. Without a game version there is no upper end; without a
// save version nothing passes.
bool SaveFixer::IsInApplyRange(const GameSaveVersion& fixVersion, const std::optional<GameSaveVersion>& saveVersion,
                               const std::optional<GameSaveVersion>& gameVersion) {
    if (!saveVersion) return false;
    if (gameVersion && saveVersion->CompareTo(*gameVersion) >= 0) return false;
    if (fixVersion.NumberAsInt() < saveVersion->NumberAsInt()) return false;
    if (!gameVersion) return true;
    return fixVersion.NumberAsInt() <= gameVersion->NumberAsInt();
}

// Follows the same rule as IsInApplyRange for the save against the game: an unreadable save
// version means no, an unreadable game version means yes.
bool SaveFixer::ShouldApplyCodeFixes(const Ref<GameSave>& gameSave) {
    std::optional<GameSaveVersion> saveVersion;
    std::optional<GameSaveVersion> gameVersion;
    TryGetVersionRange(gameSave, saveVersion, gameVersion);
    if (!saveVersion) return false;
    if (!gameVersion) return true;
    return saveVersion->CompareTo(*gameVersion) < 0;
}

bool SaveFixer::ApplyCodeFixes(SaveFixContext& context) {
    try {
        SaveCodeFixes::Apply(context);
        return false;
    } catch (const std::exception& error) {
        Log::Error("[SaveFixer] Code fixes failed");
        Log::Exception(error);
        return true;
    }
}

// Each operation has its own try, so one that throws is logged and the next still runs. Null or
// disabled operations are skipped and don't count as failures.
bool SaveFixer::ApplyFix(SaveFixContext& context, const Ref<SaveFixData>& fix) {
    if (!fix) return false;
    const std::string assetName = AssetNameOf(fix);
    context.Log("Applying fix [" + assetName + "]");
    bool failed = false;
    for (const Ref<SaveFixOperation>& operation : fix->Operations()) {
        if (!operation || !operation->IsEnabled()) continue;
        try {
            operation->Apply(context);
        } catch (const std::exception& error) {
            Log::Error("[SaveFixer] Operation [" + operation->Summary() + "] in [" + assetName + "] failed");
            Log::Exception(error);
            failed = true;
        }
    }
    return failed;
}

int SaveFixer::CompareFixVersions(const Ref<SaveFixData>& a, const Ref<SaveFixData>& b) {
    return VersionForOrder(a).CompareTo(VersionForOrder(b));
}

int SaveFixer::CountEnabledOperations(const Ref<SaveFixData>& fix) {
    if (!fix) return 0;
    int count = 0;
    for (const Ref<SaveFixOperation>& operation : fix->Operations()) {
        // The same test as in ApplyFix, so the logged count matches the operations that would run.
        if (operation && operation->IsEnabled()) ++count;
    }
    return count;
}

void SaveFixer::LogApplicableFixes(const Ref<GameSave>& gameSave) {
    GameSaveVersion parsed;
    const std::string saveVersion = gameSave ? gameSave->GameSaveVer() : std::string();
    // Also catches a null save, so the load below always has a version to select by.
    if (!TryParseSaveVersion(gameSave, parsed)) {
        Log::Error("[SaveFixer] Save version [" + saveVersion + "] is not parseable, skip applying fixes");
        return;
    }
    LoadedFixes loaded = LoadFixesInRange(gameSave, {});
    const std::string gameVersion = GameVersionText();
    if (loaded.loadFailed) {
        Log::Error("[SaveFixer] Failed to load fix assets. Save version [" + saveVersion + "] client [" + gameVersion +
                   "]");
    } else if (!loaded.fixes.IsEmpty()) {
        Log::Message("[SaveFixer] Fixes that would apply to save [" + saveVersion + "] (client [" + gameVersion +
                     "]):");
        for (const Ref<SaveFixData>& fix : loaded.fixes) {
            Log::Message("[SaveFixer]  - {0} ({1} operations)", AssetNameOf(fix), CountEnabledOperations(fix));
        }
    } else {
        LogNoFixes(saveVersion);
    }
    // Released by hand here, as no guard is set up; a new early return after the load would have
    // to release too.
    loaded.Release();
}

}  // namespace hollowmere
