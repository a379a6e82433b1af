#pragma once

#include <map>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/Prelude.h"
#include "game/ui/framework/FadeFlag.h"

namespace MirelightTechnology {
class GameRes;
class MireWidgetBase;
struct IntVector2;
}  // namespace MirelightTechnology

namespace hollowmere {

class ConveyorSystem;
class ConveyorSystemData;
class CraftSystem;
class DropSystem;
class FightingLevel;
class FightingLevelSystem;
class GameInfo;
class GameLogicsSystem;
class GameSave;
class GameSaveVersion;
class GameSceneConfig;
class GraphHelper;
class GUIElements;
class MovementSystem;
class NetworkPlayer;
class NPCLifeSimulator;
class PerkSystem;
class PlayerController;
class PlayerCustomizationData;
class PlayerData;
class PlayerUniqueCommandHolder;
class QuestSystem;
class RiverDropSystem;
class SaveSlotData;
class UIFade;
class UIMainMenuInfoPanel;
class UpdateManager;
class WgoCustomDeathSystem;
class WgoDelayedEventsSystem;
class WgoDelayedSpawnSystem;
class WorldData;
class ZombiePorterSystem;
class ZombieSystem;
class ZombieSystemData;

enum class GameState { MainMenu, InGame };

// The root of the main scene. It owns the gameplay systems and the running save, starts and leaves games, and is the
// way by which everything else reaches the running game.
class MainGame : public Behaviour {
public:
    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr const char* LOGO_SCENE = "Logos";

    static inline Event<> OnGameStarted;
    static inline Event<> OnGoToMainMenu;
    static inline Event<> OnGamePaused;
    static inline Event<> OnGameUnpaused;

    Weak<GUIElements> guiElements;
    Ref<GameSave> gameSave;  // none until the first game starts; it stays set in the menu afterwards
    Ref<PlayerUniqueCommandHolder> playerUniqueCommandHolder;
    Ref<GameInfo> gameInfo;
    Weak<PlayerController> playerController;
    Weak<GraphHelper> graphHelper;
    Ref<SceneObject> playerTemplate;  // the body of a networked player
    Weak<UpdateManager> updateManager;
    std::string conveyorPresetLoadOnNewGame;

    Ref<MovementSystem> movementSystem;
    Ref<CraftSystem> craftSystem;
    Ref<DropSystem> dropSystem;
    Ref<FightingLevelSystem> fightingLevelSystem;
    Ref<PerkSystem> perkSystem;
    Ref<GameLogicsSystem> gameLogicsSystem;
    Ref<QuestSystem> questSystem;
    Ref<ZombieSystem> zombieSystem;
    Ref<ZombiePorterSystem> zombiePorterSystem;
    Ref<ConveyorSystem> conveyorSystem;
    Ref<RiverDropSystem> riverDropSystem;
    Ref<WgoCustomDeathSystem> wgoCustomDeathSystem;
    Ref<WgoDelayedEventsSystem> wgoDelayedEventsSystem;
    Ref<WgoDelayedSpawnSystem> wgoDelayedSpawnSystem;
    Ref<NPCLifeSimulator> npcLifeSimulator;

    Ref<SaveSlotData> saveSlotData;
    List<Ref<GameSceneConfig>> gameSceneConfigs;

    MainGame();

    static Ref<MainGame> Instance();
    static void SetInstance(const Ref<MainGame>& value);
    static Ref<UpdateManager> GetUpdateManager();
    static Ref<PlayerController> GetPlayerController();
    static std::string ConveyorPresetLoadOnNewGame();
    static Ref<FightingLevel> GetFightingLevel(std::string_view id);

    // These go through the running save, and throw while there is none.
    static Ref<WorldData> GetWorldData();
    static Ref<ZombieSystemData> GetZombieSystemData();
    static Ref<ConveyorSystemData> GetConveyorSystemData();

    static Ref<PlayerData> GetPlayerData();
    // The running player without taking a reference to it, for reads on hot paths; null while there is none.
    static PlayerData* RunningPlayer();
    // Where the running player's values are kept, null while there is none, so that rules read them without a call.
    static const GameRes* const& RunningPlayerValues();
    static void SetPlayerData(const Ref<PlayerData>& value);
    static bool IsGamePaused();
    static void SetIsGamePaused(bool value);

    static std::string EntrySceneToLoad();
    // The scenes that a new game loads after the entry scene.
    static OrderedSet<std::string> FirstQuestSceneIds();

    GameState GetGameState() const { return gameState; }
    Ref<GameSave> GetGameSave() const { return gameSave; }
    void SetGameSave(const Ref<GameSave>& value) { gameSave = value; }
    Ref<SaveSlotData> GetSaveSlotData() const { return saveSlotData; }

    void PauseGame();
    void UnpauseGame();
    void SetSystemsPauseState(bool isPaused);

    void SetMainMenuEnabledState(bool isEnabled);
    static void SetMainMenuMixer(bool active);
    void SetMainMenuInfoPanelEnabled(bool isEnabled);
    // For a window that reaches the menu's corner: hides the makers' names and the version, and says whether they
    // were showing, so that the window can bring them back as they belong when it closes.
    bool HideMainMenuInfoPanel();
    void ShowMainMenuInfoPanelAsItBelongs();
    void CompleteStartupAfterPreloadOverlay();
    // The end of the story: rolls the credits.
    void CompleteGame(bool shouldGoToMenuOnReturn, Callback<> onCreditsWindowClosed = {});

    void StartNewGame(bool skipMainScene = false);
    void StartNewGameInLimitedSaveSlot(int slotIndex, bool skipMainScene = false);
    void StartNewGameWithSlotName(std::string slotName, bool skipMainScene = false);
    void CreateGameSaveAndStart(Ref<PlayerCustomizationData> customizationData);
    void ContinueGame(Ref<SaveSlotData> slot, Ref<GameSave> save);
    Task<> LoadGameScene(bool isNewGame);
    // Gives back what the loaded scenes no longer need. For moments when the screen is covered.
    static Task<> HiddenOptimization();

    void GoToMenu(Callback<> onFadeInComplete = {}, bool skipFadeIn = false, FadeFlag fadeOutFlag = FadeFlag::Common);

    void InitNetwork();
    void PrepareGameForNetwork(Ref<GameSave> save, Ref<NetworkPlayer> networkPlayer, bool isHost);
    void SpawnPlayer(Ref<NetworkPlayer> player);
    // Takes away the body of a networked player who left; true when there was one.
    bool DespawnPlayer(int clientId);
    void DespawnNetworkPlayers();
    int NetworkPlayerBodyCount() const { return static_cast<int>(networkPlayerBodies.size()); }
    // Enters the world of a save that PrepareGameForNetwork has made ready, and loads its entry scene.
    Task<> StartNetworkGame();

private:
    REFLECTED(MainGame);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // False when the content has faults, which leave nothing to build the interface of.
    bool LoadContentAndInterface();
    void RegisterUpdateGroups();
    void FollowServices();
    void OpenStartupMainMenu();
    void OnResolutionChanged(IntVector2 resolution);
    void ApplyMainMenuViewScale();

    void OnWindowOpened(Ref<MireWidgetBase> window);
    void OnWindowClosed(Ref<MireWidgetBase> window);
    void OnAllWindowsClosed();

    void BeginLoading();
    void StartBehindOverlay(Callback<> start);
    void RunStartStep(const Callback<>& start);
    void StartWithNewSave(const Ref<PlayerCustomizationData>& customizationData);
    void StartWithLoadedSave(const Ref<SaveSlotData>& slot, const Ref<GameSave>& save);
    Task<> StartGame(bool isNewGame);
    Task<> StartGameCore(bool isNewGame);
    void AbandonStart();
    void PrepareSaveAndPlayer(bool isNewGame);
    void UpgradeLoadedSave();
    void EnterGame();
    void RegisterBackgroundPreloadTasks();
    Task<bool> AwaitBackgroundPreloadAsync();
    Task<bool> AwaitGameplaySceneLoadAsync(bool isNewGame);
    Task<> TrackGameplayLoad(bool isNewGame);
    Task<> LoadFirstQuestScenes();
    Task<> LoadTheSceneTheKeeperWasSavedIn(std::string sceneId);
    Task<> AfterSceneHasLoaded();
    void TrySetPlayerPosition();
    void RestorePlayerPresentation();
    static float SampleLoadActivity();

    Task<> GoToMenuAfterFadeIn(Ref<UIFade> fadeElement, Callback<> onFadeInComplete, FadeFlag fadeOutFlag);
    void StopRunningGame();
    void ShowMenuPresentation();
    void ResetAllGameData();
    void ResetSessionPresentation();
    static void CloseLingeringCinematic();

    static inline std::string entrySceneToLoadCached;

    Weak<UIMainMenuInfoPanel> uiMainMenuInfoPanel;
    Weak<SceneObject> mainMenuViewObject;  // the backdrop that the camera looks at in the menu
    Vector3 mainMenuViewScaleX1 = {1, 1, 1};
    Vector3 mainMenuViewScaleX2 = {2, 2, 2};

    bool startingNewGame = false;
    bool continueGame = false;
    bool replayAfterSleepOnLoad = false;
    bool deferStartupMainMenu = false;
    bool backgroundPreloadRegistered = false;  // stays set, so the pools are filled once per run
    float gameSceneLoadProgress = 0;
    GameState gameState = GameState::MainMenu;
    // The bodies of the other machines' players, by their network id; none outside a networked game.
    std::map<int, Weak<SceneObject>> networkPlayerBodies;
};

}  // namespace hollowmere
