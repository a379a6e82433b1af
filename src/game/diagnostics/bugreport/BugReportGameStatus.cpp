/*
 * Builds the map that describes the running game for a report. Build creates the map and Fill
 * passes it through a chain of helpers, each adding its own keys. Data that isn't there mostly
 * means an absent key rather than an empty value, so a reader has to expect gaps. An exception
 * that escapes a helper ends the chain, but the keys set before it are kept and "collectError" is
 * added.
 */
#include "game/diagnostics/bugreport/BugReportGameStatus.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "game/diagnostics/ModLoaderDetection.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/diagnostics/bugreport/BugReporter.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/mods/SteamWorkshopInstalledItems.h"
#include "game/mods/code/BepInExBridge.h"
#include "game/mods/code/CodeModHost.h"
#include "game/mods/code/CodeModRecord.h"
#include "game/net/INetworkManager.h"
#include "game/net/MireNetwork.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere::BugReportGameStatus {
namespace {

// Whole seconds, never negative, and at most what a 32-bit counter holds.
int64_t ElapsedSeconds(TimeSpan span) {
    // Fractions are cut off, so 59.9 gives 59. A clock that was set back gives a negative span,
    // reported as 0. Both bounds are tested before the cast, because converting a double that
    // doesn't fit the integer type is undefined.
    const double seconds = span.TotalSeconds();
    if (seconds <= 0) return 0;
    if (seconds >= 2147483647.0) return 2147483647;
    return static_cast<int64_t>(seconds);
}

// A network layer that isn't initialized, has no manager or throws counts as single player.
// Catching here lets Fill go on to the later keys.
bool IsMultiplayer() {
    try {
        const Ref<INetworkManager> manager = MireNetwork::IsInitialized() ? MireNetwork::GetNetworkManager() : nullptr;
        return manager && manager->IsCoopGame();
    } catch (const std::exception&) {
        return false;
    }
}

// Leaves the key out for empty text instead of writing an empty string.
void SetIfNotEmpty(Document& status, std::string name, const std::string& text) {
    if (!text.empty()) status.Set(std::move(name), Document::Text(text));
}

Document TextList(const List<std::string>& texts) {
    Document list = Document::EmptyList();
    for (const std::string& text : texts) list.Add(Document::Text(text));
    return list;
}

void AddScenes(Document& status) {
    List<std::string> engineScenes;
    for (const Ref<Scene>& scene : Scenes::Loaded()) {
        if (scene) engineScenes.Add(scene->Name());
    }
    // The engine's scene list is written even when empty, while the game's scene ids appear only
    // if a GameSceneManager is found, on an inactive object too.
    status.Set("loadedEngineScenes", TextList(engineScenes));
    if (const Ref<Scene> active = Scenes::Active()) status.Set("activeEngineScene", Document::Text(active->Name()));
    if (const Ref<GameSceneManager> manager = Scenes::FindComponent<GameSceneManager>(Inactive::Include)) {
        status.Set("loadedGameSceneIds", TextList(manager->LoadedGameSceneIds()));
    }
}

// Works from the general to the particular: without player data nothing is added, and without a
// controller the scene and zone are still reported but the position is not.
void AddPlayer(Document& status) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    SetIfNotEmpty(status, "currentGameSceneId", player->currentGameSceneId);
    if (const Ref<WorldZoneData> zone = player->CurrentWorldZoneData()) SetIfNotEmpty(status, "worldZoneId", zone->id);
    const Ref<PlayerController> controller = MainGame::GetPlayerController();
    if (!controller) return;
    const Vector3 position = controller->MovablePosition();
    Document place = Document::EmptyMap();
    // Three decimals are kept, so 12.34567 is sent as 12.346.
    place.Set("x", Document::Double(Math::Round(static_cast<double>(position.x), 3)));
    place.Set("y", Document::Double(Math::Round(static_cast<double>(position.y), 3)));
    place.Set("z", Document::Double(Math::Round(static_cast<double>(position.z), 3)));
    status.Set("playerPosition", std::move(place));
}

// Fill calls this whatever the game state, so a missing game, save or environment has to be
// accepted here.
void AddTimeOfWorld(Document& status, const Ref<MainGame>& game) {
    const Ref<GameSave> save = game ? game->GetGameSave() : nullptr;
    if (!save || !save->environmentData) return;
    status.Set("day", Document::Integer(save->environmentData->Day()));
    // Rounded to four decimals: 0.123456 becomes 0.1235.
    status.Set("timeOfDay", Document::Double(Math::Round(static_cast<double>(save->environmentData->TimeOfDay()), 4)));
}

void AddSlot(Document& status, const Ref<SaveSlotData>& slot) {
    if (!slot) return;
    SetIfNotEmpty(status, "slotName", slot->slotName);
    SetIfNotEmpty(status, "gameSaveVersion", slot->gameSaveVersion);
    SetIfNotEmpty(status, "saveDateTime", slot->saveDateTime);
    // The reporter's own record of the last save comes first and is measured against UTC. Only
    // without it is the slot's stored date used.
    if (const std::optional<DateTime> saved = BugReporter::LastSaveUtc()) {
        status.Set("secondsSinceLastSave", Document::Integer(ElapsedSeconds(DateTime::UtcNow() - *saved)));
    } else if (!slot->saveDateTime.empty()) {
        // A slot that was never written has no date, and asking for one would log an error into the report's own log.
        try {
            // This `saved` is the slot's date and hides the empty optional above. It is compared
            // with Now rather than UtcNow, so the two branches must not swap clocks.
            const DateTime saved = slot->GetSaveDateTime();
            // A default DateTime means no usable date; without this test, the elapsed time would
            // be counted from the default value.
            if (saved != DateTime()) {
                status.Set("secondsSinceLastSave", Document::Integer(ElapsedSeconds(DateTime::Now() - saved)));
            }
        } catch (const std::exception&) {
            // An unreadable date leaves the key out.
        }
    }
    // Independent of the save time: a session that has loaded but not yet saved still reports this
    // key.
    if (const std::optional<DateTime> loaded = BugReporter::LastLoadUtc()) {
        status.Set("secondsSinceLoad", Document::Integer(ElapsedSeconds(DateTime::UtcNow() - *loaded)));
    }
}

void AddSession(Document& status) {
    status.Set("sessionRealtimeSeconds", Document::Integer(static_cast<int64_t>(Time::RealtimeSinceStartup())));
    status.Set("timeScale", Document::Float(Time::TimeScale()));
    // Rounded before the conversion to an integer, so 59.7 is reported as 60.
    status.Set("fps", Document::Integer(Math::ToInt(Math::Round(BugReporter::CurrentFps()))));
    if (const Ref<MireWidgetBase> window = MireWindowsStackController::ActiveWindow()) {
        status.Set("activeWindow", Document::Text(TypeOf(*window).Name()));
    }
}

// When Steam isn't ready the key is missing; when it is ready and nothing is subscribed the list
// is empty. A reader can tell the two cases apart.
void AddWorkshopMods(Document& status) {
    if (!SteamWorkshopInstalledItems::IsSteamReady()) return;
    Document mods = Document::EmptyList();
    for (const SteamWorkshopInstalledItems::SubscribedItem& item : SteamWorkshopInstalledItems::GetSubscribedMods()) {
        Document mod = Document::EmptyMap();
        // Written as text so that a long id keeps all its digits in readers that hold numbers as
        // doubles.
        mod.Set("id", Document::Text(Format("{0}", item.id)));
        mod.Set("installed", Document::Bool(item.installed));
        SetIfNotEmpty(mod, "title", item.title);
        mods.Add(std::move(mod));
    }
    status.Set("workshopMods", std::move(mods));
}

Document DescribeCodeMod(const CodeModRecord& record) {
    Document mod = Document::EmptyMap();
    mod.Set("id", Document::Text(record.id));
    mod.Set("kind", Document::Text(ToString(record.kind)));
    mod.Set("status", Document::Text(ToString(record.status)));
    mod.Set("local", Document::Bool(record.isLocal));
    SetIfNotEmpty(mod, "title", record.title);
    SetIfNotEmpty(mod, "version", record.version);
    // Zero stands for a mod without a workshop id, and the key is then left out.
    if (record.workshopId != 0) mod.Set("workshopId", Document::Text(Format("{0}", record.workshopId)));
    SetIfNotEmpty(mod, "error", record.error);
    return mod;
}

// Unlike "workshopMods", this list doesn't depend on Steam and is written even when no record
// exists. The name of another loader is added only if one is present.
void AddCodeMods(Document& status) {
    Document mods = Document::EmptyList();
    for (const Ref<CodeModRecord>& record : CodeModHost::Records()) {
        if (record) mods.Add(DescribeCodeMod(*record));
    }
    status.Set("codeMods", std::move(mods));
    status.Set("bepinexInstalled", Document::Bool(BepInExBridge::IsInstalled()));
    status.Set("workshopSyncStub", Document::Bool(BepInExBridge::StubInstalled()));
    if (BepInExBridge::ThirdPartyLoaderPresent()) {
        status.Set("thirdPartyLoader", Document::Text(BepInExBridge::ThirdPartyLoaderName()));
    }
}

void AddBuildFlags(Document& status) {
    status.Set("devBuild", Document::Bool(false));
    status.Set("demoBuild", Document::Bool(false));
    status.Set("editor", Document::Bool(false));
    // The key appears only when a capture time is on record.
    if (const std::optional<DateTime> captured = BugReportScreenshot::CapturedAtUtc()) {
        status.Set("screenshotCapturedAtUtc", Document::Text(captured->ToString("o")));
    }
}

// The order matters when something throws, since later keys are then lost; the basic state is
// therefore already in the map before the scene, mod and slot queries run. The player is described
// only in a running game.
void Fill(Document& status, const Ref<SaveSlotData>& slot) {
    const Ref<MainGame> game = MainGame::Instance();
    const bool inGame = game && game->GetGameState() == GameState::InGame;
    status.Set("gameState", Document::Text(game ? ToString(game->GetGameState()) : "Unknown"));
    status.Set("isMultiplayer", Document::Bool(IsMultiplayer()));
    status.Set("inGame", Document::Bool(inGame));
    AddScenes(status);
    if (inGame) AddPlayer(status);
    AddTimeOfWorld(status, game);
    AddSlot(status, slot);
    AddSession(status);
    AddWorkshopMods(status);
    AddCodeMods(status);
    ModLoaderDetection::AddMetadata(status);
    AddBuildFlags(status);
}

}  // namespace

Document Build(const Ref<SaveSlotData>& slot) {
    // Declared outside the try so that both handlers can add to the partly filled map and return
    // it.
    Document status = Document::EmptyMap();
    try {
        Fill(status, slot);
    } catch (const Exception& failure) {
        // An engine exception is recorded by its own name; the handler below has only the general
        // word "Exception" for the others. The full message goes to the log, not into the map.
        status.Set("collectError", Document::Text(failure.Name()));
        Log::Warning("[BugReporter] gameStatus was only partially collected: {0}", failure.what());
    } catch (const std::exception& failure) {
        status.Set("collectError", Document::Text("Exception"));
        Log::Warning("[BugReporter] gameStatus was only partially collected: {0}", failure.what());
    }
    return status;
}

}  // namespace hollowmere::BugReportGameStatus
