/*
 * Finds an object near the player that can be worked on, brings the player to its dock point and
 * drives the tool there. A search sets the current dock point and, if it succeeds, the current
 * object; TryStartInteraction then makes the player its worker and either starts a walk or a
 * swing. UpdateInteraction, called on physics steps, continues whichever is under way. While
 * walking or working the body is held under a by-work flag, and StopInteraction must run to give
 * it back and clear the target. A delay between searches keeps the player from being pulled
 * straight on to the next object.
 */
#include "game/player/work/PlayerWorkComponent.h"

#include "engine/navigation/Path.h"
#include "engine/navigation/PathRequester.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "game/building/BuildMoveHelper.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenBedNavigation.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/GuestUse.h"
#include "game/player/PlayerActivity.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerInteractionComponent.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/body/PlayerLocalAreaMovement.h"
#include "game/player/work/ToolComponent.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

constexpr int DOCK_POINT_MASK = 128;  // layer 7
constexpr int DOCK_POINT_QUERY_LIMIT = 100;
constexpr float DOCK_SEARCH_RADIUS = 1.5f;
constexpr float ANGLE_PENALTY_PER_DEGREE = 0.0026666666f;  // 0.48 for turning right round

// The queue has to hold something: a station with crafting but an empty queue offers no manual
// work.
bool IsManuallyCraftableWithQueue(const Ref<WgoData>& record) {
    const Ref<CraftComponent> crafts = record->GetCraftComponent();
    return crafts && !record->Definition()->isAutoCrafter && !crafts->CraftElementsQueue().IsEmpty();
}

bool HasHitPointWork(const Ref<WgoData>& record) {
    const Ref<HPComponent> hp = record->HpComponent();
    if (!hp) return false;
    const int factor = record->Definition()->playerHpActivityMod;
    // The sign of the factor picks the kind of work. A positive one needs hit points left to take,
    // a negative one needs some missing: at 40 of 100 both apply, at 100 of 100 only the positive,
    // and a factor of 0 offers none.
    return (hp->Hp() > 0 && factor > 0) || (factor < 0 && hp->Hp() < hp->MaxHpValue());
}

// Turning towards a dock point that lies behind costs as much as walking half a metre.
float AnglePenalty(Vector2 facing, Vector3 offset) {
    // Height is left out, so a dock point on a step above the player isn't penalised for it.
    const Vector2 ground{offset.x, offset.z};
    // With no facing, or a dock point right at the player's feet, there is no angle to measure, so
    // nothing is added.
    if (facing.SqrMagnitude() < 1e-12f || ground.SqrMagnitude() < 1e-12f) return 0;
    // A dock point square to the side, at 90 degrees, adds 0.24 to its cost.
    return Vector2::Angle(facing, ground) * ANGLE_PENALTY_PER_DEGREE;
}

bool HasInteractableCollider(const Ref<Wgo>& wgo) {
    const Ref<WgoPart> main = wgo->MainWgoPart();
    return main && !main->InteractableColliders().IsEmpty();
}

}  // namespace

REFLECT(PlayerWorkComponent, Behaviour) {}

// Must run before any search or interaction. WorkIsTookControl and IsMoving check their parts and
// answer false until then.
void PlayerWorkComponent::Init(const Ref<PlayerController>& controller, const Ref<ToolComponent>& tool,
                               const Ref<PlayerLocalAreaMovement>& localAreaMovement) {
    playerController = controller;
    toolComponent = tool;
    playerLocalAreaMovement = localAreaMovement;
}

bool PlayerWorkComponent::WorkIsTookControl() const {
    return toolComponent && toolComponent->IsControlTakenByAnimation();
}

bool PlayerWorkComponent::IsMoving() const {
    return playerLocalAreaMovement && playerLocalAreaMovement->IsMovementStarted();
}

// Target search

void PlayerWorkComponent::FindWgoToWork(const List<Ref<Wgo>>& onlyWgoInList) {
    if (isMagnetismDelayed) {
        // The delay only begins to count with the first request after a find. Until someone asks
        // again, the timer stands still.
        canUpdateMagnetismDelayTimer = true;
        return;
    }
    // Facing doesn't matter for the listed objects. If none of them serves, the search widens to
    // everything nearby, and there facing counts.
    Ref<Wgo> found = onlyWgoInList.IsEmpty() ? nullptr : FindWgoToWorkWith(true, onlyWgoInList);
    if (!found) found = FindWgoToWorkWith(false, {});
    if (!found) return;
    currentWgo = found;
    currentWgoData = found->Data();
    // Fired after both references are set, so that listeners already find the new target in place.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerFindWgoToWork, currentWgoData->id);
    magnetismDelayTimer = 0;
    isMagnetismDelayed = true;
    canUpdateMagnetismDelayTimer = false;
}

// Assigns no object, fires no event and arms no delay. It isn't a pure query, though: the search
// replaces currentDockPoint and can release a stale worker.
Ref<Wgo> PlayerWorkComponent::FindWgoToWorkNoAssign(const List<Ref<Wgo>>& onlyWgoInList) {
    Ref<Wgo> found = onlyWgoInList.IsEmpty() ? nullptr : FindWgoToWorkWith(true, onlyWgoInList);
    return found ? found : FindWgoToWorkWith(false, {});
}

void PlayerWorkComponent::UpdateMagnetismDelay(float deltaTime) {
    if (!isMagnetismDelayed || !canUpdateMagnetismDelayTimer) return;
    magnetismDelayTimer += deltaTime;
    if (magnetismDelayTimer >= MAGNETISM_DELAY) SetMagnetismDelayState(false);
}

// Either value resets the timer. True arms the delay with its timer stopped, and false lifts it so
// that the next request searches at once.
void PlayerWorkComponent::SetMagnetismDelayState(bool isDelayed) {
    isMagnetismDelayed = isDelayed;
    magnetismDelayTimer = 0;
    canUpdateMagnetismDelayTimer = false;
}

Ref<Wgo> PlayerWorkComponent::FindWgoToWorkWith(bool ignorePlayerDirection, const List<Ref<Wgo>>& onlyWgoInList) {
    const Ref<PlayerData> player = playerController->GetPlayerData();
    // Overwritten by every search, even one that finds nothing, so the dock point belongs to the
    // latest search and not necessarily to currentWgo.
    currentDockPoint =
        FindNearestDockPoint(player->Position(), player->GetDirection(), ignorePlayerDirection, onlyWgoInList);
    if (!currentDockPoint) return {};
    const Ref<Wgo> owner = currentDockPoint->Owner();
    return owner && owner->Data() && owner->Data()->IsInteractable() ? owner : nullptr;
}

List<Ref<DockPoint>> PlayerWorkComponent::CollectDockCandidates(Vector3 position,
                                                                const List<Ref<Wgo>>& onlyWgoInList) const {
    List<Ref<DockPoint>> dockCandidates;
    // Listed objects supply their dock points directly, so the search radius and the query limit
    // don't apply to them.
    if (!onlyWgoInList.IsEmpty()) {
        for (const Ref<Wgo>& wgo : onlyWgoInList) {
            const List<Weak<DockPoint>>* points = wgo ? wgo->DockPoints() : nullptr;
            if (!points) continue;
            for (const Weak<DockPoint>& point : *points) {
                if (point) dockCandidates.Add(point);
            }
        }
        return dockCandidates;
    }
    const QueryFilter filter{DOCK_POINT_MASK, Triggers::Collide, DOCK_POINT_QUERY_LIMIT};
    for (const Ref<Collider>& collider : Physics::OverlapSphere(position, DOCK_SEARCH_RADIUS, filter)) {
        if (const Ref<DockPoint> point = collider->GetComponent<DockPoint>()) dockCandidates.Add(point);
    }
    return dockCandidates;
}

// CanWorkOn may clear a stale worker, so testing a dock point can free its object even if the
// point then proves unreachable.
bool PlayerWorkComponent::IsUsableDockPoint(const Ref<DockPoint>& dockPoint) {
    if (!dockPoint || !dockPoint->GetSceneObject()->IsActiveInHierarchy()) return false;
    const Ref<Wgo> owner = dockPoint->Owner();
    if (!owner || !HasInteractableCollider(owner) || !CanWorkOn(owner->Data())) return false;
    return playerLocalAreaMovement->IsReachable(dockPoint->GetTransform()->Position());
}

float PlayerWorkComponent::PathCost(Vector3 from, const Ref<DockPoint>& dockPoint, Vector2 facing,
                                    bool ignorePlayerDirection) const {
    const Vector3 to = dockPoint->GetTransform()->Position();
    const Ref<NavPath> path = playerLocalAreaMovement->PathRequester()->FindPathNow(from, to);
    // A missing or failed path costs the largest float. As bestCost starts at that value and only
    // a lower cost wins, such a dock point is never chosen.
    const float length = path && !path->HasFailed() ? path->Length() : std::numeric_limits<float>::max();
    return length + (ignorePlayerDirection ? 0 : AnglePenalty(facing, to - from));
}

// Straight distances give a lower bound of each path, so that few paths have to be found: the search stops as soon
// as no untried dock point could beat the best path so far.
Ref<DockPoint> PlayerWorkComponent::FindNearestDockPoint(Vector3 position, Vector2 facing, bool ignorePlayerDirection,
                                                         const List<Ref<Wgo>>& onlyWgoInList) {
    // One rescan serves all the reachability tests and path requests below, so it has to come
    // first.
    playerLocalAreaMovement->RescanPlayerGraph();
    List<Ref<DockPoint>> dockReachable;
    for (const Ref<DockPoint>& candidate : CollectDockCandidates(position, onlyWgoInList)) {
        if (IsUsableDockPoint(candidate)) dockReachable.Add(candidate);
    }
    List<float> dockBounds;
    for (const Ref<DockPoint>& candidate : dockReachable) {
        const Vector3 offset = candidate->GetTransform()->Position() - position;
        const float penalty = ignorePlayerDirection ? 0 : AnglePenalty(facing, offset);
        // The snap tolerance is taken off so that the estimate doesn't exceed the real cost, and
        // the distance part can't drop below 0. A distance of 1.2 with a tolerance of 0.1 and a
        // penalty of 0.24 gives 1.34.
        dockBounds.Add(Math::Max(0.0f, offset.Magnitude() - DockSnapTolerance) + penalty);
    }

    // The length limit holds only for the open search; a listed object may be farther away.
    const bool limited = onlyWgoInList.IsEmpty();
    Ref<DockPoint> best;
    float bestCost = std::numeric_limits<float>::max();
    List<bool> tried(dockReachable.Count(), false);
    for (int attempt = 0; attempt < dockReachable.Count(); attempt++) {
        int next = -1;
        // Picks the untried dock point with the lowest bound, so the bounds come up in ascending
        // order. Both early exits below depend on that.
        for (int index = 0; index < dockReachable.Count(); index++) {
            if (!tried[index] && (next < 0 || dockBounds[index] < dockBounds[next])) next = index;
        }
        // With bounds of 0.5, 0.9 and 1.4 and a first path costing 1.0, the second point is still
        // worth a path, but the third can no longer win.
        if (next < 0 || bestCost <= dockBounds[next]) break;
        if (limited && dockBounds[next] > MAX_DOCK_PATH_LENGTH) break;
        tried[next] = true;
        const float cost = PathCost(position, dockReachable[next], facing, ignorePlayerDirection);
        // The cost includes the turning penalty, so in an open search a point behind the player
        // reaches the limit with a shorter path than one ahead.
        if (cost < bestCost && (cost <= MAX_DOCK_PATH_LENGTH || !limited)) {
            bestCost = cost;
            best = dockReachable[next];
        }
    }
    return best;
}

// Workability

bool PlayerWorkComponent::CanWorkOn(const Ref<WgoData>& record) {
    // Has to come before the check, which turns down any object whose worker isn't a player; a
    // zombie's stale claim would otherwise still block it.
    if (record) ReleaseStaleWorker(record);
    return CanWorkOnReadOnly(record);
}

namespace {

bool IsWorkingOn(const Ref<PlayerController>& player, const Ref<WgoData>& record) {
    const Ref<PlayerActivity> activity = player->CurWorkActivity();
    return activity && activity->GetWgoData() == record;
}

// A gardener holds its bed only while it plants, gathers or waits there for the plants to wither.
bool IsTendingBed(const Ref<ZombieWgoData>& zombie, const Ref<WgoData>& bed) {
    if (zombie->AttachedWgoData() != bed) return false;
    switch (zombie->GardenerState()) {
        case ZombieGardenerState::PlantingSeeds:
        case ZombieGardenerState::GatheringPlants:
        case ZombieGardenerState::WaitingForWgoDeath: return true;
        default: return false;
    }
}

}  // namespace

// A player who walked away while no window held the work leaves the object free again; so does, on a garden plot,
// a zombie that no longer tends that bed.
void PlayerWorkComponent::ReleaseStaleWorker(const Ref<WgoData>& record) {
    const Ref<IWorker> worker = record->Worker();
    const Ref<PlayerController> player = As<PlayerController>(worker);
    const bool isPlot = GardenBedNavigation::IsGardenPlot(record);
    bool isStale = false;
    if (player) {
        // An open modal window preserves the player's claim on an object, except on a garden plot,
        // where only actual work does.
        const bool heldByWindow = MireWindowsStackController::HasAnyModalWindowOpened() && !isPlot;
        isStale = !heldByWindow && !IsWorkingOn(player, record);
    } else if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) {
        // Away from garden plots a zombie's claim is never dropped here, and workers of other
        // kinds are left alone everywhere.
        isStale = isPlot && !IsTendingBed(zombie, record);
    }
    if (isStale) record->ClearWorker();
}

bool PlayerWorkComponent::CanWorkOnReadOnly(const Ref<WgoData>& record) {
    if (!record) return false;
    // A player as worker doesn't block the work, so the player can return to an object they
    // already hold.
    if (record->Worker() && !Is<PlayerController>(record->Worker())) return false;
    if (BuildMoveHelper::IsLifted(record->UniqueId())) return false;
    const Ref<CraftComponent> crafts = record->GetCraftComponent();
    const bool destroying = crafts && crafts->IsDestroyingCraftActive();
    // A conveyor workbench takes manual work only while a craft that destroys it is active.
    if (record->GetCraftableType() == CraftableType::ConveyorWorkbench && !destroying) return false;
    const bool deathDelayed = record->HpComponent() && record->HpComponent()->IsDeathDelayed();
    // A delayed death rules out work on the hit points, but a waiting craft queue still counts.
    return (HasHitPointWork(record) && !deathDelayed) || IsManuallyCraftableWithQueue(record);
}

// Working

bool PlayerWorkComponent::IsOnWorkingSpot() const {
    if (!currentDockPoint) return false;
    // Measured from the rigidbody. Height has a tolerance of its own, so a player directly above
    // or below the dock point isn't taken to be on the spot.
    const Vector3 body = playerController->PhysicalBody()->Rb()->Position();
    const Vector3 dock = DockPosition();
    const Vector2 horizontal{body.x - dock.x, body.z - dock.z};
    return horizontal.SqrMagnitude() < WORKING_SPOT_HORIZONTAL_SQR &&
           Math::Abs(body.y - dock.y) <= WORKING_SPOT_VERTICAL;
}

// Needs a current dock point; callers check for one or rely on a search that has just found it.
Vector3 PlayerWorkComponent::DockPosition() const { return currentDockPoint->GetTransform()->Position(); }

// Returns true when there is something for the physics steps to carry on, be it a walk or a swing,
// and false when the work can't begin.
bool PlayerWorkComponent::TryStartInteraction() {
    if (!currentWgo) {
        const Ref<Wgo> underInteraction = playerController->GetPlayerInteractionComponent()->WgoUnderInteraction();
        FindWgoToWork(underInteraction ? List<Ref<Wgo>>{underInteraction} : List<Ref<Wgo>>{});
    }
    if (!currentWgo) return false;
    // A walk under way is left to finish; going on would set the activity and start the movement
    // again.
    if (IsMoving() && !IsOnWorkingSpot()) return true;

    const Ref<WgoData> record = StartActivity();
    if (!record) return false;
    const Ref<IWGOInteractionHandler> handler = currentWgo->InteractionHandler();
    const ItemType toolType = handler ? handler->GetRequiredInteractionToolType() : ItemType::None;
    const Ref<Item> tool = playerController->GetPlayerData()->toolBeltInventory->GetItemByType(toolType);
    if (!tool || tool->IsEmpty()) return false;

    if (IsOnWorkingSpot()) {
        // The player is put exactly on the dock point and turned before the tool starts, so the
        // swing begins from the right place and direction.
        HoldAtDock();
        playerLocalAreaMovement->StopMovement(false);
        TurnToDock();
        return toolComponent->TryStartInteraction(playerController->CurWorkActivity(), tool,
                                                  currentDockPoint->GetDirection());
    }
    // The body is held before the walk begins and given back at once if no movement came of it;
    // otherwise it would stay held with nothing moving it.
    HoldBody();
    playerLocalAreaMovement->StartMovement(DockPosition(), currentDockPoint->GetDirection());
    if (!IsMoving()) ReleaseBody();
    return true;
}

// Makes the player the object's worker for the kind of work it offers; none when it offers none.
Ref<WgoData> PlayerWorkComponent::StartActivity() {
    currentWgoData = currentWgo->Data();
    if (!currentWgoData) return {};
    const Ref<WGODef> definition = currentWgoData->Definition();
    // Crafting goes first: an object with both a waiting queue and hit points is crafted at, and
    // its hit points are worked on only once the queue is empty.
    if (IsManuallyCraftableWithQueue(currentWgoData)) {
        if (GuestUse::RefusesCraftWork()) return {};
        playerController->SetCraftActivity(currentWgoData);
    } else if (currentWgoData->HpComponent() && (definition->hp > 0 || definition->hasInfiniteHp)) {
        playerController->SetHPActivity(currentWgoData);
    } else {
        return {};
    }
    // The activity must be set by now, because this call goes to whichever one was just chosen.
    playerController->CurWorkActivity()->OnStartActivity();
    return currentWgoData;
}

void PlayerWorkComponent::HoldBody() {
    const Ref<PlayerPhysicalBody> body = playerController->PhysicalBody();
    // A cleared flag means the body is already held, so repeated calls on each physics step change
    // nothing.
    if (!body->IsDynamicFlagSet(PlayerDynamicType::ByWork)) return;
    body->Rb()->SetVelocity(Vector3::ZERO);
    body->Rb()->SetAngularVelocity(Vector3::ZERO);
    body->SetNonKinematicFlag(PlayerDynamicType::ByWork, false);
}

void PlayerWorkComponent::ReleaseBody() {
    const Ref<PlayerPhysicalBody> body = playerController->PhysicalBody();
    if (body->IsDynamicFlagSet(PlayerDynamicType::ByWork)) return;
    // Clears leftover motion before physics takes the body over again, so the player doesn't drift
    // off after the work.
    body->Rb()->SetVelocity(Vector3::ZERO);
    body->Rb()->SetAngularVelocity(Vector3::ZERO);
    body->SetNonKinematicFlag(PlayerDynamicType::ByWork, true);
}

void PlayerWorkComponent::HoldAtDock() {
    HoldBody();
    const Vector3 dock = DockPosition();
    // This runs on every step at the dock, so the position is set only if the body is more than
    // 0.001 away.
    if (Vector3::Distance(playerController->PhysicalBody()->Rb()->Position(), dock) > 0.001f)
        playerController->SetPosition(dock, true, false);
}

void PlayerWorkComponent::TurnToDock() {
    const Direction facing = currentDockPoint->GetDirection();
    // A dock point without a direction leaves the player facing as they were.
    if (facing != Direction::None)
        playerController->PhysicalBody()->SetFacingDirection(DirectionExtensions::ConvertToVector2XZ(facing));
}

void PlayerWorkComponent::UpdateInteraction(float deltaTime) {
    OnInteractionUpdate();
    if (!currentWgo || !currentWgo->Data()) {
        // The object vanished during the work. Everything is stopped and the component stays
        // inactive until the next physics step, which keeps the state from starting on a new
        // target straight away.
        if (workInProgress) {
            StopInteraction();
            isActive = false;
            StartRoutine(ReactivateAfterPhysicsStep());
            return;
        }
        if (!TryStartInteraction()) return;
    }
    // Cleared on each step and set again only at the end, so it stays false while the player walks
    // or the tool can't start.
    workInProgress = false;
    if (!currentWgo) {
        StopInteraction();
        return;
    }
    if (!IsOnWorkingSpot()) {
        // While the path is still being calculated there is nothing to follow, so the movement
        // isn't advanced yet.
        if (playerLocalAreaMovement->Status() != PlayerLocalAreaMovement::MovementStatus::CalcPath)
            playerLocalAreaMovement->CustomUpdate(deltaTime);
        return;
    }
    HoldAtDock();
    playerLocalAreaMovement->StopMovement(false);
    // The player isn't turned while the animation has control, since that would interfere with its
    // facing.
    if (!IsMoving() && !toolComponent->IsControlTakenByAnimation()) TurnToDock();
    if (!toolComponent->IsActionActive() && !TryStartInteraction()) return;
    if (!toolComponent->IsActionActive()) return;
    const Ref<IWGOInteractionHandler> handler = currentWgo->InteractionHandler();
    const ItemType toolType = handler ? handler->GetRequiredInteractionToolType() : ItemType::None;
    // The tool is looked up again on each step, so a change in the tool belt takes effect during
    // the work.
    toolComponent->TryUpdateToolInUse(playerController->GetPlayerData()->toolBeltInventory->GetItemByType(toolType));
    toolComponent->UpdateInteraction();
    workInProgress = true;
}

Routine PlayerWorkComponent::ReactivateAfterPhysicsStep() {
    co_await NextPhysicsStep();
    isActive = true;
}

// Returns the body, movement, activity and tool before it forgets the target. The search delay
// isn't touched, so a caller that wants a new search at once must also call
// SetMagnetismDelayState(false).
void PlayerWorkComponent::StopInteraction() {
    ReleaseBody();
    playerLocalAreaMovement->StopMovement(true);
    playerController->ClearWorkActivity();
    toolComponent->StopInteraction();
    currentWgo = {};
    currentWgoData = {};
    currentDockPoint = {};
    workInProgress = false;
    // Comes last, so that whatever reacts to it finds the target already cleared.
    OnInteractionUpdate();
}

}  // namespace hollowmere
