/*
 * Carries the views of a lifted group's members under the root's view while the root is being
 * placed. Attach parents them, and Sync puts each at a conveyor socket, in a slot of the root or
 * at its lift offset turned with the root. Views, members and former parents lie in three parallel
 * lists that share one index. Colliders switched off in between come back on for a cell scan and
 * for the commit. Capture reads the placements from these lists, so it has to run before Clear.
 */
#include "game/building/BuildMoveGroup.h"

#include "engine/physics/Collider.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/conveyors/building/ConveyorCellAutoBuilder.h"
#include "game/conveyors/building/ConveyorWorkbenchBuildConnector.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

// The carried members of a lifted group, turned with the root and fitted into its slots and sockets.

namespace hollowmere {
namespace {

constexpr int QUARTER_TURNS = 4;

// The remainder in C++ keeps the sign of the value, so -1 % 4 is -1. Adding the modulus and
// reducing again gives 3.
int PositiveModulo(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// One quarter turn about the vertical axis maps (x, z) to (z, -x).
Vector3 TurnedByQuarters(Vector3 offset, int quarters) {
    // For example, (2, y, 1) becomes (1, y, -2) after one turn and (-2, y, -1) after two. A
    // negative count would turn nothing, so callers pass 0 to 3.
    for (int i = 0; i < quarters; ++i) offset = {offset.z, offset.y, -offset.x};
    return offset;
}

// Height plays no part, and z decides only between equal x values.
bool SortsBefore(Vector3 a, Vector3 b) { return a.x != b.x ? a.x < b.x : a.z < b.z; }

// The rotation falls as the direction's number rises: a direction numbered 1 gives rotation 3. A
// value outside the four keeps the piece's own rotation.
int ConnectorRotation(Direction direction, int ownRotation) {
    switch (direction) {
        case Direction::Right:
        case Direction::Up:
        case Direction::Left:
        case Direction::Down: return QUARTER_TURNS - static_cast<int>(direction);
        default: return ownRotation;
    }
}

// A box is measured from its transformed corners, so it has bounds even while its collider is
// switched off. Other shapes must be enabled. On failure the output is left as it was.
bool TryGetColliderBounds(const Ref<Collider>& collider, Bounds& bounds) {
    if (!collider || !collider->GetSceneObject()->IsActiveInHierarchy()) return false;
    if (const Ref<BoxCollider> box = As<BoxCollider>(collider)) {
        const Ref<Transform> transform = box->GetTransform();
        const Vector3 half = box->Size() / 2;
        bounds = Bounds(transform->TransformPoint(box->Center() - half), {});
        // The minus corner seeds the bounds, so the loop starts at 1. Bits 1, 2 and 4 choose the
        // sides along x, y and z: corner 5 is plus x, minus y, plus z.
        for (int corner = 1; corner < 8; ++corner) {
            const Vector3 sign((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            bounds.Encapsulate(
                transform->TransformPoint(box->Center() + Vector3(half.x * sign.x, half.y * sign.y, half.z * sign.z)));
        }
        return true;
    }
    if (!collider->IsEnabled()) return false;
    bounds = collider->GetBounds();
    return true;
}

bool TryGetBuildAreaBounds(const Ref<Wgo>& view, Bounds& bounds) {
    bool found = false;
    for (const Ref<Collider>& collider : view->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        if (collider->Layer() != MireConsts::Layers::BUILD_AREA) continue;
        Bounds each;
        if (!TryGetColliderBounds(collider, each)) continue;
        // The first box is taken whole, because growing a default one would draw its own position
        // into the union.
        if (found) {
            bounds.Encapsulate(each);
        } else {
            bounds = each;
            found = true;
        }
    }
    return found;
}

Ref<Transform> PlayerSceneRoot() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    return scene ? scene->GetTransform() : nullptr;
}

}  // namespace

// Attaching and letting go

void BuildMoveGroup::PrepareForCellScan(const Ref<Wgo>& rootView, const Ref<BuildMoveData>& move) {
    // The first call attaches the group. Later ones only switch the colliders back on, so that the
    // scan meets them enabled.
    if (!IsAttached()) {
        if (rootView && move) Attach(rootView, move);
        return;
    }
    RestoreColliders();
}

void BuildMoveGroup::Attach(const Ref<Wgo>& rootView, const Ref<BuildMoveData>& move) {
    // Any group still held goes back to its parents first. Clear also resets current when it
    // points here, so current is set after it.
    Clear();
    current = this;
    root = rootView;
    moveData = move;
    // Index 0 is the root itself.
    for (int i = 1; i < move->Members.Count(); ++i) {
        const Ref<BuildMoveMember> member = move->Members[i];
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(member->Data->UniqueId());
        // A member without a view is not carried, and Capture places it by the root's displacement
        // instead.
        if (!view) continue;
        view->SetLiftedForMove(false);
        view->UpdateChunkVisibility(true, false);
        // The parent has to be read before SetParent replaces it. One entry goes into each of the
        // three lists in this pass, which keeps their indices aligned.
        childParents.Add(view->GetTransform()->Parent());
        view->GetTransform()->SetParent(rootView->GetTransform(), Keep::Local);
        view->GetTransform()->SetLocalPosition(member->WorldOffset);
        childWgos.Add(view);
        childMembers.Add(member);
    }
    // The lift rotation gives a turn of zero, so this first pass replaces the rough local
    // positions set above with proper ones.
    Sync(move->RootRotationIndex);
}

void BuildMoveGroup::PrepareForCommit() {
    if (const Ref<BuildMoveGroup> group = current) group->ReleaseForCommit();
}

// The lists stay filled, so Capture still works afterwards. Children keep their world positions,
// and one whose former parent is gone moves to the player's current scene.
void BuildMoveGroup::ReleaseForCommit() {
    RestoreColliders();
    const Ref<Transform> fallback = PlayerSceneRoot();
    for (int i = 0; i < childWgos.Count(); ++i) {
        const Ref<Wgo> child = childWgos[i];
        if (!child) continue;
        const Ref<Transform> parent = childParents[i] ? Ref<Transform>(childParents[i]) : fallback;
        child->GetTransform()->SetParent(parent, Keep::World);
    }
}

void BuildMoveGroup::Clear() {
    ReleaseForCommit();
    // Another group may have attached since, and it must stay current.
    if (current.Get() == this) current = nullptr;
    childWgos.Clear();
    childMembers.Clear();
    childParents.Clear();
    root = nullptr;
    moveData = nullptr;
}

// Colliders

void BuildMoveGroup::SuppressAttachedColliders() {
    if (const Ref<Wgo> rootView = root) SuppressColliders(rootView);
    // Children parented to the root were already reached through it. SuppressColliders skips what
    // is off, so no collider is recorded twice.
    for (const Ref<Wgo> child : childWgos) {
        if (child) SuppressColliders(child);
    }
}

void BuildMoveGroup::SuppressColliders(const Ref<Wgo>& view) {
    for (const Ref<Collider>& collider : view->GetSceneObject()->GetComponentsInChildren<Collider>(Inactive::Include)) {
        // A collider that was already off is not recorded, so restoring does not switch it on by
        // mistake.
        if (!collider->IsEnabled()) continue;
        collider->SetEnabled(false);
        suppressedColliders.Add(collider);
    }
}

void BuildMoveGroup::RestoreColliders() {
    for (const Ref<Collider> collider : suppressedColliders) {
        if (collider) collider->SetEnabled(true);
    }
    suppressedColliders.Clear();
}

// Turning with the root

void BuildMoveGroup::Sync(int rootRotationIndex) {
    if (!IsAttached() || !moveData) return;
    // The turn is counted from the lift rotation: lifted at 3 and now at 0, the difference of -3
    // becomes one quarter turn.
    const int delta = PositiveModulo(rootRotationIndex - moveData->RootRotationIndex, QUARTER_TURNS);
    const bool hardConnectedPlaced = SyncHardConnected(delta);
    for (int i = 0; i < childWgos.Count(); ++i) {
        const BuildMoveMember& member = *childMembers[i];
        // If the sockets could not be matched, conveyor pieces fall through and turn with the root
        // like the rest.
        if (member.IsHardConnected && hardConnectedPlaced) continue;
        if (member.IsFullCoverSoft && TryPlaceFullCoverExtension(i, member, delta)) continue;
        const Ref<Wgo> rootView = root;
        const Vector3 place = rootView->GetTransform()->Position() + TurnedByQuarters(member.WorldOffset, delta);
        // A rotation of -1 means no main part and passes through unchanged. Otherwise it wraps:
        // rotation 3 with two quarter turns gives 1.
        const int rotation = member.RotationIndex < 0 ? member.RotationIndex
                                                      : PositiveModulo(member.RotationIndex + delta, QUARTER_TURNS);
        PlaceChild(i, place, member.VariationId, rotation);
    }
}

// The turn is not needed, because places are read from the sockets under the root. It is all or
// nothing: false means that no piece was placed here.
bool BuildMoveGroup::SyncHardConnected(int) {
    List<int> hardIndices;
    for (int i = 0; i < childMembers.Count(); ++i) {
        if (childMembers[i]->IsHardConnected) hardIndices.Add(i);
    }
    if (hardIndices.IsEmpty()) return false;
    const Ref<Wgo> rootView = root;
    List<Ref<ConveyorCellAutoBuilder>> builders;
    for (const Ref<ConveyorCellAutoBuilder>& builder :
         rootView->GetSceneObject()->GetComponentsInChildren<ConveyorCellAutoBuilder>())
        builders.Add(builder);
    List<Ref<ConveyorWorkbenchBuildConnector>> connectors;
    if (builders.Count() != hardIndices.Count()) {
        // Emptying this list also selects the connector branch in the placing loop below.
        builders.Clear();
        for (const Ref<ConveyorWorkbenchBuildConnector>& connector :
             rootView->GetSceneObject()->GetComponentsInChildren<ConveyorWorkbenchBuildConnector>()) {
            if (connector->ConnectionType() == ConveyorConnectionType::Out) connectors.Add(connector);
        }
        if (connectors.Count() != hardIndices.Count()) return false;
    }

    // Pieces and sockets are paired by rank, both sorted by x and then z. Pieces with x offsets of
    // 1 and -1 go to the second and first socket.
    hardIndices.Sort(
        [this](int a, int b) { return SortsBefore(childMembers[a]->WorldOffset, childMembers[b]->WorldOffset); });
    const auto byLocal = [](const auto& a, const auto& b) {
        return SortsBefore(a->GetTransform()->LocalPosition(), b->GetTransform()->LocalPosition());
    };
    builders.Sort(byLocal);
    connectors.Sort(byLocal);
    const float rootY = rootView->GetTransform()->Position().y;
    for (int k = 0; k < hardIndices.Count(); ++k) {
        const BuildMoveMember& member = *childMembers[hardIndices[k]];
        if (!builders.IsEmpty()) {
            const Vector3 at = builders[k]->GetTransform()->Position();
            PlaceChild(hardIndices[k], {at.x, rootY + member.WorldOffset.y, at.z}, member.VariationId,
                       builders[k]->RotationIndex());
        } else {
            const Vector3 at = connectors[k]->GetTransform()->Position();
            PlaceChild(hardIndices[k], {at.x, rootY + member.WorldOffset.y, at.z}, member.VariationId,
                       ConnectorRotation(connectors[k]->GetDirection(), member.RotationIndex));
        }
    }
    return true;
}

// Only x and z come from the target. Height stays at the member's lift offset, so a socket or slot
// at another height does not raise or sink the piece.
void BuildMoveGroup::PlaceChild(int index, Vector3 worldPos, const std::string& variationId, int rotationIndex) {
    const Ref<Wgo> child = childWgos[index];
    const Ref<Wgo> rootView = root;
    if (!child || !rootView) return;
    const Vector3 local = rootView->GetTransform()->InverseTransformPoint(worldPos);
    child->GetTransform()->SetLocalPosition({local.x, childMembers[index]->WorldOffset.y, local.z});
    ApplyChildState(child, variationId, rotationIndex);
}

// False leaves the piece's state untouched: it has no main part, the rotation is negative or no
// variation matches both values. An empty variation id falls back to the one in the record.
bool BuildMoveGroup::ApplyChildState(const Ref<Wgo>& child, const std::string& variationId, int rotationIndex) {
    const Ref<WgoPart> part = child ? child->MainWgoPart() : nullptr;
    if (!part || rotationIndex < 0) return false;
    const Ref<WgoPartData> record = child->Data() ? child->Data()->MainWgoPartData() : nullptr;
    const std::string wanted = variationId.empty() && record ? record->variationId : variationId;
    // A piece with fewer turns than its host, such as a tool rack, keeps its own when the host turns.
    const Ref<WgoPartState> state = part->Variations().Find([&](const Ref<WgoPartState>& candidate) {
        return candidate && candidate->variationId == wanted && candidate->rotationIndex == rotationIndex;
    });
    if (!state) return false;
    part->ApplyWgoPartState(state);
    return true;
}

// Slots of the root

std::string BuildMoveGroup::SlotIdOf(const BuildMoveMember& member) {
    // The slot noted at lift time wins over the area named by the placement definition. An empty
    // result means that the member belongs to no slot.
    if (!member.SlotAreaId.empty()) return member.SlotAreaId;
    Ref<BuildingDef> placeDef;
    if (member.Data && GameBalance::Me()->TryGetMovePlacementDef(member.Data->id, placeDef))
        return placeDef->customBuildAreaId;
    return {};
}

Ref<BuildArea> BuildMoveGroup::TryGetActiveSlot(const BuildMoveMember& member) const {
    const std::string slotId = SlotIdOf(member);
    const Ref<Wgo> rootView = root;
    if (slotId.empty() || !rootView) return {};
    List<Ref<BuildArea>> slots;
    for (const Ref<BuildArea>& area :
         rootView->GetSceneObject()->GetComponentsInChildren<BuildArea>(Inactive::Include)) {
        // SlotIndex counts active areas of this id, so inactive ones must be left out here too.
        if (area->GetSceneObject()->IsActiveInHierarchy() && area->Id() == slotId) slots.Add(area);
    }
    if (slots.IsEmpty()) return {};
    if (member.SlotIndex >= 0 && member.SlotIndex < slots.Count()) return slots[member.SlotIndex];
    // Without a usable index, a single slot is still unambiguous. With two or more the answer is
    // null, and the member turns with the root instead.
    return slots.Count() == 1 ? slots[0] : nullptr;
}

bool BuildMoveGroup::TryPlaceFullCoverExtension(int index, const BuildMoveMember& member, int delta) {
    const Ref<BuildArea> slot = TryGetActiveSlot(member);
    if (!slot) return false;
    // A rotation demanded by the slot overrides the member's own turned rotation.
    const int rotation = slot->HasRotationRequirement() && slot->RotationRequirement() >= 0
                             ? slot->RotationRequirement()
                         : member.RotationIndex < 0 ? member.RotationIndex
                                                    : PositiveModulo(member.RotationIndex + delta, QUARTER_TURNS);
    const Ref<Wgo> child = childWgos[index];
    // The state goes on before measuring, since it can change where the child's build area lies.
    if (!ApplyChildState(child, member.VariationId, rotation)) return false;
    Bounds slotBounds;
    Bounds childBounds;
    if (!TryGetColliderBounds(slot->GetCollider(), slotBounds) || !TryGetBuildAreaBounds(child, childBounds))
        return false;
    // The child moves by the gap between the two centres, not onto the slot's centre: with centres
    // at x 5 and 3, a child at x 2.5 goes to 4.5.
    const Vector3 shift = slotBounds.center - childBounds.center;
    const Vector3 moved = child->GetTransform()->Position() + Vector3(shift.x, 0, shift.z);
    const Vector3 local = root->GetTransform()->InverseTransformPoint(moved);
    child->GetTransform()->SetLocalPosition({local.x, member.WorldOffset.y, local.z});
    return true;
}

// Areas are compared by id alone, so an area of another host with the same id matches too.
bool BuildMoveGroup::CoversMovedExtension(const Ref<BuildArea>& area) const {
    if (!area || area->Id().empty()) return false;
    for (const Ref<BuildMoveMember>& member : childMembers) {
        if (member->IsFullCoverSoft && SlotIdOf(*member) == area->Id()) return true;
    }
    return false;
}

// What the commit gets

List<BuildMovePlacement> BuildMoveGroup::Capture() const {
    List<BuildMovePlacement> placements;
    const Ref<Wgo> rootView = root;
    // Without an attached group the list is empty. Otherwise the root comes first, with its
    // position taken from its record and not from its view.
    if (!rootView || !moveData) return placements;
    const Ref<WgoData> rootRecord = moveData->RootData;
    const Ref<WgoPartData> rootPart = rootRecord->MainWgoPartData();
    placements.Add({rootRecord->UniqueId(), rootRecord->Position(),
                    rootPart ? rootPart->variationId : moveData->RootVariationId,
                    rootPart ? rootPart->rotationIndex : moveData->RootRotationIndex});
    // Holds only members whose view still exists, so one that lost its view during the move is
    // picked up by the last loop.
    OrderedSet<SGuid> carried;
    for (int i = 0; i < childWgos.Count(); ++i) {
        const Ref<Wgo> child = childWgos[i];
        if (!child) continue;
        const BuildMoveMember& member = *childMembers[i];
        const Ref<WgoPartData> part = child->Data() ? child->Data()->MainWgoPartData() : nullptr;
        placements.Add({member.Data->UniqueId(), child->GetTransform()->Position(),
                        part ? part->variationId : member.VariationId,
                        part ? part->rotationIndex : member.RotationIndex});
        carried.Add(member.Data->UniqueId());
    }
    // If the root went from x 2 to x 5, each member without a view shifts by 3 along x and keeps
    // its lift-time variation and rotation.
    const Vector3 displacement = rootRecord->Position() - moveData->RootMember()->OriginalPosition;
    for (int i = 1; i < moveData->Members.Count(); ++i) {
        const Ref<BuildMoveMember> member = moveData->Members[i];
        if (carried.Contains(member->Data->UniqueId())) continue;
        placements.Add({member->Data->UniqueId(), member->OriginalPosition + displacement, member->VariationId,
                        member->RotationIndex});
    }
    return placements;
}

}  // namespace hollowmere
