#include "game/player/PlayerInteractionComponent.h"

#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/conveyors/interaction/ConveyorCellInteractionHandler.h"
#include "game/definitions/ItemType.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropView.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/interactions/CustomInteractionHandler.h"
#include "game/world/interactions/IInteractionHandler.h"
#include "game/world/interactions/IWGOInteractionHandler.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

// Layers 6 (interactable parts of world objects) and 16 (drops).
constexpr int INTERACTION_MASK = 65600;
// What the player faces: a thin probe from the middle of his body, low enough to meet a grave or a garden bed, out as
// far as his reach in front of him.
constexpr float FACING_PROBE_RADIUS = 0.08f;
constexpr float FACING_PROBE_HEIGHT = 0.15f;
constexpr float FACING_PROBE_BODY_SHIFT = 0.05f;  // his capsule stands this far north of his feet
constexpr float FACING_REACH = 0.45f;
// What the player's body touches, whichever way he faces: whatever stops him in a box round his capsule, a short hand
// wider than it and not quite as high, so that the ground under him stays out.
constexpr float TOUCH_HALF_WIDTH = 0.25f;
constexpr float TOUCH_HALF_HEIGHT = 0.25f;
constexpr float BODY_MIDDLE_HEIGHT = 0.3f;
// A thing beside him, whose nearest point is level with the middle of his body, is not behind him.
constexpr float BEHIND_TOLERANCE = 0.02f;
// Carrying something, a thing behind the middle of his body is at his back only where it lies within his body's width
// of the line straight behind him; farther to his side, it is beside him.
constexpr float SQUARELY_BEHIND_ASIDE = 0.25f;
// A thing whose reach comes this near his feet, on the side he faces or beside him, is at hand before what his back
// touches: about the short step that a player takes to it.
constexpr float AHEAD_AT_HAND = 0.25f;

int LayersThatStop(int bodyLayer) {
    int mask = 0;
    for (int layer = 0; layer < 32; ++layer)
        if (Physics::LayersInteract(layer, bodyLayer)) mask |= 1 << layer;
    return mask;
}

Ref<IInteractionHandler> ExitHandlerOf(const Ref<Wgo>& wgo) {
    return As<IInteractionHandler>(wgo->InteractionHandler());
}

// A conveyor cell lies under the player's feet everywhere on a line; it is a target only when it offers something.
bool IsConveyorCellWithNothingToDo(const Ref<Wgo>& wgo) {
    const Ref<ConveyorCellInteractionHandler> cell = As<ConveyorCellInteractionHandler>(wgo->InteractionHandler());
    return cell && !cell->HasInteraction(MainGame::GetPlayerController());
}

}  // namespace

REFLECT_ENUM(PlayerInteractionPauseType);

REFLECT(PlayerInteractionComponent, Behaviour) { FIELD(interactionCollider); }

void PlayerInteractionComponent::Init() {
    if (!interactionCollider)
        Log::Error("Incorrect InteractionComponent initialization: cannot find interaction collider");
    pauseMultiFlag.Init({}, true);
    initialLocalPosition = GetTransform()->LocalPosition();
    GameSceneData::OnWgoDataOnScenePreRemove.Add(this, &PlayerInteractionComponent::HandleWgoPreRemove);
    GameSceneData::OnDropOnScenePreRemoved.Add(this, &PlayerInteractionComponent::HandleDropPreRemove);
    keeper = GetComponentInParent<PlayerController>(Inactive::Include);
    if (const Ref<PlayerController> player = keeper.Get())
        player->OnControlStateChanged.Add(this, &PlayerInteractionComponent::HandleControlStateChanged);
}

void PlayerInteractionComponent::OnDestroy() {
    GameSceneData::OnWgoDataOnScenePreRemove.Remove(this, &PlayerInteractionComponent::HandleWgoPreRemove);
    GameSceneData::OnDropOnScenePreRemoved.Remove(this, &PlayerInteractionComponent::HandleDropPreRemove);
}

void PlayerInteractionComponent::OnFrame() { RefreshTargets(); }

bool PlayerInteractionComponent::HasWgoUnderInteraction() const {
    return hasWgoUnderInteraction && wgoUnderInteraction;
}

Ref<Wgo> PlayerInteractionComponent::WgoUnderInteraction() const {
    return HasWgoUnderInteraction() ? wgoUnderInteraction.Get() : nullptr;
}

Ref<DropView> PlayerInteractionComponent::BigDropUnderInteraction() const {
    return hasBigDropUnderInteraction ? bigDropUnderInteraction.Get() : nullptr;
}

// A big drop has priority over world objects, except over one that takes what the player carries: the key at a
// table then lays the carried body on it instead of swapping it for another lying beside the table.
void PlayerInteractionComponent::RefreshTargets() {
    if (IsPaused() || !playerData || !IsThisMachinesKeeper()) return;
    const Ref<DropView> drop = TryGetClosestInteractionTarget();
    CollectWgoTargets();
    FindFaced(drop);
    Ref<Wgo> closest;
    const bool hasWgo = TryFindClosestWgo(closest);
    const bool wgoComesFirst = hasWgo && (TakesCarried(closest) || IsFacedBefore(closest, drop));
    const bool dropComesFirst = drop && drop->Data()->Size() == ItemSize::Big && !wgoComesFirst;
    // The object is left before the drop is taken up: leaving it would clear what marks the drop as his target, whose
    // hint then would not rise over him.
    if (dropComesFirst) {
        ExitWgo();
        if (TryInteractWithDropView(drop)) return;
    }
    ExitBigDrop();
    if (!hasWgo) {
        ExitWgo();
        return;
    }
    if (HasWgoUnderInteraction() && wgoUnderInteraction->Data()->UniqueId() == closest->Data()->UniqueId()) {
        RedrawIfTheLoadChanged(closest);
        return;
    }
    if (HasWgoUnderInteraction()) {
        Log::Message("Changing interaction wgo");
        ExitWgo();
    }
    EnterWgo(closest);
}

// The box sits on the side of the player that the player faces.
void PlayerInteractionComponent::QueryBox() {
    const Vector2 facing = playerData->GetDirection();
    GetTransform()->SetLocalPosition(
        {initialLocalPosition.x * facing.x, initialLocalPosition.y, initialLocalPosition.z * facing.y});
    interactionTargets.Clear();
    if (!interactionCollider) return;
    const Vector3 halfExtents = interactionCollider->GetBounds().extents;
    interactionTargets = Physics::OverlapBox(GetTransform()->Position(), halfExtents, {},
                                             {INTERACTION_MASK, Triggers::Collide, COLLIDERS_LIMIT_COUNT});
    QueryTouched();
}

// Standing against a thing's side or corner, the player is at it even with his back to it, where the box ahead of him
// misses its reach.
void PlayerInteractionComponent::QueryTouched() {
    touchedColliders.Clear();
    const Ref<Transform> body = GetTransform()->Parent();
    if (!body) return;
    const Vector3 middle = body->Position() + Vector3(0, BODY_MIDDLE_HEIGHT, FACING_PROBE_BODY_SHIFT);
    const Vector3 halfExtents{TOUCH_HALF_WIDTH, TOUCH_HALF_HEIGHT, TOUCH_HALF_WIDTH};
    const QueryFilter solids(LayersThatStop(body->GetSceneObject()->Layer()), Triggers::Ignore, COLLIDERS_LIMIT_COUNT);
    for (const Ref<Collider>& collider : Physics::OverlapBox(middle, halfExtents, {}, solids)) {
        if (collider->GetTransform()->IsChildOf(body->Root())) continue;
        if (collider->GetComponentInParent<Wgo>()) touchedColliders.Add(collider);
    }
}

Ref<DropView> PlayerInteractionComponent::TryGetClosestInteractionTarget() {
    QueryBox();
    return ClosestDrop();
}

float PlayerInteractionComponent::DistanceTo(Vector3 position) const {
    return Vector3::Distance(GetTransform()->Position(), position);
}

Ref<DropView> PlayerInteractionComponent::ClosestDrop() const {
    Ref<DropView> closest;
    float closestDistance = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : interactionTargets) {
        if (!collider) continue;
        const Ref<DropView> drop = collider->GetComponentInParent<DropView>();
        if (!CanInteractWithDrop(drop)) continue;
        const float distance = DistanceTo(drop->Data()->Position());
        if (distance < closestDistance) {
            closest = drop;
            closestDistance = distance;
        }
    }
    return closest;
}

bool PlayerInteractionComponent::CanInteractWithDrop(const Ref<DropView>& drop) {
    return drop && drop->Data() && !drop->IsDespawning() && !drop->IsRiverDumpDrop();
}

bool PlayerInteractionComponent::TryInteractWithDropView(const Ref<DropView>& drop) {
    if (!CanInteractWithDrop(drop) || drop->Data()->Size() != ItemSize::Big) return false;
    if (const Ref<DropView> current = BigDropUnderInteraction()) {
        if (current->Data() && current->Data()->UniqueId() == drop->Data()->UniqueId()) return true;
        Log::Message("Changing interaction drop");
        ExitBigDrop();
    }
    EnterBigDrop(drop);
    return true;
}

// Empty-handed, what his body touches is at hand whichever way he faces. Carrying something, he puts it down where he
// faces, so a thing at his back does not take the key from him: only what stands ahead of him or beside him does.
void PlayerInteractionComponent::CollectWgoTargets() {
    wgoTargets.Clear();
    for (const Ref<Collider>& collider : interactionTargets) CollectWgoTarget(collider);
    if (!playerData->HasOverheadItem()) {
        for (const Ref<Collider>& collider : touchedColliders) CollectWgoTarget(collider);
        return;
    }
    wgoTargets.RemoveAll([&](const Ref<Wgo>& wgo) { return StandsBehindHim(wgo); });
    if (wgoTargets.IsEmpty()) CollectTakersBesideHim();
}

// Where nothing ahead of him answers, the key would put his load on the ground: a station beside him that takes it
// answers instead, out as far to his side as the box reaches when he faces it, even a little behind the middle of his
// body. So, come to a stop with the woodpile a short step to his side and a little behind, the key stacks the log
// rather than dropping it on the grass. Only what stands squarely at his back is left out, so that with his back
// turned to a station he still puts the load down where he faces.
void PlayerInteractionComponent::CollectTakersBesideHim() {
    if (!interactionCollider) return;
    const Vector3 middle = ReachOrigin() + Vector3(0, 0, FACING_PROBE_BODY_SHIFT);
    const Vector3 halfExtents = interactionCollider->GetBounds().extents;
    const Vector3 halfRound{halfExtents.x, halfExtents.y, halfExtents.x};
    const QueryFilter reaches(INTERACTION_MASK, Triggers::Collide, COLLIDERS_LIMIT_COUNT);
    const List<Ref<Collider>> roundHim = Physics::OverlapBox(middle, halfRound, {}, reaches);
    List<Ref<Wgo>> beside;
    for (const Ref<Collider>& collider : roundHim) {
        const Ref<Wgo> wgo = collider->GetComponentInParent<Wgo>();
        if (!wgo || wgoTargets.Contains(wgo) || beside.Contains(wgo) || !TakesCarried(wgo)) continue;
        if (!StandsSquarelyBehindHim(wgo, roundHim)) beside.Add(wgo);
    }
    for (const Ref<Collider>& collider : roundHim) {
        if (!beside.Contains(collider->GetComponentInParent<Wgo>())) continue;
        if (!interactionTargets.Contains(collider)) interactionTargets.Add(collider);
        CollectWgoTarget(collider);
    }
}

bool PlayerInteractionComponent::StandsBehindHim(const Ref<Wgo>& wgo) const {
    for (const Bearing& part : BearingsOf(wgo, interactionTargets))
        if (part.ahead >= -BEHIND_TOLERANCE) return false;
    return true;
}

// Any part of it straight at his back will do: at the corner of a station whose parts are of different widths, one of
// them may lie off to his side while another stands straight behind him, and the station is at his back.
bool PlayerInteractionComponent::StandsSquarelyBehindHim(const Ref<Wgo>& wgo, const List<Ref<Collider>>& reach) const {
    const List<Bearing> parts = BearingsOf(wgo, reach);
    if (parts.IsEmpty()) return true;
    for (const Bearing& part : parts)
        if (part.ahead < -BEHIND_TOLERANCE && part.aside < SQUARELY_BEHIND_ASIDE) return true;
    return false;
}

// Where the nearest point of each of the thing's parts lies from the middle of his body. Judged by the thing's body
// where it has one, since its reach may take in the ground under him; else by those of its reaches that were found.
List<PlayerInteractionComponent::Bearing> PlayerInteractionComponent::BearingsOf(
    const Ref<Wgo>& wgo, const List<Ref<Collider>>& reach) const {
    List<Bearing> bearings;
    const Ref<Transform> body = GetTransform()->Parent();
    const Vector2 facing = playerData->GetDirection();
    if (!body || facing.SqrMagnitude() < 1e-6f) return bearings;
    const int solidLayers = LayersThatStop(body->GetSceneObject()->Layer());
    List<Ref<Collider>> solids;
    for (const Ref<Collider>& collider : wgo->GetComponentsInChildren<Collider>()) {
        if (!collider->IsTrigger() && (solidLayers & (1 << collider->Layer())) != 0) solids.Add(collider);
    }
    const List<Ref<Collider>>& judged = solids.IsEmpty() ? reach : solids;
    const Vector3 middle = ReachOrigin() + Vector3(0, 0, FACING_PROBE_BODY_SHIFT);
    const Vector2 way = facing.Normalized();
    for (const Ref<Collider>& collider : judged) {
        if (!collider || collider->GetComponentInParent<Wgo>() != wgo) continue;
        const Vector3 nearest = collider->ClosestPoint(middle);
        const Vector2 offset{nearest.x - middle.x, nearest.z - middle.z};
        bearings.Add({Vector2::Dot(offset, way), std::abs(offset.x * way.y - offset.y * way.x)});
    }
    return bearings;
}

// An extension that offers nothing of its own, such as the tool rack behind the workbench or the vise in its end,
// belongs to its bench: standing at it, the keeper stands at the bench, whose reach may not come out that far.
Ref<Wgo> PlayerInteractionComponent::StoodFor(const Ref<Collider>& collider) {
    const Ref<Wgo> wgo = collider ? collider->GetComponentInParent<Wgo>() : nullptr;
    if (!wgo || !wgo->Data() || wgo->Data()->WorkbenchParents().IsEmpty()) return wgo;
    if (wgo->Data()->Definition()->interactionType != WGODef::InteractionType::None) return wgo;
    const Ref<Wgo> bench = GameScene::GetWgoViewGlobal(wgo->Data()->WorkbenchParents()[0]);
    return bench ? bench : wgo;
}

void PlayerInteractionComponent::CollectWgoTarget(const Ref<Collider>& collider) {
    if (!collider) return;
    const Ref<Wgo> wgo = StoodFor(collider);
    if (!wgo || wgo->IsDespawning() || wgoTargets.Contains(wgo)) return;
    if (!wgo->Data() || !wgo->Data()->IsInteractable()) return;
    if (IsConveyorCellWithNothingToDo(wgo)) return;
    wgoTargets.Add(wgo);
}

// An object that offers the player something comes before one that offers nothing, what he faces before the rest,
// what is at hand before him or beside him before what stands at his back, what his body touches before what it does
// not, and among those the one whose reach lies nearest to the player: an object's own position may lie far from the
// side that the player stands at, behind a smaller neighbour. Equal reaches go by the objects' positions, ties to the
// first seen. So, walked in between two things, he is at the one he turns to, not at the one he has just passed.
bool PlayerInteractionComponent::TryFindClosestWgo(Ref<Wgo>& closest) const {
    Nearness best;
    for (const Ref<Wgo>& wgo : wgoTargets) {
        const float reach = DistanceToReachOf(wgo);
        const bool aheadAtHand = reach <= AHEAD_AT_HAND && !StandsBehindHim(wgo);
        const Nearness nearness{OffersSomething(wgo), wgo == facedWgo, aheadAtHand,
                                IsTouched(wgo),       reach,           DistanceTo(wgo->Data()->Position())};
        if (closest && !nearness.IsBetterThan(best)) continue;
        closest = wgo;
        best = nearness;
    }
    return static_cast<bool>(closest);
}

bool PlayerInteractionComponent::Nearness::IsBetterThan(const Nearness& other) const {
    if (offers != other.offers) return offers;
    if (faced != other.faced) return faced;
    if (aheadAtHand != other.aheadAtHand) return aheadAtHand;
    if (touched != other.touched) return touched;
    if (reach != other.reach) return reach < other.reach;
    return position < other.position;
}

bool PlayerInteractionComponent::OffersSomething(const Ref<Wgo>& wgo) const {
    if (!wgo->Data()->EventsIfMade().IsEmpty()) return true;
    const Ref<IWGOInteractionHandler> handler = wgo->InteractionHandler();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return handler && (handler->HasInteraction(player) || handler->HasInteraction2(player));
}

bool PlayerInteractionComponent::SaysWhatItWaitsFor(const Ref<Wgo>& wgo) {
    const Ref<CustomInteractionHandler> handler = As<CustomInteractionHandler>(wgo->InteractionHandler());
    return handler && handler->ShowsAWaitingNote();
}

// Where things stand close, their reaches overlap, and the player standing at one of them may stand in the reach of
// its neighbour too: the one he faces is the one he means. That is the first solid thing a short probe straight ahead
// of him meets, when it is a candidate or the big drop; a wall or something that offers nothing hides what lies behind.
void PlayerInteractionComponent::FindFaced(const Ref<DropView>& drop) {
    facedWgo = {};
    const Ref<Transform> body = GetTransform()->Parent();
    if (!body) return;
    const Vector2 facing = playerData->GetDirection();
    if (facing.SqrMagnitude() < 1e-6f) return;
    const Vector3 ahead = Vector3(facing.x, 0, facing.y).Normalized();
    const Vector3 origin = body->Position() + Vector3(0, FACING_PROBE_HEIGHT, FACING_PROBE_BODY_SHIFT);
    const QueryFilter solids(QueryFilter::ALL_LAYERS, Triggers::Ignore);
    for (const RaycastHit& hit : Physics::SphereCastAll(origin, FACING_PROBE_RADIUS, ahead, FACING_REACH, solids)) {
        if (hit.collider->GetTransform()->IsChildOf(body->Root())) continue;
        if (drop && hit.collider->GetComponentInParent<DropView>() == drop) return;
        const Ref<Wgo> wgo = StoodFor(hit.collider);
        if (wgo && wgoTargets.Contains(wgo)) {
            facedWgo = wgo;
            facedDistance = hit.distance + FACING_PROBE_RADIUS;
        }
        return;
    }
}

// A big drop lying beside the player comes before what he faces farther off, but not before what he stands at.
bool PlayerInteractionComponent::IsFacedBefore(const Ref<Wgo>& wgo, const Ref<DropView>& drop) const {
    if (wgo != facedWgo || !OffersSomething(wgo)) return false;
    if (!drop) return true;
    return facedDistance <= DistanceToReachOf([&](const Ref<Collider>& collider) {
               return collider->GetComponentInParent<DropView>() == drop;
           });
}

// Nearness is measured from the player himself, at the height of the box: the box reaches well ahead of him, and of two
// objects in it the one he stands at comes before one farther ahead, whose reach may take in the box's middle.
Vector3 PlayerInteractionComponent::ReachOrigin() const {
    const Ref<Transform> body = GetTransform()->Parent();
    Vector3 origin = body ? body->Position() : GetTransform()->Position();
    origin.y = GetTransform()->Position().y;
    return origin;
}

// The distance from the player to the nearest of the object's colliders that the box found.
float PlayerInteractionComponent::DistanceToReachOf(const Ref<Wgo>& wgo) const {
    return DistanceToReachOf([&](const Ref<Collider>& collider) { return StoodFor(collider) == wgo; });
}

bool PlayerInteractionComponent::IsTouched(const Ref<Wgo>& wgo) const {
    for (const Ref<Collider>& collider : touchedColliders)
        if (collider && StoodFor(collider) == wgo) return true;
    return false;
}

float PlayerInteractionComponent::DistanceToReachOf(const std::function<bool(const Ref<Collider>&)>& isOfIt) const {
    const Vector3 origin = ReachOrigin();
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Collider>& collider : interactionTargets) {
        if (!collider || !isOfIt(collider)) continue;
        nearest = std::min(nearest, Vector3::Distance(origin, collider->ClosestPoint(origin)));
    }
    return nearest;
}

// The keepers of the other machines of a networked game stand in this world too, but what is at their hands is for
// their own screens: here their bodies would show this player hints, bubbles and the people's panels.
bool PlayerInteractionComponent::IsThisMachinesKeeper() const {
    const Ref<PlayerController> owner = keeper.Get();
    return !owner || owner == MainGame::GetPlayerController();
}

bool PlayerInteractionComponent::MayEnter(const Ref<Wgo>& wgo) const {
    if (!MainGame::GetPlayerController()->IsControlsEnabled()) return false;
    const bool excludedFromTutorial = playerData->tutorialModeExcludedList.Contains(wgo->Data()->UniqueId().Id());
    return !playerData->isInTutorialMode || excludedFromTutorial;
}

bool PlayerInteractionComponent::TakesCarried(const Ref<Wgo>& wgo) const {
    if (!playerData->HasOverheadItem() || !MayEnter(wgo)) return false;
    const Ref<IWGOInteractionHandler> handler = wgo->InteractionHandler();
    return handler && handler->HasInteraction(MainGame::GetPlayerController());
}

void PlayerInteractionComponent::EnterWgo(const Ref<Wgo>& wgo) {
    if (!MayEnter(wgo)) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    wgoUnderInteraction = wgo;
    hasWgoUnderInteraction = true;
    loadAtTarget = playerData->OverheadItem();
    if (const Ref<IWGOInteractionHandler> handler = wgo->InteractionHandler())
        handler->OnInteractionTargetEnter(player);
    OnInteractionTargetEnter(wgo);
    Log::Message(Format("Interaction enter with [{}]", wgo->Data()->id));
}

// What the target offers hangs on what he carries: a body taken up or handed over while he stands at it changes its
// hint.
void PlayerInteractionComponent::RedrawIfTheLoadChanged(const Ref<Wgo>& wgo) {
    const Ref<Item> load = playerData->OverheadItem();
    if (load == loadAtTarget.Get()) return;
    loadAtTarget = load;
    wgo->DrawWidgets();
}

void PlayerInteractionComponent::EnterBigDrop(const Ref<DropView>& drop) {
    bigDropUnderInteraction = drop;
    hasBigDropUnderInteraction = true;
    OnInteractionBigDropTargetEnter(drop);
    if (const Ref<IInteractionHandler> handler = drop->InteractionHandler()) handler->OnInteractionTargetEnter();
    drop->SetInteractionVisualState(true);
    Log::Message(Format("Drop interaction enter with [{}]", drop->Data()->Id()));
}

void PlayerInteractionComponent::ExitWgo() {
    if (!hasWgoUnderInteraction) return;
    const Ref<Wgo> old = wgoUnderInteraction.Get();
    const bool alive = old && old->Data();
    Log::Message(Format("Interaction exit from [{}]", alive ? old->Data()->id : std::string()));
    wgoUnderInteraction = {};
    hasWgoUnderInteraction = false;
    if (old) {
        if (const Ref<IInteractionHandler> handler = ExitHandlerOf(old)) handler->OnInteractionTargetExit();
    }
    OnInteractionTargetExit();
}

void PlayerInteractionComponent::ExitBigDrop() {
    if (!hasBigDropUnderInteraction) return;
    const Ref<DropView> old = bigDropUnderInteraction.Get();
    if (old && old->Data()) Log::Message(Format("Drop interaction exit from [{}]", old->Data()->Id()));
    if (old) {
        old->SetInteractionVisualState(false);
        if (const Ref<IInteractionHandler> handler = old->InteractionHandler()) handler->OnInteractionTargetExit();
    }
    bigDropUnderInteraction = {};
    hasBigDropUnderInteraction = false;
    OnInteractionBigDropTargetExit();
}

void PlayerInteractionComponent::SetPauseState(PlayerInteractionPauseType type, bool isPaused) {
    Log::Message(Format("Player SetPauseState:[{}] isPaused:[{}]", type, isPaused));
    pauseMultiFlag.UpdateFlag(type, !isPaused);
    if (interactionCollider) interactionCollider->SetEnabled(!IsPaused());
    if (!isPaused) return;
    ExitWgo();
    ExitBigDrop();
}

void PlayerInteractionComponent::ResetInteractionState() {
    ExitWgo();
    ExitBigDrop();
    RefreshTargets();
}

void PlayerInteractionComponent::HandleControlStateChanged() {
    if (MainGame::GetPlayerController()->IsControlsEnabled()) {
        SetPauseState(PlayerInteractionPauseType::ByControl, false);
        RefreshTargets();
    } else {
        SetPauseState(PlayerInteractionPauseType::ByControl, true);
        ResetInteractionState();
    }
    GameScene::RedrawWgosWithInteractionEvents();
}

void PlayerInteractionComponent::HandleWgoPreRemove(std::string, Ref<WgoData> wgoData) {
    const Ref<Wgo> current = WgoUnderInteraction();
    if (current && current->Data() && wgoData && current->Data()->UniqueId() == wgoData->UniqueId()) ExitWgo();
}

void PlayerInteractionComponent::HandleDropPreRemove(std::string, Ref<DropData> dropData) {
    if (!hasBigDropUnderInteraction) return;
    const Ref<DropView> current = bigDropUnderInteraction.Get();
    const bool targetHasRecord = current && current->Data();
    if (!dropData || !targetHasRecord || current->Data()->UniqueId() == dropData->UniqueId()) ExitBigDrop();
}

}  // namespace hollowmere
