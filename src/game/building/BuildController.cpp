/*
 * Runs build mode: switches it on and off for a zone, moves the pointer each frame, handles its
 * keys and keeps the grid, hints, HUD and camera in step. EnableBuildMode stores the zone and
 * build data that the other methods read, and SwitchBuildPointer swaps the data later without
 * leaving the mode. Each frame goes from cursor to pointer to keys, and successful actions are
 * followed by a delayed refresh. A shared lock flag suspends this frame work while a routine waits
 * for the camera or for physics.
 */
#include "game/building/BuildController.h"

#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/Reflect.h"
#include "game/building/BuildConsts.h"
#include "game/building/BuildData.h"
#include "game/building/BuildGrid3D.h"
#include "game/building/BuildLayout.h"
#include "game/building/BuildManager.h"
#include "game/building/BuildMoveHelper.h"
#include "game/building/BuildPointer.h"
#include "game/building/BuildingHUD.h"
#include "game/building/WgoBuildPointer.h"
#include "game/conveyors/building/ConveyorConnectorHint.h"
#include "game/foundation/Pool.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointHint.h"
#include "game/player/PlayerController.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/streaming/chunks/ChunkManager.h"
#include "game/streaming/chunks/ChunkedObjectUtility.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/zones/WorldZone.h"
#include "game/world/objects/Object3DTransparencyOccluder.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;

// Gives null for a pointer object of another kind as well as for none, so callers can test for
// placement with one check.
Ref<WgoBuildPointer> PlacementPointerOf(const Ref<BuildPointer>& pointer) {
    return pointer ? As<WgoBuildPointer>(pointer->PointerObject()) : nullptr;
}

}  // namespace

REFLECT(BuildController, Behaviour) {
    FIELD(buildPointer);
    FIELD(buildLayout);
    FIELD(cameraController);
    FIELD(dockPointHintTemplate);
    FIELD(conveyorConnectorHintTemplate);
    FIELD(dockPointHintPoolParent);
    FIELD(gamepadCursorMinSpeed);
    FIELD(gamepadCursorMaxSpeed);
    FIELD(gamepadCursorAcceleration);
    FIELD(gamepadCursorMaxAcceleration);
    FIELD(gamepadRemoveCursorMinSpeed);
    FIELD(gamepadRemoveCursorMaxSpeed);
    FIELD(gamepadRemoveCursorAcceleration);
    FIELD(gamepadCursorScreenOffsetX);
    FIELD(gamepadCursorScreenOffsetY);
}

Ref<BuildController> BuildController::Instance() {
    // Searches the scenes while nothing is registered, and logs an error if that finds nothing.
    if (!instance) instance = singletons::FindInScenes<BuildController>();
    if (!instance) Log::Error("Cannot find instance of {0} on current scene.", "BuildController");
    return Registered();
}

// Goes through Registered, so asking does not start a scene search. The zone stays set after build
// mode ends, which is why the active flag is tested first.
Ref<WorldZoneData> BuildController::ActiveWorldZoneData() {
    const Ref<BuildController> controller = Registered();
    if (!controller || !controller->isBuildModeActive) return {};
    const Ref<WorldZone> zone = controller->currentWorldZone;
    return zone ? zone->Data() : nullptr;
}

void BuildController::SetIsBuildModeActive(bool value) {
    // Stored before the notification, so that whatever reacts to it already reads the new value.
    isBuildModeActive = value;
    OnBuildModeStateChanged(value);
}

bool BuildController::IsRemoveMode() const {
    return currentBuildData && currentBuildData->buildingMode == Mode::Remove;
}

bool BuildController::IsMoveSelection() const { return currentBuildData && currentBuildData->IsMoveSelection(); }

bool BuildController::IsMovePlacement() const { return currentBuildData && currentBuildData->IsMovePlacement(); }

float BuildController::GetGamepadCursorMinSpeed() const {
    return IsFreeCursorMode() ? gamepadRemoveCursorMinSpeed : gamepadCursorMinSpeed;
}

// Lifetime

void BuildController::OnCreate() {
    // The hint templates are scene objects themselves, so each is switched off before it is given
    // to its pool. Pooled hints go under the configured parent, or under the controller when none
    // is set.
    MireSingleton::OnCreate();
    const Ref<DockPointHint> dockHint = dockPointHintTemplate;
    if (!dockHint) return;
    const Ref<Transform> poolParent =
        dockPointHintPoolParent ? Ref<Transform>(dockPointHintPoolParent) : GetTransform();
    dockHint->GetSceneObject()->SetActive(false);
    dockPointHintsPool = New<Pool>(Ref<Component>(dockHint), poolParent);
    if (const Ref<ConveyorConnectorHint> connectorHint = conveyorConnectorHintTemplate) {
        connectorHint->GetSceneObject()->SetActive(false);
        conveyorConnectorHintsPool = New<Pool>(Ref<Component>(connectorHint), poolParent);
    }
    if (const Ref<BuildLayout> layout = buildLayout) {
        if (const Ref<BuildGrid3D> grid = layout->GetBuildGrid3D()) grid->Init();
    }
}

void BuildController::OnDestroy() {
    // A second instance being destroyed must not unregister the one in use.
    if (instance.Get() == this) instance = nullptr;
}

// Switching on and off

void BuildController::EnableBuildMode(Ref<BuildData> buildData, Ref<WorldZone> worldZone,
                                      List<Ref<NeedItemData>> itemNeeds, Ref<MultiInventory> multiInventory) {
    // The fields are set before anything else because the steps below read them: the grid step
    // comes from the build data and the chunk flags from the zone. Both the zone and the build
    // pointer must exist, as they are used unchecked.
    currentWorldZone = worldZone;
    currentBuildData = buildData;
    isBuildModeInputLocked = false;
    RecomputeGridStep();
    if (const Ref<HUD> hud = MireUI::Get<HUD>()) hud->SetDisableState(HudStateType::BuildController, false);
    SetIsBuildModeActive(true);
    SetZoneChunkFlags(true);
    // Brings physics up to date with the scene's transforms before the grid is probed for
    // colliders.
    Physics::SyncTransforms();

    const Vector3 buildOrigin = worldZone->GetBuildPos();
    const Ref<BuildPointer> pointer = buildPointer;
    // The pointer comes before the HUD and the grid, since both ask its pointer object what is
    // being placed.
    pointer->Enable(buildData, worldZone->Id(), buildOrigin, itemNeeds, multiInventory);
    DrawBuildingHUD();
    const List<BuildElevationArea> elevationAreas = worldZone->GetBuildElevationAreas();
    Log::Message("BUILDING: elevationAreas.Count = {0}", elevationAreas.Count());
    EnableGridLayout();

    gamepadCursorSpeed = GetGamepadCursorMinSpeed();
    // Starts at the middle of the screen, for example (960, 540) at 1920 by 1080.
    // CenterPointerAfterCameraUpdate computes it again once the frame has ended.
    lastCursorPos = {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, 0};
    // Marks the cached areas as out of date, because they belonged to the previous build data.
    fullCoverSoftCacheBuilt = false;
    UpdateFullCoverSoftBuildAreaHints();
    UpdateDockPointsHints(true);

    Log::Message("BUILDING: WorldZone.GetBuildPos() = {0}", buildOrigin);
    Log::Message("BUILDING: worldZone.Id = {}", worldZone->Id());
    if (const Ref<BuildModeCameraController> camera = cameraController)
        camera->Enable(pointer->VisualCenter() ? pointer->VisualCenter() : pointer->GetTransform(),
                       worldZone->ZoneCollider());
    StartRoutine(CenterPointerAfterCameraUpdate());
}

// Hands the current zone, definition and selection mode to the layout. Call it after the pointer
// is enabled, as the pointer object decides whether extensions are drawn. A zone without a record
// passes an empty rectangle.
void BuildController::EnableGridLayout() {
    const Ref<WorldZone> zone = currentWorldZone;
    const Ref<BuildLayout> layout = buildLayout;
    if (!zone || !layout) return;
    const Ref<WgoBuildPointer> placing = PlacementPointerOf(buildPointer);
    const bool drawsExtensions = placing && placing->DrawBuffAreas();
    const Ref<WorldZoneData> record = zone->Data();
    const Rect zoneRect = record ? record->wholeZoneRect : Rect();
    layout->EnableBuildingMode(zone->GetBuildPos(), zone->Id(), zoneRect,
                               currentBuildData ? currentBuildData->definition : nullptr, drawsExtensions,
                               zone->GetBuildElevationAreas(), IsMoveSelection());
}

// Puts the pointer under the screen's centre once the camera has had a frame to settle. Input
// stays locked meanwhile, so that no key acts at a position that is about to change.
Routine BuildController::CenterPointerAfterCameraUpdate() {
    isBuildModeInputLocked = true;
    co_await EndOfFrame();
    // Build mode may have ended during the wait; DisableBuildMode has then released the lock
    // already.
    if (!isBuildModeActive) co_return;
    lastCursorPos = {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2, 0};
    Log::Message("BUILDING: lastCursorPos = {0}", lastCursorPos);
    UpdatePointerAtPos(lastCursorPos, true);
    const Ref<BuildPointer> pointer = buildPointer;
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    const Ref<CameraController> active = cameras ? cameras->ActiveCameraController() : nullptr;
    // Jumps the camera straight to the pointer instead of letting it travel there.
    if (active && pointer && pointer->VisualCenter()) active->SetTargetInstant(pointer->VisualCenter());
    if (pointer && pointer->VisualCenter())
        Log::Message("BUILDING: buildPointer.VisualCenter = {0}", pointer->VisualCenter()->Position());
    isBuildModeInputLocked = false;
}

// Undoes EnableBuildMode. A pending move is cancelled first, while the build data, pointer and
// active flag are still in place. The zone reference is kept, because lifting the chunk flags at
// the end needs it.
void BuildController::DisableBuildMode() {
    BuildMoveHelper::Cancel();
    HideBuildingHUD();
    if (const Ref<HUD> hud = MireUI::Get<HUD>()) hud->SetDisableState(HudStateType::BuildController, true);
    // Read before the flag is cleared, so that a call with build mode already off does not release
    // the player's controls.
    const bool wasActive = isBuildModeActive;
    SetIsBuildModeActive(false);
    isBuildModeInputLocked = false;
    Object3DTransparencyOccluder::Shared().Clear();
    ClearDockPointsHints();
    ClearConveyorConnectorHints();
    ClearFullCoverSoftBuildAreaHints();
    currentBuildData = nullptr;
    if (const Ref<BuildLayout> layout = buildLayout) layout->DisableBuildingMode();
    if (const Ref<BuildModeCameraController> camera = cameraController) camera->Disable();
    if (const Ref<BuildPointer> pointer = buildPointer) pointer->Disable();
    SetZoneChunkFlags(false);
    // Whoever ends build mode, the player walks again; only the cancel key brings the window back.
    if (wasActive) {
        if (const Ref<BuildManager> manager = BuildManager::Registered()) manager->ReleasePlayerControls();
    }
}

// Sets or lifts the Building flag that exempts the zone's objects and the static objects within
// its bounds from chunking. The object list is read afresh each time, so objects that joined the
// zone during build mode have the flag lifted too.
void BuildController::SetZoneChunkFlags(bool ignoreChunking) {
    const Ref<WorldZone> zone = currentWorldZone;
    if (!zone) return;
    if (ignoreChunking) {
        for (const Ref<Wgo> view : zone->Wgos()) {
            if (view)
                ChunkedObjectUtility::UpdateFlag(Ref<IChunkableObject>(view.Get()), ChunkingIgnoreType::Building, true);
        }
    }
    // The static objects are searched for once and stored on the zone; later openings reuse that
    // list. If the collider or the chunk manager is absent, nothing is stored and the next opening
    // tries again.
    if (ignoreChunking && !zone->AllStaticObjectsInZone()) {
        const Ref<BoxCollider> collider = zone->ZoneCollider();
        const Ref<ChunkManager> chunks = ChunkManager::Registered();
        if (collider && chunks) {
            const Bounds box = collider->GetBounds();
            WorldZone::StaticObjects found;
            const auto objects =
                chunks->GetAllChunkableObjectsInBoundsForSelectedLayers({ChunkManagerLayerType::StaticObjects}, box);
            for (const Ref<IChunkableObject>& object : objects) found.Add(object);
            zone->SetAllStaticObjectsInZone(std::move(found));
        }
    }
    if (const auto& statics = zone->AllStaticObjectsInZone()) {
        for (const Weak<IChunkableObject>& weak : *statics) {
            // The stored list holds weak references, so objects destroyed since the search are
            // skipped.
            if (const Ref<IChunkableObject> object = weak)
                ChunkedObjectUtility::UpdateFlag(object, ChunkingIgnoreType::Building, ignoreChunking);
        }
    }
    if (!ignoreChunking) {
        for (const Ref<Wgo> view : zone->Wgos()) {
            if (view)
                ChunkedObjectUtility::UpdateFlag(Ref<IChunkableObject>(view.Get()), ChunkingIgnoreType::Building,
                                                 false);
        }
    }
}

// Every frame

void BuildController::OnFrame() {
    // The lock covers the time when a routine waits for the camera or physics, and the pointer and
    // keys must rest until it is done.
    if (!isBuildModeActive || isBuildModeInputLocked) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Build mode itself takes the player's controls, so that reason is disregarded; if something
    // else holds them too, the frame is skipped.
    if (player && !player->IsControlsEnabledExcept({TakenControlType::ByBuilding})) return;
    const Vector3 cursor = GetCursorPosition(Time::DeltaTime());
    // The pointer moves before the keys are read, so that an action applies to the place the
    // cursor is at in this frame.
    UpdatePointerAtPos(cursor, false);
    HandleKeys();
    UpdateTransparencyOccluders();
}

// Cancelling ends the handling for this frame, as it may have replaced the pointer or closed build
// mode. Rotation precedes building, so pressing both builds the turned object.
void BuildController::HandleKeys() {
    if (HandleCancelKey()) return;
    HandleRotateKey();
    HandleBuildKey();
}

// Steps back one level: from placing a moved object to choosing one, and from anything else out of
// build mode. Returns true whenever a cancel key was pressed.
bool BuildController::HandleCancelKey() {
    if (!MireInput::GetKeyDown(GameKey::Back) && !MireInput::GetKeyDown(GameKey::RightClick)) return false;
    if (IsMovePlacement()) {
        // The move is dropped before the selection pointer is set up, so that selection starts
        // with no move pending.
        BuildMoveHelper::Cancel();
        SwitchToMoveSelection();
        return true;
    }
    DisableBuildMode();
    if (const Ref<BuildManager> manager = BuildManager::Registered()) manager->Disable();
    return true;
}

void BuildController::HandleRotateKey() {
    const Ref<BuildPointer> pointer = buildPointer;
    if (!MireInput::GetKeyDown(GameKey::Rotate) || !pointer || !pointer->PointerObject()) return;
    if (!pointer->PointerObject()->HasRotation()) return;
    pointer->Rotate();
    // Turning changes the footprint, so the object is placed again from the last snapped position
    // without waiting for the cursor to move.
    MovePointerObject(lastSnappedCursorPos);
    StartRoutine(RunLockedDelayedAction(false));
}

// TryBuildActionInput carries out the action, and the move state afterwards tells what it did. A
// move that is now active means an object was picked up, so placement begins; in Move mode without
// one, the pointer returns to selection. Placing and removing stay with the same pointer and just
// refresh.
void BuildController::HandleBuildKey() {
    const Ref<BuildPointer> pointer = buildPointer;
    if (!MireInput::GetKeyDown(GameKey::Build) || !pointer || !pointer->TryBuildActionInput()) return;
    if (IsMoveSelection() && BuildMoveHelper::HasActiveMove()) {
        SwitchToMovePlacement(BuildMoveHelper::ActiveMove());
        return;
    }
    const bool moving = currentBuildData && currentBuildData->buildingMode == Mode::Move;
    if (moving && !BuildMoveHelper::HasActiveMove()) {
        SwitchToMoveSelection();
        return;
    }
    StartRoutine(RunLockedDelayedAction(true));
}

// Waits for a physics step before refreshing, so that the probes see colliders as the action left
// them. The selection cells are hidden meanwhile, as they still show the state before the action.
Routine BuildController::RunLockedDelayedAction(bool withLimitsWidget) {
    isBuildModeInputLocked = true;
    if (const Ref<BuildPointer> pointer = buildPointer) pointer->SetVisibleSelectionCells(false);
    co_await NextPhysicsStep();
    // The pointer is fetched again because it may have gone away during the wait.
    if (const Ref<BuildPointer> pointer = buildPointer) pointer->SetVisibleSelectionCells(true);
    isBuildModeInputLocked = false;
    if (isBuildModeActive) RefreshAfterAction(withLimitsWidget);
    co_await NextFrame();
}

// The layout is updated first and the pointer then judges its availability against the changed
// world.
void BuildController::RefreshAfterAction(bool withLimitsWidget) {
    if (const Ref<BuildLayout> layout = buildLayout) layout->UpdateBuildingMode();
    const Ref<BuildPointer> pointer = buildPointer;
    if (pointer) pointer->UpdateAvailability();
    if (pointer && withLimitsWidget) pointer->UpdateModulesLimitsWidget();
    UpdateFullCoverSoftBuildAreaHints();
    UpdateDockPointsHints(true);
}

// Collects what hides the player or the building preview from view, one capsule for each, between
// BeginFrame and EndFrame. A missing player or pointer just leaves its capsule out.
void BuildController::UpdateTransparencyOccluders() {
    Object3DTransparencyOccluder& occluder = Object3DTransparencyOccluder::Shared();
    occluder.BeginFrame();
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player) {
        const Vector3 feet = player->GetTransform()->Position();
        occluder.AddOccludersFromCapsule(feet, feet + Vector3::UP * 1.4f, 0.24f, 10);
    }
    const Ref<BuildPointer> pointer = buildPointer;
    const Ref<BuildPointerObject> pointerObject = pointer ? pointer->PointerObject() : nullptr;
    if (pointerObject && pointer->VisualCenter()) {
        // The capsule grows with the preview but never falls below the player's size. Bounds 0.5
        // high with extents of 0.5 and 1 give a height of 1.4 and a radius of 1.
        const Bounds bounds = pointerObject->GetWorldRoundedBounds();
        const Vector3 center = pointer->VisualCenter()->Position();
        // Centred on the visual centre but lowered to the bottom of the bounds, so that the
        // capsule rises from the preview's foot.
        const Vector3 bottom(center.x, bounds.Min().y, center.z);
        const float height = std::max(1.4f, bounds.Size().y);
        const float radius = std::max(0.24f, std::max(bounds.extents.x, bounds.extents.z));
        occluder.AddOccludersFromCapsule(bottom, bottom + Vector3::UP * height, radius, 10);
    }
    occluder.EndFrame();
}

// Entries and pointers

void BuildController::RecomputeGridStep() {
    // The step is a whole multiple of one cell, in graphical pixels: a custom step of 2 gives 32
    // by 24. Without a definition it is a single cell of 16 by 12.
    const Ref<BuildingDef> definition = currentBuildData ? currentBuildData->definition : nullptr;
    const int step = definition ? definition->customGridStep : 1;
    gridStep = {BuildConsts::BUILD_GRID_SIZE.x * step, BuildConsts::BUILD_GRID_SIZE.y * step};
}

void BuildController::DrawBuildingHUD() {
    if (!currentBuildData) return;
    const Ref<WgoBuildPointer> placing = PlacementPointerOf(buildPointer);
    const Ref<Wgo> preview = placing ? placing->Target() : nullptr;
    // Testing the preview first also guards the pointer, since there is no preview without a
    // placement pointer.
    BuildingHUD::DrawFor(preview, preview && placing->HasRotation(), currentBuildData->BuildActionLocaleId());
}

void BuildController::HideBuildingHUD() {
    if (const Ref<BuildingHUD> hud = MireUI::Get<BuildingHUD>()) hud->Hide();
}

// Exchanges what the pointer does while build mode, the camera and the chunk flags stay as they
// are. Hints of the old data are cleared before the new pointer exists, and the grid and hints are
// rebuilt after it.
void BuildController::SwitchBuildPointer(Ref<BuildData> buildData, Vector3 startPosition, bool alignToPlacedPosition) {
    currentBuildData = buildData;
    RecomputeGridStep();
    fullCoverSoftCacheBuilt = false;
    ClearFullCoverSoftBuildAreaHints();
    ClearDockPointsHints();
    ClearConveyorConnectorHints();

    const Ref<BuildPointer> pointer = buildPointer;
    const Ref<WorldZone> zone = currentWorldZone;
    pointer->Disable();
    // No item needs or inventory are passed, unlike in EnableBuildMode.
    pointer->Enable(buildData, zone ? zone->Id() : std::string(), startPosition, std::nullopt, nullptr);
    EnableGridLayout();

    // A placed object's position is aligned as such; other starts are shifted to the pointer's
    // visual centre.
    const Vector3 start =
        alignToPlacedPosition ? AlignPlacedPosition(startPosition) : startPosition + pointer->ShiftToVisualCenter();
    // Recorded because HandleRotateKey places the object again from here, perhaps before the
    // cursor has moved.
    lastSnappedCursorPos = start;
    MovePointerObject(start);
    UpdateFullCoverSoftBuildAreaHints();
    UpdateDockPointsHints(true);
    pointer->UpdateModulesLimitsWidget();
    DrawBuildingHUD();
}

// Selection resumes at the pointer's current position, not at the zone's origin.
void BuildController::SwitchToMoveSelection() { SwitchBuildPointer(BuildData::GetDataForMove(), curPosActual, false); }

// The preview starts where the moved object stands, or at the pointer's position if the move has
// no root record.
void BuildController::SwitchToMovePlacement(const Ref<BuildMoveData>& moveData) {
    const Ref<WgoData> root = moveData ? moveData->RootData : nullptr;
    const Vector3 start = root ? root->Position() : curPosActual;
    SwitchBuildPointer(BuildData::GetDataForMovePlacement(moveData), start, true);
}

// Does nothing outside move placement, so callers need not check the mode first.
void BuildController::ReturnFromMovePlacement() {
    if (isBuildModeActive && IsMovePlacement()) SwitchToMoveSelection();
}

}  // namespace hollowmere
