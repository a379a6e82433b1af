/*
 * Lays a conveyor element and joins it to the pieces around it. A build action checks the verdict
 * and the definition, takes the resources, creates the record and adds it to the scene. The
 * connecting step then works both ways: the new piece's sockets look for neighbouring bodies, and
 * its bodies look for neighbouring sockets. If the piece carries an auto builder, the cell it lays
 * goes through the same step and is recorded on its owner. The entry points for use outside build
 * mode skip the payment and follow such cells down the whole chain.
 */
#include "game/building/ConveyorBuildPointer.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildConnector.h"
#include "game/building/BuildData.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/animation/ConveyorAnimator.h"
#include "game/conveyors/building/ConnectivityRestriction.h"
#include "game/conveyors/building/ConveyorCellAutoBuilder.h"
#include "game/conveyors/components/ConveyorCellSequenceIdentifier.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPartBakedData.h"

namespace hollowmere {

REFLECT(ConveyorBuildPointer, WgoBuildPointer) {}

namespace {

constexpr int RESTRICTION_QUERY_LIMIT = 10;
constexpr int CONNECTOR_QUERY_LIMIT = 10;
constexpr int BODY_QUERY_LIMIT = 20;
constexpr float BODY_QUERY_HALF_HEIGHT = 0.2f;
constexpr const char* NOT_REMOVABLE_RES = "conveyor_build_is_not_removable";

// Colliders may sit on child objects, so the owner is searched for up the hierarchy, inactive
// parents included.
Ref<Wgo> ViewOf(const Ref<Collider>& collider) { return collider->GetComponentInParent<Wgo>(Inactive::Include); }

// A hit on another real object: neither a preview nor the piece itself.
bool IsOtherRealObject(const Ref<Wgo>& view, const Ref<Wgo>& builtWgo) {
    return view && view != builtWgo && view->Data() && !view->Data()->isTempObject;
}

bool IsUnderground(const Ref<Wgo>& view) {
    const Ref<ConveyorWgoData> record = view ? As<ConveyorWgoData>(view->Data()) : nullptr;
    return ElementTypeOf(ComponentOf(record)) == ConveyorElementType::UndergroundCell;
}

// The mark has to sit on the collider's own object; parents are not searched.
bool IsUndergroundEntry(const Ref<Collider>& collider) {
    const Ref<ConveyorCellSequenceIdentifier> mark = collider->GetComponent<ConveyorCellSequenceIdentifier>();
    return mark && mark->isStartElement;
}

// Looks for a restriction lying around the centre of the built piece and returns the first one
// found, or null. The piece has to have data, since that is read without a check.
Ref<ConnectivityRestriction> FindRestriction(const Ref<Wgo>& builtWgo) {
    const Ref<WgoPartData> mainPart = builtWgo->Data()->MainWgoPartData();
    const Ref<WgoPartBakedData> baked = mainPart ? mainPart->BakedData() : nullptr;
    if (!baked) return {};
    // Extents are half sizes, so a quarter of them probes the middle quarter of each side: a piece
    // 2 wide has extent 1 and is probed over a width of 0.5. This keeps restrictions near the
    // edges out.
    const Vector3 halfExtents = baked->ChunkBounds().withoutShadows.extents * 0.25f;
    const Vector3 centre = builtWgo->GetTransform()->Position();
    const QueryFilter anything(QueryFilter::ALL_LAYERS, Triggers::Collide, RESTRICTION_QUERY_LIMIT);
    for (const Ref<Collider>& hit : Physics::OverlapBox(centre, halfExtents, {}, anything)) {
        const Ref<Wgo> view = ViewOf(hit);
        // Hits on the piece itself or on a preview are passed over, while a collider that belongs
        // to no object at all may still carry a restriction.
        if (view && !IsOtherRealObject(view, builtWgo)) continue;
        if (const Ref<ConnectivityRestriction> restriction = hit->GetComponent<ConnectivityRestriction>())
            return restriction;
    }
    return {};
}

// Whether the built piece may join the hit object through this collider.
bool MayJoinThrough(const Ref<Collider>& hit, const Ref<Wgo>& view, const Ref<Wgo>& builtWgo,
                    const Ref<ConnectivityRestriction>& restriction) {
    if (!IsOtherRealObject(view, builtWgo) || !As<ConveyorWgoData>(view->Data())) return false;
    // Restrictions matter only for underground neighbours; other conveyor pieces may be joined
    // through whichever collider was hit.
    if (!IsUnderground(view)) return true;
    const bool allowed = IsUnderground(builtWgo) || !restriction ||
                         !restriction->disabledTypes.Contains(ConveyorElementType::UndergroundCell);
    // An underground neighbour is joined only at its entry. If the restriction lists
    // UndergroundCell, a surface piece is refused even there, but another underground piece is
    // not.
    return allowed && IsUndergroundEntry(hit);
}

void ConnectOwnSockets(const Ref<Wgo>& builtWgo, const Ref<ConnectivityRestriction>& restriction) {
    // BUILD_AREA is a layer number, so it is shifted into a mask here, whereas BodiesOf compares
    // it with the layer directly.
    const QueryFilter bodies(1 << MireConsts::Layers::BUILD_AREA, Triggers::Collide, CONNECTOR_QUERY_LIMIT);
    for (const Ref<BuildConnector>& socket : builtWgo->GetSceneObject()->GetComponentsInChildren<BuildConnector>()) {
        const Ref<BoxCollider> box = socket->GetBoxCollider();
        if (!box || !socket->GetSceneObject()->IsActiveInHierarchy()) continue;
        const Bounds bounds = box->GetBounds();
        for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, bounds.extents, {}, bodies)) {
            const Ref<Wgo> view = ViewOf(hit);
            if (!MayJoinThrough(hit, view, builtWgo, restriction)) continue;
            socket->TryConnect(view);
            // A socket tries just the first neighbour that qualifies and takes no other, whatever
            // TryConnect achieved.
            break;
        }
    }
}

List<Ref<BoxCollider>> BodiesOf(const Ref<Wgo>& builtWgo) {
    List<Ref<BoxCollider>> bodies;
    for (const Ref<BoxCollider>& box : builtWgo->GetSceneObject()->GetComponentsInChildren<BoxCollider>()) {
        if (box->GetSceneObject()->Layer() != MireConsts::Layers::BUILD_AREA) continue;
        // An underground piece offers only its entry to neighbours, matching the rule for joining
        // one from the other side.
        if (IsUnderground(builtWgo) && !IsUndergroundEntry(box)) continue;
        bodies.Add(box);
    }
    return bodies;
}

void ConnectNeighbourSockets(const Ref<Wgo>& builtWgo, const List<Ref<BoxCollider>>& bodies) {
    const QueryFilter sockets(MireConsts::Layers::CONVEYOR_CONNECTOR_MASK, Triggers::Collide, BODY_QUERY_LIMIT);
    for (const Ref<BoxCollider>& body : bodies) {
        const Bounds bounds = body->GetBounds();
        // The probe keeps the body's footprint but has a fixed height of 0.4, so a tall body does
        // not reach sockets far above or below its centre.
        const Vector3 halfExtents(bounds.extents.x, BODY_QUERY_HALF_HEIGHT, bounds.extents.z);
        for (const Ref<Collider>& hit : Physics::OverlapBox(bounds.center, halfExtents, {}, sockets)) {
            const Ref<Wgo> view = ViewOf(hit);
            if (view && !IsOtherRealObject(view, builtWgo)) continue;
            // There is no break here, unlike for the piece's own sockets: one body may be met by
            // several neighbouring sockets, and each gets its try.
            if (const Ref<BuildConnector> socket = hit->GetComponent<BuildConnector>()) socket->TryConnect(builtWgo);
        }
    }
}

// The starting cell that a piece lays is its own: it goes with the piece and cannot be removed alone.
void RecordAutoBuiltCell(const Ref<Wgo>& builtWgo, const Ref<Wgo>& cell) {
    const Ref<ConveyorWgoData> owner = As<ConveyorWgoData>(builtWgo->Data());
    if (!owner) return;
    cell->Data()->SetGameRes(NOT_REMOVABLE_RES, 1);
    owner->HardConnectedWGOs().Add(cell->Data()->UniqueId());
}

}  // namespace

// Placing

// A new record has no part states to apply a turn to until its view is made, so the turn is written into its part.
void ConveyorBuildPointer::TakeTheTurnOfThePreview(const Ref<ConveyorWgoData>& record, const Ref<Wgo>& preview) const {
    const Ref<WgoPartData> previewPart = preview->Data() ? preview->Data()->MainWgoPartData() : nullptr;
    // An index of -1 means the preview has no turn to pass on, so the new record keeps its own
    // defaults.
    if (!HasRotation() || !previewPart || previewPart->rotationIndex == -1) return;
    // The part has to exist before the turn can be written into it.
    record->TryCreateMainWgoPartData();
    if (const Ref<WgoPartData> part = record->MainWgoPartData()) {
        part->variationId = previewPart->variationId;
        part->rotationIndex = previewPart->rotationIndex;
    }
}

// Returns false only while nothing has been taken from the player; after TakeResources the result
// is true.
bool ConveyorBuildPointer::TryDoBuildAction() {
    if (!ShownAsActive()) return false;
    // The definition is looked up before paying: a missing one must not cost the player anything.
    const std::string wgoId = GetBuildData()->WgoId();
    const Ref<GameBalance> balance = GameBalance::Current();
    const Ref<WGODef> definition = balance ? balance->conveyorWgosCache.GetOrDefault(wgoId) : nullptr;
    if (!definition) {
        Log::Error("ConveyorBuildPointer could not find wgo def [{buildData.WgoId}]");
        return false;
    }
    TakeResources();

    const Ref<Wgo> preview = Target();
    const Ref<ConveyorWgoData> record = New<ConveyorWgoData>(definition->conveyorType, wgoId,
                                                             preview->GetTransform()->Position(), GetGameScene()->Id());
    // Must precede AddWgoData, so that the view is made with the turn already in the record.
    TakeTheTurnOfThePreview(record, preview);

    const Ref<Wgo> built = GetGameScene()->AddWgoData(record, false);
    if (const Ref<BuildingDef> building = GetBuildData()->Definition()) {
        // The rules run on the record, so they take effect even if no view came back, and they run
        // before the piece is connected.
        for (const Ref<MireExpression>& rule : building->expressionAfterBuilding) rule->EvaluateBool(record);
    }
    // The record has been added and paid for, so the action counts as done; without a view there
    // are just no colliders or sockets to connect.
    if (!built) return true;
    MakeConnections(built);
    TryMakeAutoBuilds(built);
    return true;
}

void ConveyorBuildPointer::MakeConnections(const Ref<Wgo>& builtWgo) { ConnectConveyorElement(builtWgo); }

// Follows one level only: a cell laid here does not get to lay a cell of its own, unlike in the
// variant for use outside build mode.
void ConveyorBuildPointer::TryMakeAutoBuilds(const Ref<Wgo>& builtWgo) {
    const Ref<ConveyorCellAutoBuilder> builder =
        builtWgo->GetSceneObject()->GetComponentInChildren<ConveyorCellAutoBuilder>();
    const Ref<Wgo> cell = builder ? builder->AutoBuildCell() : nullptr;
    if (!cell) return;
    ConnectConveyorElement(cell);
    RecordAutoBuiltCell(builtWgo, cell);
}

// Connecting

void ConveyorBuildPointer::ConnectConveyorElement(const Ref<Wgo>& builtWgo) {
    // The piece may have been placed in this same frame. Without the sync the overlap queries
    // could miss its colliders or find them at an old position.
    Physics::SyncTransforms();
    const Ref<ConveyorWgoData> record = builtWgo ? As<ConveyorWgoData>(builtWgo->Data()) : nullptr;
    if (!record) return;

    // Own sockets go first and do not depend on bodies, so a piece without bodies can still
    // connect through them.
    ConnectOwnSockets(builtWgo, FindRestriction(builtWgo));
    const List<Ref<BoxCollider>> bodies = BodiesOf(builtWgo);
    // A piece without bodies stops here: its part state is not updated and it is not registered
    // with the conveyor system or the animator.
    if (bodies.IsEmpty()) return;
    ConnectNeighbourSockets(builtWgo, bodies);

    const Ref<ConveyorComponent> component = record->GetConveyorComponent();
    // Runs after both connecting passes, so the part state can reflect the joins just made, and
    // before the conveyor system receives the component.
    if (component) component->UpdateWgoPartState();
    if (component && MainGame::Instance()->conveyorSystem)
        MainGame::Instance()->conveyorSystem->AddConveyorObject(component);
    if (const Ref<ConveyorAnimator> animator = builtWgo->GetSceneObject()->GetComponentInChildren<ConveyorAnimator>())
        animator->TryRegister();
}

void ConveyorBuildPointer::TryMakeConnectionsOutsideBuildSystem(const Ref<Wgo>& builtWgo) {
    ConnectConveyorElement(builtWgo);
    TryMakeAutoBuildsOutsideBuildSystem(builtWgo);
}

// A cell whose template lays a cell of its own makes the whole chain.
void ConveyorBuildPointer::TryMakeAutoBuildsOutsideBuildSystem(const Ref<Wgo>& builtWgo) {
    const Ref<ConveyorCellAutoBuilder> builder =
        builtWgo->GetSceneObject()->GetComponentInChildren<ConveyorCellAutoBuilder>();
    const Ref<Wgo> cell = builder ? builder->AutoBuildCell() : nullptr;
    if (!cell) return;
    ConnectConveyorElement(cell);
    // The recursion ends at a cell that lays nothing. Each owner records just its direct cell,
    // deepest first: if A lays B and B lays C, then C is recorded on B before B is recorded on A.
    TryMakeAutoBuildsOutsideBuildSystem(cell);
    RecordAutoBuiltCell(builtWgo, cell);
}

}  // namespace hollowmere
