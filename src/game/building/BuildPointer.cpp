/*
 * Turns the chosen building mode into a working pointer object and passes the controller's calls
 * on to it. Enable creates the object, gives placing modes a preview, lays out the cells and then
 * moves everything to the start position; Disable undoes this in an order that lets the object
 * clean up before it is destroyed. Between the two, UpdatePos, Rotate and TryBuildActionInput act
 * on the same pointerObject and do nothing while it is null. The limits bubble is kept separately
 * and is hidden even when there is no pointer object.
 */
#include "game/building/BuildPointer.h"

#include "engine/navigation/NavMeshCut.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/building/BuildData.h"
#include "game/building/BuildMoveData.h"
#include "game/building/BuildObjectSelectionPointer.h"
#include "game/building/BuildSelectionCell.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/building/MovePointers.h"
#include "game/building/RemovePointer.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/fights/FightingBuildPointer.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/windows/stations/UIModulesLimitsWidget.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {
namespace {

using Mode = BuildingDef::BuildingMode;
namespace Layers = MireConsts::Layers;

constexpr std::string_view BUILD_SOUND = "build_place";

// Colliders on these layers would make the preview collide with the world or catch clicks meant
// for the real objects.
bool IsPreviewBlockingLayer(int layer) {
    return layer == Layers::INTERACTABLE || layer == Layers::OBSTACLES || layer == Layers::GROUND;
}

// The preview neither blocks, nor cuts paths, nor is clicked; its build and buff areas stay.
void SwitchOffBlockingParts(const Ref<Wgo>& preview) {
    const Ref<SceneObject> root = preview->GetSceneObject();
    for (const Ref<Collider>& collider : root->GetComponentsInChildren<Collider>(Inactive::Include)) {
        // Switches off the collider's whole scene object, so whatever else sits on or below it
        // goes too.
        if (IsPreviewBlockingLayer(collider->Layer())) collider->GetSceneObject()->SetActive(false);
    }
    for (const Ref<NavMeshCut>& cut : root->GetComponentsInChildren<NavMeshCut>(Inactive::Include))
        cut->GetSceneObject()->SetActive(false);
}

// Null while there is no player; PreparePreview then falls back to the pointer's own transform.
Ref<GameScene> PlayerGameScene() {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->CurrentGameScene() : nullptr;
}

template <class T>
Ref<BuildPointerObject> AddPointerObject(const Ref<SceneObject>& host) {
    return host->AddComponent<T>();
}

}  // namespace

REFLECT(BuildPointer, Behaviour) {
    FIELD(normalCellTemplate);
    FIELD(buffCellTemplate);
    FIELD(removalCellTemplate);
    FIELD(visualCenter);
    FIELD(modulesLimitsWidgetOffsetZ);
}

void BuildPointer::OnCreate() {
    // One id for the pointer's whole life, so that showing and hiding refer to the same bubble.
    bubbleUniqueId = SGuid::NewGuid();
    for (const Weak<BuildSelectionCell>& cell : {normalCellTemplate, buffCellTemplate, removalCellTemplate}) {
        // The templates are scene objects themselves and would otherwise be visible beside the
        // cells made from them.
        if (const Ref<BuildSelectionCell> found = cell) found->GetSceneObject()->SetActive(false);
    }
}

void BuildPointer::Enable(Ref<BuildData> buildData, std::string worldZoneId, Vector3 startPos,
                          std::optional<List<Ref<NeedItemData>>> itemNeeds, Ref<MultiInventory> multiInventory) {
    // The pointer object and its cells are laid out from the parent's origin; UpdatePos below
    // moves the finished whole into place.
    GetTransform()->SetLocalPosition({});
    pointerObject = CreatePointerObject(buildData);
    if (!pointerObject) return;
    pointerObject->Init(buildData, std::move(worldZoneId));
    PreparePreview(buildData, itemNeeds, multiInventory);

    if (buildData->IsMovePlacement()) {
        // The pointer object is the key under which the cursor state is held, and Disable removes
        // it with the same key. Objects that are no ICursorChanger get no move cursor.
        if (const Ref<ICursorChanger> changer = As<ICursorChanger>(pointerObject))
            CursorController::AddCursorState(CursorType::BuildingModeMove, changer);
    }
    pointerObject->SetupSelectionCells(CellTemplates(true), pointerObject->GetTransform());
    pointerObject->UpdateCollider();
    pointerObject->ApplySelectionCellsVisuals();
    // Asked only once the cells are set up, so the object can answer from its finished layout.
    RecomputeShiftToVisualCenter();
    UpdatePos(startPos);
    UpdateModulesLimitsWidget();
}

// The mode decides the type of pointer object. Moving has two stages: without moveData an object
// still has to be chosen, and with it the chosen one is being placed, where the building's own
// definition tells a conveyor from the rest. With Mode::Move, moveData present and no definition,
// the result is a MovePlacePointer.
Ref<BuildPointerObject> BuildPointer::CreatePointerObject(const Ref<BuildData>& buildData) {
    const Ref<SceneObject> host = New<SceneObject>("BuildPointerObject", GetTransform());
    host->GetTransform()->SetLocalPosition({});
    switch (buildData->buildingMode) {
        case Mode::Place: return AddPointerObject<WgoBuildPointer>(host);
        case Mode::Remove: return AddPointerObject<RemovePointer>(host);
        case Mode::ConveyorPlace: return AddPointerObject<ConveyorBuildPointer>(host);
        case Mode::FightingPlace: return AddPointerObject<FightingBuildPointer>(host);
        case Mode::FightBuilding: return AddPointerObject<MilitaryBaseBuildPointer>(host);
        case Mode::Upgrade: return AddPointerObject<UpgradeBuildPointer>(host);
        case Mode::Move:
            if (!buildData->moveData) return AddPointerObject<MoveSelectPointer>(host);
            if (buildData->definition && buildData->definition->buildingMode == Mode::ConveyorPlace)
                return AddPointerObject<MoveConveyorPlacePointer>(host);
            return AddPointerObject<MovePlacePointer>(host);
        default: break;
    }
    // The host is already a child of this pointer, so it is removed before the throw and no empty
    // object stays behind. The message names the definition's mode, which can differ from the mode
    // switched on, and is blank without a definition.
    Destroy(host);
    const std::string mode = buildData->definition ? Format("{}", buildData->definition->buildingMode) : std::string();
    throw NotImplementedException(Format("{0} for data type [{1}] wasn't implemented", "BuildingMode", mode));
}

void BuildPointer::PreparePreview(const Ref<BuildData>& buildData,
                                  const std::optional<List<Ref<NeedItemData>>>& itemNeeds,
                                  const Ref<MultiInventory>& multiInventory) {
    // Only placing pointers carry a preview; the ones that pick a standing object leave here.
    const Ref<WgoBuildPointer> placing = As<WgoBuildPointer>(pointerObject);
    if (!placing) return;
    const Ref<BuildingDef> definition = buildData->definition;
    const Ref<WgoData> movedRoot = buildData->moveData ? buildData->moveData->RootData : nullptr;
    // When moving, the object's own view serves as the preview and nothing is spawned. Returning
    // early also keeps SwitchOffBlockingParts away from it, which would turn off colliders of a
    // real object. If no view is found, a preview is spawned as for a new building.
    if (movedRoot) {
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(movedRoot->UniqueId())) {
            view->SetLiftedForMove(false);
            view->UpdateChunkVisibility(true, false);
            placing->SetTarget(view, PlayerGameScene(), definition, itemNeeds, multiInventory, true);
            placing->ShowHints();
            return;
        }
    }

    const Ref<GameScene> scene = PlayerGameScene();
    // A definition may name another object to show while placing; otherwise the preview is the
    // building itself.
    const std::string previewId = definition && !definition->customWgoPlacePreview.empty()
                                      ? definition->customWgoPlacePreview
                                      : buildData->WgoId();
    const Ref<WgoData> record =
        New<WgoData>(previewId, GetTransform()->Position(), scene ? scene->Id() : std::string(), std::string(), true);
    // Without a scene the preview hangs under this pointer, and its record gets an empty scene id.
    const Ref<Transform> sceneRoot = scene ? scene->GetTransform() : GetTransform();
    const Ref<Wgo> preview = Wgo::Spawn(record, sceneRoot, false, true, true, false);
    preview->UpdateChunkVisibility(true, false);
    // Brings the part to the start of its rotation sequence before SetTarget receives the preview,
    // so the target is taken over in its first orientation.
    if (const Ref<WgoPart> part = preview->MainWgoPart(); part && part->HasCustomRotationSequence())
        part->TryApplyCustomRotationSequenceStart();
    placing->SetTarget(preview, scene, definition, itemNeeds, multiInventory, buildData->IsMovePlacement());
    placing->ShowHints();
    SwitchOffBlockingParts(preview);
}

List<Ref<BuildSelectionCell>> BuildPointer::CellTemplates(bool withRemovalCell) const {
    List<Ref<BuildSelectionCell>> templates{normalCellTemplate, buffCellTemplate};
    // The removal cell comes last, so the normal and buff cells keep their places in the list with
    // or without it. Enable asks for all three, Rotate for two.
    if (withRemovalCell) templates.Add(removalCellTemplate);
    return templates;
}

void BuildPointer::RecomputeShiftToVisualCenter() {
    // The height is dropped because the shift is applied on the ground plane. With no pointer
    // object the shift is zero and the visual centre returns to the origin.
    shiftToVisualCenter = pointerObject ? pointerObject->GetCellsCenterLocal().WithY(0) : Vector3();
    if (const Ref<Transform> center = visualCenter) center->SetLocalPosition(shiftToVisualCenter);
}

// Driven by the controller

void BuildPointer::UpdatePos(Vector3 position) {
    pos = position;
    GetTransform()->SetPosition(position);
    // The object receives the world position as well as being moved with its parent, since some
    // modes work from the value: a selection pointer probes at it on the next physics step.
    if (pointerObject) pointerObject->UpdatePosition(position);
}

void BuildPointer::UpdateAvailability() {
    if (pointerObject) pointerObject->UpdateSelectionCellsState();
}

void BuildPointer::Rotate() {
    if (!pointerObject) return;
    // Both transforms return to the origin so that the new cells are laid out from the same place
    // as in Enable. The pos field keeps the last position, and the next UpdatePos moves the
    // pointer there.
    GetTransform()->SetLocalPosition({});
    pointerObject->GetTransform()->SetLocalPosition({});
    // The old cells belong to the old orientation and must go before the object turns and new ones
    // are set up. Collider, visuals and cell states follow in that order, because they depend on
    // the new cells.
    pointerObject->ClearSelectionCells();
    pointerObject->Rotate();
    pointerObject->SetupSelectionCells(CellTemplates(false), pointerObject->GetTransform());
    pointerObject->UpdateCollider();
    pointerObject->ApplySelectionCellsVisuals();
    pointerObject->UpdateSelectionCellsState();
    RecomputeShiftToVisualCenter();
    pointerObject->ShowHints();
}

bool BuildPointer::TryBuildActionInput() {
    // False means that nothing happened, so there is neither sound nor event.
    if (!pointerObject || !pointerObject->TryDoBuildAction()) return false;
    const Ref<BuildData> entry = pointerObject->GetBuildData();
    const Ref<BuildingDef> definition = entry ? entry->definition : nullptr;
    // Here the definition's mode counts, and below the entry's own. A building defined as Place
    // but handled in Move mode therefore plays the sound and then stops before the event, since
    // nothing new was built.
    if (!definition || definition->buildingMode == Mode::Remove) return true;
    MireAudio::PlayAndForget(BUILD_SOUND);
    if (entry->buildingMode == Mode::Move) return true;
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::BuildBuilding, entry->WgoId());
    return true;
}

void BuildPointer::SetVisibleSelectionCells(bool isVisible) {
    if (pointerObject) pointerObject->SetVisibleSelectionCells(isVisible);
}

// The limits bubble

void BuildPointer::UpdateModulesLimitsWidget() {
    // Rebuilt from scratch on each call. A pointer that places nothing, or a building without
    // limits, leaves the list empty, and the bubble is hidden rather than shown blank.
    bubbleWidgets.Clear();
    const Ref<WgoBuildPointer> placing = As<WgoBuildPointer>(pointerObject);
    const Ref<BuildingDef> definition = placing ? placing->GetBuildingDef() : nullptr;
    if (definition && definition->HasLimits()) bubbleWidgets.Add(New<UIModulesLimitsWidgetData>(definition));
    const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance();
    if (!bubbles) return;
    if (bubbleWidgets.IsEmpty()) {
        bubbles->Hide(Ref<IBubbleDrawable>(this));
    } else {
        bubbles->RequestDisplay(Ref<IBubbleDrawable>(this));
    }
}

void BuildPointer::HideModulesLimitsWidget() {
    // The list is emptied even when there is no bubble manager, so a later request for the widgets
    // returns none.
    bubbleWidgets.Clear();
    if (const Ref<UIObjectBubbleManager> bubbles = UIObjectBubbleManager::Instance())
        bubbles->Hide(Ref<IBubbleDrawable>(this));
}

Vector3 BuildPointer::BubbleDrawablePosition() const {
    // Uses the pointer's own transform when no visual centre is assigned. With the anchor at (2,
    // 0, 5) and an offset of 0.35 the bubble sits at (2, 0, 5.35).
    const Ref<Transform> anchor = visualCenter ? Ref<Transform>(visualCenter) : GetTransform();
    return anchor->Position() + Vector3(0, 0, modulesLimitsWidgetOffsetZ);
}

void BuildPointer::Disable() {
    HideModulesLimitsWidget();
    if (!pointerObject) return;
    const Ref<BuildData> entry = pointerObject->GetBuildData();
    // The cursor state must be removed while the pointer object that keys it still exists.
    if (entry && entry->IsMovePlacement()) {
        if (const Ref<ICursorChanger> changer = As<ICursorChanger>(pointerObject))
            CursorController::RemoveCursorState(changer);
    }
    // Comes before the cells are cleared and the object destroyed, because a selection pointer
    // takes its tints off here.
    pointerObject->OnPointerDisable();
    pointerObject->ClearSelectionCells();
    Destroy(pointerObject->GetSceneObject());
    // From here on the forwarding methods do nothing until the next Enable, and a second Disable
    // only hides the bubble again.
    pointerObject = nullptr;
}

}  // namespace hollowmere
