/*
 * Defines how the game reads and logs its version, checks its launch arguments and removes
 * managers that sit outside the main scene, and registers the types involved for reflection.
 */
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/diagnostics/ModLoaderDetection.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/LaunchArguments.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/startup/SceneMarkers.h"

namespace hollowmere {

REFLECT(GameInfo, Asset) {
    FIELD(version);
    FIELD(gitCommitShortHash);
    FIELD(showVersionInGame);
}
REFLECT(SystemsContainer, Behaviour) {}
REFLECT(SceneHelper, Behaviour) {}

int GameInfo::GetVersion() const {
    // Dots are dropped, not read as separators: "1.2.3" gives 123. Any other text that is not a
    // number throws.
    const std::string digits = Strings::Replace(version, ".", "");
    int number = 0;
    if (!Strings::TryParse(digits, number)) throw ArgumentException("Can't parse version: " + digits);
    return number;
}

void GameInfo::LogStartupVersion() {
    const Ref<GameInfo> info = Instance();
    Log::Message("Starting game, ver. {0}.{1}", info->version, info->gitCommitShortHash);
    ModLoaderDetection::LogAfterVersion();
}

bool LaunchArguments::ShowSaveFilename() {
    // Looked up on the first call and then kept for the whole run.
    static const bool showSaveFilename = HasArgument(ShowSaveFilenameArgument);
    return showSaveFilename;
}

bool LaunchArguments::LimitedSaveSlots() {
    static const bool limitedSaveSlots = HasArgument(LimitedSaveSlotsArgument);
    return limitedSaveSlots;
}

bool LaunchArguments::HasArgument(std::string_view argument) {
    const std::string wanted = Strings::ToLower(argument);
    // The whole argument has to match, apart from case; one with a value appended does not.
    return std::ranges::any_of(Application::Arguments(),
                               [&](const std::string& given) { return Strings::ToLower(given) == wanted; });
}

// True means the whole object is being destroyed, not just the component, so the caller should
// stop its own setup.
bool SystemsContainer::TryDestroyManagerIfNotOnMainScene(const Ref<Component>& component) {
    const Ref<SceneObject> object = component->GetSceneObject();
    if (object->GetScene()->Name() == MainGame::MAIN_SCENE) return false;
    Destroy(object);
    return true;
}

}  // namespace hollowmere
