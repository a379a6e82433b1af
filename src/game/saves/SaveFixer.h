#pragma once

#include <optional>

#include "engine/assets/AssetHandle.h"
#include "game/Prelude.h"
#include "game/saves/GameSaveVersion.h"

namespace engine {
struct AssetLocation;
}

namespace hollowmere {

class GameSave;
class GameSceneConfig;
class SaveFixContext;
class SaveFixData;

// Upgrades a save that an older version wrote: first the fixes built into the code, then the fix assets whose
// version lies between the save's and the game's. It never stamps the version itself; its caller does that when
// the whole pass went well.
namespace SaveFixer {

// The fix assets that one pass applies; the pass releases it.
struct LoadedFixes {
    List<Ref<SaveFixData>> fixes;  // in the order they are applied
    bool loadFailed = false;
    AssetHandle locationsHandle;  // the listing of the label's entries
    AssetHandle assetsHandle;     // the load of the chosen fix assets

    static LoadedFixes FromExisting(Ref<SaveFixData> fix);
    void Release();
};

// False when a step failed, the fix assets could not be read, or the save's version does not read.
bool Apply(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs);
// For the developer: runs the pass with this one fix, whatever its version, and without the code fixes.
void ApplyForce(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs,
                const Ref<SaveFixData>& fix);
// For the developer: logs which fix assets would apply, and changes nothing.
void LogApplicableFixes(const Ref<GameSave>& gameSave);
bool TryParseSaveVersion(const Ref<GameSave>& gameSave, GameSaveVersion& version);
int CountEnabledOperations(const Ref<SaveFixData>& fix);

bool ApplyInternal(const Ref<GameSave>& gameSave, const List<Ref<GameSceneConfig>>& gameSceneConfigs,
                   const Ref<SaveFixData>& forcedFix);
LoadedFixes LoadFixesInRange(const Ref<GameSave>& gameSave, const Ref<SaveFixData>& forcedFix);
void TryGetVersionRange(const Ref<GameSave>& gameSave, std::optional<GameSaveVersion>& saveVersion,
                        std::optional<GameSaveVersion>& gameVersion);
bool TryGetLocationVersion(const engine::AssetLocation& location, GameSaveVersion& version);
std::string GetAssetNameFromAddress(std::string_view address);
bool IsInApplyRange(const GameSaveVersion& fixVersion, const std::optional<GameSaveVersion>& saveVersion,
                    const std::optional<GameSaveVersion>& gameVersion);
bool ShouldApplyCodeFixes(const Ref<GameSave>& gameSave);
// Both answer true when something failed.
bool ApplyCodeFixes(SaveFixContext& context);
bool ApplyFix(SaveFixContext& context, const Ref<SaveFixData>& fix);
int CompareFixVersions(const Ref<SaveFixData>& a, const Ref<SaveFixData>& b);

}  // namespace SaveFixer

}  // namespace hollowmere
