/*
 * Joins the parts of the player into one object that the game prepares, moves and takes control
 * of. Initialize wires the components and builds the state machine, which then runs on every frame
 * and physics step; PreparePlayerForGame binds the player's data, which most of the later calls
 * read without a check. Two sets of flags, one for control and one for being active, gather the
 * requests of many systems, and their handlers pass the result to the body, the scene object and
 * the eyes. Changes of hit points drive the bar, the quest triggers and death.
 */
#include "game/player/PlayerController.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshGraph.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/definitions/ConstDef.h"
#include "game/environment/WeatherSystem.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/graphs/GraphHelper.h"
#include "game/navigation/graphs/SceneGraphsData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/AttackPlayerStates.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInputHandler.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/SSM.h"
#include "game/player/WispController.h"
#include "game/player/body/PlayerLocalAreaMovement.h"
#include "game/player/customization/PlayerColorCustomizationData.h"
#include "game/player/fishing/PlayerFishingComponent.h"
#include "game/player/ladder/LadderClimbController.h"
#include "game/player/states/BuildPlayerState.h"
#include "game/player/states/FreePlayerState.h"
#include "game/player/states/LadderPlayerState.h"
#include "game/player/states/PlantingPlayerState.h"
#include "game/player/states/WorkPlayerState.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/player/work/ToolComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// A scene that the graph table does not list keeps the graph that the player had.
List<int> RecastGraphSlotsOf(const std::string& sceneId) {
    // An empty list comes back when the helper, its table or the scene's entry is missing. The
    // name is looked up among the configured ones before its indexes are asked for.
    const Ref<GraphHelper> graphs = GraphHelper::Instance();
    const Ref<SceneGraphsData> table = graphs ? graphs->GetSceneGraphsData() : nullptr;
    if (!table || !table->ConfiguredSceneNames().Contains(sceneId)) return {};
    return table->GetRecastGraphIndexesBySceneName(sceneId);
}

}  // namespace

REFLECT_ENUM(TakenControlType);
REFLECT_ENUM(DisabledStateType);

REFLECT(PlayerController, Behaviour) {
    FIELD(playerInteractionComponent);
    FIELD(playerPhysicalBody);
    FIELD(playerView);
    FIELD(playerLocalAreaMovement);
    FIELD(characterCustomizationData);
    FIELD(ladderClimbController);
    FIELD(randPosRadiusForOverlapSearch);
    FIELD(positionRandomizationForOverlapSearch);
    FIELD(overlapRadiusForSearch);
}

// Lifecycle

void PlayerController::Initialize() {
    // A second pass would build another state machine and subscribe UpdateArmorLayers again.
    if (isInitialized) return;
    if (!movementComponent) movementComponent = New<MovementComponent>();
    playerTakenControlMultiFlag.Init({this, &PlayerController::HandleControlChange}, true);
    playerDisabledStateMultiFlag.Init({this, &PlayerController::HandleActiveStateChangedChange}, true);

    playerInputHandler = New<PlayerInputHandler>(this);
    playerPhysicalBody->Init();
    playerInteractionComponent->Init();

    // One animation serves both the tool and the ladder. The view, the body and the interaction
    // component are used unchecked, so they must be assigned; the ladder, work, local movement and
    // attack parts may be absent.
    const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation();
    toolComponent = New<ToolComponent>(animation);
    if (ladderClimbController) ladderClimbController->Init(animation);

    playerWorkComponent = GetComponent<PlayerWorkComponent>();
    attackComponent = GetComponent<AttackComponent>();
    fishingComponent = GetComponent<PlayerFishingComponent>();
    // Needs the tool component made above, so it cannot move ahead of it.
    if (playerWorkComponent) playerWorkComponent->Init(this, toolComponent, playerLocalAreaMovement);
    movementComponent->Init(this);
    movementComponent->SetGDGraphLegSettings(gdGraphLegSettings);
    if (playerLocalAreaMovement) playerLocalAreaMovement->Init(playerPhysicalBody);

    // Comes after the parts are set up, because the ladder state is handed the ladder controller
    // as it stands at this point.
    BuildStateMachine();
    isInitialized = true;
    if (attackComponent) {
        attackComponent->Init(playerPhysicalBody.Get());
        attackComponent->OnWeaponChanged.Add(this, &PlayerController::UpdateArmorLayers);
    }
}

// The order of the states is the order in which the machine offers them the control.
void PlayerController::BuildStateMachine() {
    // The free state goes to the machine's constructor, the others through AddState. Given that
    // order decides who is offered control first, a new state's place in this list matters as much
    // as its presence.
    ssm = New<SSM>(New<FreePlayerState>(this));
    ssm->AddState(New<WorkPlayerState>(this));
    ssm->AddState(New<LadderPlayerState>(this, ladderClimbController));
    ssm->AddState(New<BuildPlayerState>(this));
    ssm->AddState(New<PlantingPlayerState>(this));
    ssm->AddState(New<AttackSwordPlayerState>(this));
    ssm->AddState(New<AttackSwordDefaultPlayerState>(this));
    ssm->AddState(New<AttackSwordFocusedPlayerState>(this));
    ssm->AddState(New<AttackSwordContinuousPlayerState>(this));
    ssm->AddState(New<AttackBowFocusedPlayerState>(this));
    ssm->AddState(New<AttackBowDefaultPlayerState>(this));
    ssm->AddState(New<AttackBowAutoPlayerState>(this));
}

void PlayerController::PreparePlayerForGame(const Ref<PlayerData>& data) {
    SetPlayerData(data);
    const int hp = ConstDef::Get(PLAYER_HP_CONSTS_ID)->IntValue();
    // Set before the subscription below, so this change does not reach HandleHpChanged; the direct
    // call at the end brings the bar up to date instead.
    playerData->hpComponent->SetCustomHpValue(hp, true);
    // Must precede that direct call: with zero hit points it takes the control away for death, and
    // a reset afterwards would hand it back.
    ResetControlState();
    playerData->hpComponent->OnHpChanged.Add(this, &PlayerController::HandleHpChanged);
    HandleHpChanged(playerData->hpComponent);
}

void PlayerController::SetPlayerData(const Ref<PlayerData>& data) {
    // The body and the interaction component get the same data, so the three never work on
    // different players.
    playerData = data;
    playerPhysicalBody->PrepareForGame(data);
    playerInteractionComponent->SetPlayerData(data);
}

void PlayerController::UnPreparePlayerFromGame() {
    // The weapon goes first, then the pose, the armour look and whatever is shown overhead, and
    // the body is released after them.
    if (attackComponent) attackComponent->UnequipWeapon();
    if (const Ref<PlayerAnimation> animation = playerView->GetPlayerAnimation()) {
        animation->SetDirection(Direction::Down);
        animation->SetState(AnimationState::Idle);
        if (const Ref<Animator> animator = animation->GetAnimator()) animator->Rebind();
    }
    SetArmorView(false, {}, true);
    RemoveTheFlag();
    HideOverheadVisuals();
    isOverheadActive = false;
    playerPhysicalBody->UnPrepareFromGame();
    // Undoes the subscription of PreparePlayerForGame; left in place, it would let a player out of
    // the game react to hit points, and preparing again with the same data would add a second one.
    if (playerData) playerData->hpComponent->OnHpChanged.Remove(this, &PlayerController::HandleHpChanged);
}

void PlayerController::OnFrame() {
    if (ssm) ssm->CustomUpdate();
    // Runs after the state machine, so the attached object takes the position the player has once
    // the states have updated. Attaching an object requires the player's data to be set.
    if (attachedWgo && attachedWgo->Data()) attachedWgo->Data()->SetPosition(playerData->Position());
}

void PlayerController::OnPhysicsStep() {
    if (ssm) ssm->CustomFixedUpdate();
}

// Gates

void PlayerController::SetControlTakenType(TakenControlType type, bool isEnabled) {
    Log::Message(Format("Player SetControlTakenType:[{}] isEnabled:[{}]", type, isEnabled));
    playerTakenControlMultiFlag.UpdateFlag(type, isEnabled);
    // Only these two requesters also switch the body's non-kinematic flag; the rest leave its
    // physics as they are.
    if (type == TakenControlType::ByFlow || type == TakenControlType::ByBuilding)
        playerPhysicalBody->SetNonKinematicFlag(PlayerDynamicType::ByFlowPlayerControl, isEnabled);
    const bool keepsItemInHand = type == TakenControlType::BySelf || type == TakenControlType::BySceneLoading;
    // Taking the control drops the item being used, except for the two types above. Giving it back
    // drops nothing, and before the data is set there is nothing to drop.
    if (!isEnabled && !keepsItemInHand && playerData) playerData->RemoveInteractingItem();
    OnControlStateChanged();
}

void PlayerController::HandleControlChange(bool isEnabled) {
    // Only a walk is stopped; a player in any other animation state is left as he is.
    if (!isEnabled && playerData && playerData->charState.Value() == AnimationState::Walk) {
        playerPhysicalBody->StopMoving();
    }
    SetEyesBlinking(static_cast<int>(EyesBlinkingReason::ControlValue), isEnabled);
}

void PlayerController::SetDisabledStateType(DisabledStateType type, bool isEnabled) {
    Log::Message(Format("Player SetDisabledStateType:[{}] isEnabled:[{}]", type, isEnabled));
    playerDisabledStateMultiFlag.UpdateFlag(type, isEnabled);
}

void PlayerController::HandleActiveStateChangedChange(bool isEnabled) {
    // Called before the scene object is switched, so whatever it runs still finds the object in
    // its former state.
    OnActiveStateChanged(isEnabled);
    GetSceneObject()->SetActive(isEnabled);
    SetEyesBlinking(static_cast<int>(EyesBlinkingReason::EnabledState), isEnabled);
}

void PlayerController::SetEyesBlinking(int reason, bool isEnabled) const {
    // The reason arrives as a plain number cast from EyesBlinkingReason. Without a view or an
    // animation the change is dropped, not kept for later.
    const Ref<PlayerAnimation> animation = playerView ? playerView->GetPlayerAnimation() : nullptr;
    if (animation) animation->EyesBlinkingMultiflag().UpdateFlag(static_cast<EyesBlinkingReason>(reason), isEnabled);
}

bool PlayerController::IsControlsEnabledForInteractionHints() const {
    // Working, climbing and attacking take the control but leave the hints up; control taken for
    // another reason, such as death, still counts against them.
    static const List<TakenControlType> IGNORED = {TakenControlType::ByWork, TakenControlType::ByLadder,
                                                   TakenControlType::ByAttack};
    return IsControlsEnabledExcept(IGNORED);
}

bool PlayerController::IsWorkingOn(const Ref<Wgo>& wgo) const {
    // The object is tested first, since a null one would otherwise equal the null that an idle
    // work component may hold.
    return wgo && playerWorkComponent && playerWorkComponent->GetWgo() == wgo;
}

bool PlayerController::IsControlsEnabledExcept(const List<TakenControlType>& ignored) const {
    return playerTakenControlMultiFlag.GetResultFlagExceptFlagTypes(ignored);
}

namespace {

// Every requester of the control, whatever values the enum comes to have.
const std::vector<TakenControlType>& ControlsEnumArray() {
    // Built on the first call and kept, so that a reset does not list the enum anew.
    static const std::vector<TakenControlType> controlsEnumArray = EnumValues<TakenControlType>();
    return controlsEnumArray;
}

}  // namespace

void PlayerController::ResetControlState() {
    // Goes straight to the flags, so the state change is announced once for the whole reset and
    // not once for each type.
    for (const TakenControlType type : ControlsEnumArray()) playerTakenControlMultiFlag.UpdateFlag(type, true);
    OnControlStateChanged();
}

// Hit points

void PlayerController::HandleHpChanged(Ref<HPComponent> hp) {
    if (playerView) playerView->UpdateHpBarState(hp);
    // Comes before the test for zero, so a quest waiting for a number fires ahead of PlayerDead
    // when one blow does both.
    FireHpThresholdEvents(hp);
    if (hp->Hp() != 0) return;
    // Taking the control first lets HandleControlChange stop a walk before the death animation is
    // set. The control stays taken until the animation's revival returns it.
    SetControlTakenType(TakenControlType::ByDeath, false);
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerDead);
    playerPhysicalBody->SetCurrentAnimationState(AnimationState::Death);
}

// Quests wait for the hit points to fall to or through a number; each one passed fires.
void PlayerController::FireHpThresholdEvents(const Ref<HPComponent>& hp) const {
    GlobalEventsSystem::EventsById events;
    // Without any event of this type there is nothing to compare.
    if (!GlobalEventsSystem::GetEvents(GlobalEventsSystem::Event::Type::PlayerHpValueReached, events)) return;
    List<std::string> reached;
    for (const auto& [id, event] : events) {
        int threshold = 0;
        // An id that is not a whole number cannot be a threshold and is passed over.
        if (!Strings::TryParse(id, threshold)) continue;
        // A fall from 50 to 20 reaches 30 and 20, but not 50, where it began, nor 10. Healing
        // reaches none, since no number is both at least the new value and below a smaller old
        // one.
        if (hp->Hp() <= threshold && threshold < hp->PrevHp()) reached.Add(id);
    }
    // The ids are gathered first and fired here, so no trigger runs while the events are being
    // walked through.
    for (const std::string& id : reached)
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerHpValueReached, id);
}

// Scene and position

Ref<GameScene> PlayerController::CurrentGameScene() const {
    // Warns when there is no scene; a caller for whom that is normal can use
    // TryGetCurrentGameScene, which stays silent.
    if (!currentGameScene) {
        Log::Warning("[PlayerController]: no active game scene found");
        return {};
    }
    return currentGameScene;
}

bool PlayerController::TrySetCurrentGameScene(const Ref<GameScene>& scene, std::string_view sceneId) {
    // A failed call leaves the former scene and its graph in place.
    if (!scene) {
        std::string message = "[PlayerController]: failed to set CurrentGameScene";
        if (!sceneId.empty()) message += Format(" for scene [{}]", sceneId);
        Log::Error(message);
        return false;
    }
    currentGameScene = scene;
    const List<int> slots = RecastGraphSlotsOf(scene->Id());
    if (!slots.IsEmpty()) {
        const Ref<Pathfinder> pathfinder = Pathfinder::Active();
        // Only the first listed slot is used. With no active pathfinder the graph is cleared,
        // unlike the case of an unlisted scene, which skips this block.
        sceneRecastGraph = pathfinder ? As<NavMeshGraph>(pathfinder->GraphAt(slots[0])) : nullptr;
    }
    return true;
}

bool PlayerController::TryGetCurrentGameScene(Ref<GameScene>& scene) const {
    // The output is written in either case, so a false result also clears what the caller passed
    // in.
    scene = currentGameScene.Get();
    return static_cast<bool>(currentGameScene);
}

void PlayerController::ClearCurrentGameScene() {
    currentGameScene = {};
    // Dropped along with the scene; otherwise a following scene that the table does not list would
    // inherit this graph.
    sceneRecastGraph = {};
}

void PlayerController::SetPosition(Vector3 position, bool updateWispWgoData, bool instantCameraUpdate) {
    // The body moves first, because the camera and the wisp then catch up with the player's new
    // place.
    playerPhysicalBody->SetPosition(position);
    if (instantCameraUpdate) {
        const Ref<CameraSystem> cameras = CameraSystem::Instance();
        const Ref<CameraController> camera = cameras ? cameras->ActiveCameraController() : nullptr;
        // The camera jumps only if it is following the player's view; one aimed at something else
        // is left alone.
        if (camera && camera->Target() == playerView->GetTransform()) camera->UpdateTargetPosInstant();
    }
    if (playerView->ControllingWispView()) TeleportWispWithPlayer(updateWispWgoData);
}

void PlayerController::TeleportWispWithPlayer(bool updateWispWgoData) const {
    const Ref<WispController> wisp = playerView->GetWispController();
    if (!wisp) return;
    // The teleport goes to the wisp's target, so a wisp without one has its direction updated
    // first.
    if (!wisp->TargetTransform()) playerView->UpdateWispDirection();
    wisp->TeleportToTarget(updateWispWgoData);
}

void PlayerController::SetNotDirectlyInGame(bool active) {
    const Ref<WeatherSystem> weather = WeatherSystem::Instance();
    // Without a weather system there is no mixer controller to reach, and the request is dropped.
    if (!weather) return;
    weather->GetAudioMixerStateController()->SetLayerActive(AudioMixerSnapshotLayer::NotDirectlyInGame, active);
}

void PlayerController::EnableWispControl() { playerView->SetControllingWispView(true); }

void PlayerController::DisableWispControl() { playerView->SetControllingWispView(false); }

// Accessors

Ref<Transform> PlayerController::BubblePoint() const { return playerView->BubblePoint(); }

Ref<Transform> PlayerController::LarryInPocketBubblePoint() const { return playerView->LarryInPocketBubblePoint(); }

Ref<WispController> PlayerController::GetWispController() const { return playerView->GetWispController(); }

Ref<Item> PlayerController::Sword() const {
    const Ref<Item> sword = playerData->toolBeltInventory->GetItemByType(ItemType::Sword);
    // An empty item stands for a missing sword, so the result is not null; Bow does the same. Both
    // need the player's data.
    return sword ? sword : Item::Empty();
}

Ref<Item> PlayerController::Bow() const {
    const Ref<Item> bow = playerData->toolBeltInventory->GetItemByType(ItemType::Bow);
    return bow ? bow : Item::Empty();
}

bool PlayerController::IsWeaponAttackAllowed() const {
    const Ref<FightingGameController> fights = FightingGameController::Registered();
    // No registered fight controller counts as no fight.
    const bool fightRunning = fights && fights->CurrentFightState() != FightState::Disabled;
    return IsWeaponAttackAllowedForArmorView(isArmorViewActive, armorViewUsesHelmet, fightRunning);
}

// Without a helmet the armour look is only for show, unless a fight is on.
bool PlayerController::IsWeaponAttackAllowedForArmorView(bool armorViewActive, bool usesHelmet, bool fightRunning) {
    // Refuses one combination of the eight: look active, no helmet, no fight. Adding a helmet or
    // starting a fight allows the attack again, as does taking the look off.
    return !(armorViewActive && !usesHelmet && !fightRunning);
}

Direction PlayerController::GetDirection() const {
    return DirectionExtensions::ConvertFromVector2(playerData->GetDirection());
}

// The mover's contract

Vector3 PlayerController::MovablePosition() const { return playerData->Position(); }

void PlayerController::SetMovablePosition(Vector3 position) {
    // The last argument is what sets this apart from the setter below: true lets the move change
    // the direction, false keeps it.
    playerPhysicalBody->MoveByPosition(position, playerData->GetDirection(), true);
}

Vector3 PlayerController::MovablePositionWithoutDirectionChange() const { return playerData->Position(); }

void PlayerController::SetMovablePositionWithoutDirectionChange(Vector3 position) {
    playerPhysicalBody->MoveByPosition(position, playerData->GetDirection(), false);
}

Vector2 PlayerController::MovableDirection() const { return playerData->GetDirection(); }

// Writes to the data only; the body is not told here.
void PlayerController::SetMovableDirection(Vector2 direction) { playerData->SetDirection(direction); }

void PlayerController::OnPathStart() {
    // The movement component's flag is off while a path runs, and OnPathComplete must follow to
    // turn it on again.
    playerPhysicalBody->SetNonKinematicFlag(PlayerDynamicType::ByMovementComponent, false);
}

void PlayerController::OnPathComplete(Ref<MovementComponent>) {
    // Restored before the stop, so StopMoving acts on a body whose flag is already back.
    playerPhysicalBody->SetNonKinematicFlag(PlayerDynamicType::ByMovementComponent, true);
    playerPhysicalBody->StopMoving();
}

}  // namespace hollowmere
