#pragma once

#include "engine/scene/Behaviour.h"
#include "game/crafting/IWorker.h"
#include "game/foundation/Direction.h"
#include "game/foundation/MultiFlag.h"
#include "game/navigation/movement/IMovable.h"
#include "game/navigation/movement/MovementComponent.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

class AttackComponent;
class CraftDefBase;
class CraftElement;
class GameScene;
class HPComponent;
class Item;
class LadderClimbController;
class MovementComponent;
class MultiInventory;
class PlayerActivity;
class PlayerColorCustomizationData;
class SkinPresetHM2;
class PlayerData;
class PlayerFishingComponent;
class PlayerInputHandler;
class PlayerInteractionComponent;
class PlayerLocalAreaMovement;
class PlayerPhysicalBody;
class PlayerView;
class PlayerWorkComponent;
class SSM;
class TeleportDataBase;
class ToolComponent;
class Wgo;
class WgoData;
class WispController;
enum class CraftStatus;
enum class ItemType;

// Who may take the player's control away.
enum class TakenControlType {
    ByWork,
    ByUI,
    ByLadder,
    ByFlow,
    ByTeleport,
    BySleep,
    ByAttack,
    ByDeath,
    ByFishing,
    ByBuilding,
    BySelf,
    ByCinematics,
    BySceneLoading,
    ByRest,
    ByAnswers,  // a dialogue's answers are on screen
};

// Who may switch the whole player object off.
enum class DisabledStateType { ByMainMenu, ByFlowScript, BySceneLoading };

// The player character's hub: it wires the components on the player's object, binds them to the saved record of a
// game, drives the state machine and keeps the two gates that other systems use to stop the player.
class PlayerController : public Behaviour, public IWorker, public IMovable {
public:
    static constexpr std::string_view PLAYER_HP_CONSTS_ID = "player_hp";

    Event<> OnControlStateChanged;
    Event<bool> OnActiveStateChanged;
    // After a teleport has set the new position.
    static inline Event<> OnPlayerTeleported;

    // Lifecycle

    void Initialize();
    void PreparePlayerForGame(const Ref<PlayerData>& data);
    void UnPreparePlayerFromGame();
    void SetPlayerData(const Ref<PlayerData>& data);

    // Gates. False takes the control (or switches the player off) on behalf of `type`, true gives it back.

    void SetControlTakenType(TakenControlType type, bool isEnabled);
    void SetDisabledStateType(DisabledStateType type, bool isEnabled);
    bool IsControlsEnabled() const { return playerTakenControlMultiFlag.ResultFlag(); }
    bool IsControlsEnabledForInteractionHints() const;
    // The object that the player's work state is working at.
    bool IsWorkingOn(const Ref<Wgo>& wgo) const;
    bool IsControlsEnabledExcept(const List<TakenControlType>& ignored) const;
    bool IsControlEnabledByType(TakenControlType type) const { return playerTakenControlMultiFlag.GetFlag(type); }
    void ResetControlState();

    // Scene and position

    // None, with a warning, while the player is in no live scene.
    Ref<GameScene> CurrentGameScene() const;
    void SetCurrentGameScene(const Ref<GameScene>& scene) { TrySetCurrentGameScene(scene, {}); }
    bool TrySetCurrentGameScene(const Ref<GameScene>& scene, std::string_view sceneId);
    bool TryGetCurrentGameScene(Ref<GameScene>& scene) const;
    void ClearCurrentGameScene();
    void SetPosition(Vector3 position, bool updateWispWgoData = true, bool instantCameraUpdate = false);
    static void SetNotDirectlyInGame(bool active);

    // Teleport (PlayerTeleport.cpp)

    // False when the target refuses; otherwise the move finishes over the next frames.
    static bool Teleport(Ref<TeleportDataBase> target);
    void TryTeleportPlayerToAnyFreePlace();
    static bool IsOverlappingSomething(Vector3 position, Vector3 direction, float radius);

    // Carried items, the item in hand, armour and the banner (PlayerControllerLooks.cpp)

    void SetOverheadItem(const Ref<Item>& item);
    void SetOverheadItems(const List<Ref<Item>>& items);
    void RemoveOverheadItem();
    void HideOverhead() { SetOverheadVisualsSuppressed(true); }
    void ShowOverhead() { SetOverheadVisualsSuppressed(false); }
    void SetOverheadVisualsSuppressed(bool suppressed);
    void HideOverheadVisuals();
    bool IsOverheadActive() const { return isOverheadActive; }
    void SetInteractingItem(const Ref<Item>& item, int totalCount);
    void RemoveInteractingItem();
    void SetArmorView(bool isActive, std::optional<int> armorIndex = {}, bool withHelmet = true);
    void UpdateArmorLayers();
    void TryEquipArmorFromInventory();
    int GetEquippedArmorColorIndex() const;
    static bool TryParseIndexFromItemId(std::string_view itemId, int& index);
    void AttachTheFlag(const Ref<Wgo>& flagWgo);
    // The flag that was carried, for the caller to place; none without one.
    Ref<Wgo> RemoveTheFlag();
    // The flag carried on the back; none without one.
    Ref<Wgo> AttachedWgo() const { return attachedWgo; }
    // The look the player's sprites wear now, for portraits of the keeper; none before the view has one.
    Ref<SkinPresetHM2> CurrentSkinPreset() const;

    void EnableWispControl();
    void DisableWispControl();

    // Parts of the player

    Ref<PlayerData> GetPlayerData() const { return playerData; }
    Ref<PlayerPhysicalBody> PhysicalBody() const { return playerPhysicalBody; }
    Ref<PlayerView> View() const { return playerView; }
    Ref<PlayerInteractionComponent> GetPlayerInteractionComponent() const { return playerInteractionComponent; }
    Ref<PlayerLocalAreaMovement> GetPlayerLocalAreaMovement() const { return playerLocalAreaMovement; }
    Ref<PlayerInputHandler> GetPlayerInputHandler() const { return playerInputHandler; }
    Ref<PlayerWorkComponent> GetPlayerWorkComponent() const { return playerWorkComponent; }
    Ref<ToolComponent> GetToolComponent() const { return toolComponent; }
    Ref<PlayerFishingComponent> FishingComponent() const { return fishingComponent; }
    Ref<AttackComponent> GetAttackComponent() const { return attackComponent; }
    Ref<MovementComponent> GetMovementComponent() const { return movementComponent; }
    Ref<PlayerColorCustomizationData> CharacterCustomizationData() const { return characterCustomizationData; }
    Ref<SSM> Ssm() const { return ssm; }
    Ref<LadderClimbController> GetLadderClimbController() const { return ladderClimbController; }
    Ref<Transform> BubblePoint() const;
    Ref<Transform> LarryInPocketBubblePoint() const;
    Ref<WispController> GetWispController() const;
    Ref<Item> Sword() const;
    Ref<Item> Bow() const;
    bool IsWeaponAttackAllowed() const;
    static bool IsWeaponAttackAllowedForArmorView(bool armorViewActive, bool usesHelmet, bool fightRunning);
    Direction GetDirection() const;
    Ref<PlayerActivity> CurWorkActivity() const { return curWorkActivity; }
    // The navigation mesh of the player's scene; none while it has none.
    Ref<NavMeshGraph> SceneRecastGraph() const { return sceneRecastGraph; }

    // The mover's contract

    Vector3 MovablePosition() const override;
    void SetMovablePosition(Vector3 position) override;
    Vector3 MovablePositionWithoutDirectionChange() const override;
    void SetMovablePositionWithoutDirectionChange(Vector3 position) override;
    Vector2 MovableDirection() const override;
    void SetMovableDirection(Vector2 direction) override;
    std::string MovableObjectId() const override { return "Player"; }
    void OnPathStart() override;
    void OnPathComplete(Ref<MovementComponent> component) override;

    // The worker's contract (PlayerControllerWorker.cpp)

    SGuid Id() const override;
    Ref<PlayerActivity> WorkerActivity() const { return curWorkActivity; }
    Ref<MultiInventory> WorkerMultiInventory() const;
    Ref<Inventory> WorkerInventory() override;
    Ref<Inventory> WorkerToolInventory() const;
    int GetMasteryLevelForTalentBranch(std::string_view talentId, const Ref<CraftDefBase>& craftDef = {}) override;
    // The same for the keeper of that record, whose tools count: a guest's on the host.
    int MasteryLevelOf(const Ref<PlayerData>& record, std::string_view talentId,
                       const Ref<CraftDefBase>& craftDef = {}) const;
    bool HasToolForWork(const Ref<WgoData>& wgo, const Ref<CraftDefBase>& craftDef) const;
    bool HasToolForWork(const Ref<WgoData>& wgo, ItemType& possibleTool) const;
    int GetPerksCraftMasteryBonusValue(const Ref<CraftDefBase>& craftDef) const override;
    int GetPerksCraftStartTicksBonusValue(const Ref<CraftDefBase>& craftDef) const;
    int GetPerksCraftAddTotalProgressTicksValue(const Ref<CraftDefBase>& craftDef) const;
    float GetPerksEnergyBonusValue(const Ref<CraftDefBase>& craftDef) const;
    float GetPerksInsanityBonusValue(const Ref<CraftDefBase>& craftDef) const;
    Ref<Item> GetToolForWorkOnCraft(const Ref<WgoData>& wgo, const Ref<CraftDefBase>& craftDef) const override;
    CraftStatus CheckWorkerDependentValues(const Ref<CraftElement>& element, float deltaTime, bool skipEnergyCheck,
                                           bool skipInsanityCheck) const;
    void AddRes(std::string_view type, float value) override;
    void MultiplyRes(std::string_view type, float factor) override;
    void SetRes(std::string_view type, float value) override;
    float GetRes(std::string_view type, float defaultValue = 0) const override;
    void SetHPActivity(const Ref<WgoData>& wgo);
    void SetCraftActivity(const Ref<WgoData>& wgo);
    void ClearWorkActivity();

private:
    REFLECTED(PlayerController);

    void OnFrame() override;
    void OnPhysicsStep() override;

    void HandleControlChange(bool isEnabled);
    void HandleActiveStateChangedChange(bool isEnabled);
    void HandleHpChanged(Ref<HPComponent> hp);
    void FireHpThresholdEvents(const Ref<HPComponent>& hp) const;
    void BuildStateMachine();
    void SetEyesBlinking(int reason, bool isEnabled) const;
    void TeleportWispWithPlayer(bool updateWispWgoData) const;
    void ReplaceWorkActivity(const Ref<PlayerActivity>& activity);

    Weak<PlayerInteractionComponent> playerInteractionComponent;
    Weak<PlayerPhysicalBody> playerPhysicalBody;
    Weak<PlayerView> playerView;
    Weak<PlayerLocalAreaMovement> playerLocalAreaMovement;
    Ref<PlayerColorCustomizationData> characterCustomizationData;
    Weak<LadderClimbController> ladderClimbController;
    float randPosRadiusForOverlapSearch = 1.4f;
    float positionRandomizationForOverlapSearch = 0.3f;
    float overlapRadiusForSearch = 0.22f;

    MultiFlagAND<TakenControlType> playerTakenControlMultiFlag;
    MultiFlagAND<DisabledStateType> playerDisabledStateMultiFlag;
    Ref<PlayerData> playerData;
    Weak<GameScene> currentGameScene;
    Ref<ToolComponent> toolComponent;
    Weak<PlayerWorkComponent> playerWorkComponent;
    Weak<PlayerFishingComponent> fishingComponent;
    Weak<AttackComponent> attackComponent;
    Ref<MovementComponent> movementComponent;
    MovementComponent::GDGraphLegSettings gdGraphLegSettings = MovementComponent::GDGraphLegSettings::WalkOnly;
    Ref<PlayerInputHandler> playerInputHandler;
    Weak<Wgo> attachedWgo;  // the banner carried on the back
    Ref<SSM> ssm;
    bool isInitialized = false;
    bool isOverheadActive = false;
    bool overheadVisualsSuppressed = false;
    bool isArmorViewActive = false;
    bool armorViewUsesHelmet = true;
    Ref<PlayerActivity> curWorkActivity;
    Weak<NavMeshGraph> sceneRecastGraph;
};

}  // namespace hollowmere
