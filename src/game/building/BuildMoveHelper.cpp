#include "game/building/BuildMoveHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "game/building/BuildArea.h"
#include "game/building/BuildController.h"
#include "game/building/BuildMoveGroup.h"
#include "game/building/ConveyorBuildPointer.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/navigation/physics/SpecialPhysicsCastUtils.h"
#include "game/saves/SaveSystem.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

using AreaType = BuildingDef::BuildAreaChoosingType;

Ref<BuildingDef> PlaceDefOf(const Ref<WgoData>& record) {
    return record ? GameBalance::Me()->buildableWgos.GetOrDefault(record->id) : nullptr;
}

bool IsFullCoverSoft(const Ref<WgoData>& record) {
    const Ref<BuildingDef> place = PlaceDefOf(record);
    return place && place->chooseCustomBuildAreaType == AreaType::FullCoverSoft;
}

Ref<WgoData> RecordOf(const SGuid& id) { return MainGame::GetWorldData()->GetWgoData(id); }

Ref<Wgo> ViewOf(const Ref<WgoData>& record) {
    return record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
}

List<Ref<ZombieWgoData>> ZombiesOnScene() {
    List<Ref<ZombieWgoData>> zombies;
    const Ref<ZombieSystemData> system = MainGame::GetZombieSystemData();
    if (!system) return zombies;
    for (const SGuid& id : system->zombieOnSceneWgoIds.Snapshot()) {
        if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(RecordOf(id))) zombies.Add(zombie);
    }
    return zombies;
}

void ReadPartState(const Ref<WgoData>& record, std::string& variationId, int& rotationIndex) {
    const Ref<WgoPartData> part = record->MainWgoPartData();
    variationId = part ? part->variationId : std::string();
    rotationIndex = part ? part->rotationIndex : -1;
}

void LinkWorkbench(const Ref<WgoData>& parent, const Ref<WgoData>& child) {
    parent->AddWorkbenchExtension(child->UniqueId());
    child->AddWorkbenchParent(parent->UniqueId());
}

}  // namespace

bool BuildMoveHelper::IsLifted(const SGuid& uniqueId) { return !uniqueId.IsEmpty() && liftedIds.Contains(uniqueId); }

bool BuildMoveHelper::IsCustomTagNotMovable(std::string_view customTag) {
    return !customTag.empty() && notMovableCustomTags.Contains(std::string(customTag));
}

void BuildMoveHelper::InstallHooks() {
    if (hooked) return;
    hooked = true;
    SaveSystem::OnSaveWriteStarted.Add({Unowned, &BuildMoveHelper::CancelOnSave});
    SaveSystem::OnSaveWriteStartedInstant.Add({Unowned, &BuildMoveHelper::CancelOnSave});
    MainGame::OnGameStarted.Add({Unowned, &BuildMoveHelper::ForgetMove});
    Application::OnStopped.Add({Unowned, &BuildMoveHelper::ForgetMove});
}

void BuildMoveHelper::CancelOnSave() {
    Cancel();
    if (const Ref<BuildController> controller = BuildController::Registered()) controller->ReturnFromMovePlacement();
}

// The records of a game that has ended are left as the move found them: nothing reads them again, and putting them
// back would reach into a world that is gone.
void BuildMoveHelper::ForgetMove() {
    liftedIds.Clear();
    activeMove = nullptr;
}

// The group

void BuildMoveHelper::CollectGroup(const Ref<WgoData>& record, List<Ref<WgoData>>& group, OrderedSet<SGuid>& ids) {
    if (!record || ids.Contains(record->UniqueId())) return;
    ids.Add(record->UniqueId());
    group.Add(record);
    for (const SGuid& extensionId : record->AttachedWorkbenchExtensions().Snapshot()) {
        const Ref<WgoData> extension = RecordOf(extensionId);
        if (GoesWithHost(extension, record)) CollectGroup(extension, group, ids);
    }
    if (const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(record)) {
        for (const SGuid& linked : conveyor->HardConnectedWGOs().Snapshot()) CollectGroup(RecordOf(linked), group, ids);
    }
}

bool BuildMoveHelper::GoesWithHost(const Ref<WgoData>& extension, const Ref<WgoData>& host) {
    if (!extension || !host) return false;
    if (IsFullCoverSoft(extension)) return true;
    const List<SGuid>& hosts = extension->WorkbenchParents();
    return hosts.Count() == 1 && hosts[0] == host->UniqueId();
}

// Lifting

bool BuildMoveHelper::TryLift(const Ref<Wgo>& rootView) {
    InstallHooks();
    if (activeMove || !rootView || !rootView->IsBuildMovable()) return false;
    const Ref<WgoData> root = rootView->Data();
    Ref<BuildingDef> placeDef;
    if (!GameBalance::Me()->TryGetMovePlacementDef(root->id, placeDef)) return false;

    const Ref<BuildMoveData> move = New<BuildMoveData>();
    move->RootData = root;
    move->PlaceDef = placeDef;
    ReadPartState(root, move->RootVariationId, move->RootRotationIndex);
    List<Ref<WgoData>> group;
    CollectGroup(root, group, move->MemberIds);
    for (const Ref<WgoData>& record : group) {
        move->Members.Add(MakeMember(record, move, rootView));
        liftedIds.Add(record->UniqueId());
    }
    if (IsFullCoverSoft(root) && !root->WorkbenchParents().IsEmpty())
        move->OriginalFullCoverParentId = root->WorkbenchParents()[0];
    RememberExternalLinks(*move);
    activeMove = move;

    for (const Ref<BuildMoveMember>& member : move->Members) member->Data->SetIsMoving(true);
    ReleaseOrders(*move);
    for (const Ref<BuildMoveMember>& member : move->Members) {
        if (const Ref<WorldZoneData> zone = member->Data->GetWorldZoneData())
            zone->SetMultiInventorySuspended(member->Data, true);
    }
    CollectZombies(*move);
    for (const Ref<BuildMoveMember>& member : move->Members) {
        const Ref<Wgo> view = ViewOf(member->Data);
        const Ref<WGODef> definition = member->Data->Definition();
        if (view && definition && definition->conveyorType != ConveyorElementType::None)
            view->DetachConveyorConnections();
    }
    SetDrawersFollowParentCrafts(*move, false);
    CutExternalLinks(*move);
    for (const Ref<BuildMoveMember>& member : move->Members) {
        member->Data->SetIsInteractable(false);
        if (const Ref<Wgo> view = ViewOf(member->Data)) view->SetLiftedForMove(true);
    }
    Physics::SyncTransforms();
    for (const Ref<ZombieWgoData>& zombie : ZombiesOnScene()) zombie->WaitForLiftedStation();
    return true;
}

Ref<BuildMoveMember> BuildMoveHelper::MakeMember(const Ref<WgoData>& record, const Ref<BuildMoveData>& move,
                                                 const Ref<Wgo>& rootView) {
    const Ref<BuildMoveMember> member = New<BuildMoveMember>();
    member->Data = record;
    member->OriginalPosition = record->Position();
    ReadPartState(record, member->VariationId, member->RotationIndex);
    member->WorldOffset = record->Position() - move->RootData->Position();
    member->WasInteractable = record->IsInteractable();
    member->IsFullCoverSoft = IsFullCoverSoft(record);
    const bool isRoot = record == move->RootData;
    const Ref<ConveyorWgoData> rootConveyor = As<ConveyorWgoData>(move->RootData);
    member->IsHardConnected = !isRoot && As<ConveyorWgoData>(record) && rootConveyor &&
                              rootConveyor->HardConnectedWGOs().Contains(record->UniqueId());
    if (member->IsFullCoverSoft && !isRoot) TryCaptureSlot(rootView, record, *member);
    return member;
}

void BuildMoveHelper::TryCaptureSlot(const Ref<Wgo>& rootView, const Ref<WgoData>& record, BuildMoveMember& member) {
    Vector3 probe = record->Position();
    if (const Ref<Wgo> view = ViewOf(record)) {
        Bounds bounds;
        if (BuildController::TryGetWgoBuildAreaBounds(view, bounds)) probe = bounds.center;
    }
    OrderedMap<std::string, int> activeCountById;
    for (const Ref<BuildArea>& area :
         rootView->GetSceneObject()->GetComponentsInChildren<BuildArea>(Inactive::Include)) {
        if (!area->GetSceneObject()->IsActiveInHierarchy() || area->Id().empty()) continue;
        int& index = activeCountById.GetOrAdd(area->Id());
        const Ref<Collider> collider = area->GetCollider();
        const bool contains = collider && BuildController::ContainsXZ(collider->GetBounds(), probe);
        if (contains) {
            member.SlotAreaId = area->Id();
            member.SlotIndex = index;
            return;
        }
        ++index;
    }
}

void BuildMoveHelper::RememberExternalLinks(BuildMoveData& move) {
    for (const Ref<BuildMoveMember>& member : move.Members) {
        const SGuid id = member->Data->UniqueId();
        for (const SGuid& parent : member->Data->WorkbenchParents()) {
            if (!move.MemberIds.Contains(parent)) move.ExternalLinks.Add({parent, id});
        }
        for (const SGuid& extension : member->Data->AttachedWorkbenchExtensions()) {
            if (!move.MemberIds.Contains(extension)) move.ExternalLinks.Add({id, extension});
        }
    }
}

void BuildMoveHelper::CutExternalLinks(const BuildMoveData& move) {
    for (const BuildMoveExtensionLink& link : move.ExternalLinks) {
        const Ref<WgoData> parent = RecordOf(link.ParentId);
        const Ref<WgoData> child = RecordOf(link.ChildId);
        if (parent) parent->RemoveWorkbenchExtension(link.ChildId);
        if (child) child->RemoveWorkbenchParent(link.ParentId);
    }
}

void BuildMoveHelper::SetDrawersFollowParentCrafts(const BuildMoveData& move, bool follow) {
    for (const Ref<BuildMoveMember>& member : move.Members) {
        const Ref<Wgo> view = ViewOf(member->Data);
        if (!view) continue;
        for (const Ref<ConditionalDrawer>& drawer :
             view->GetSceneObject()->GetComponentsInChildren<ConditionalDrawer>(Inactive::Include)) {
            if (follow) {
                drawer->SubscribeToParentCraftStatusChanged(member->Data);
            } else {
                drawer->UnsubscribeFromParentCraftStatusChanged(member->Data);
            }
        }
    }
}

void BuildMoveHelper::ReleaseOrders(const BuildMoveData& move) {
    const Ref<WorldZoneData> zone = move.RootData->GetWorldZoneData();
    if (!zone) return;
    for (const Ref<OrderBase>& order : zone->Orders().Snapshot()) {
        const Ref<WgoData> related = order ? order->GetRelatedWgoData() : nullptr;
        if (!related || !move.MemberIds.Contains(related->UniqueId()) || order->ExecutorUniqueId().IsEmpty()) continue;
        const Ref<ZombieWgoData> executor = MainGame::GetZombieSystemData()->GetZombie(order->ExecutorUniqueId());
        if (executor) executor->ReleaseOrderForMove(order);
    }
}

void BuildMoveHelper::CollectZombies(BuildMoveData& move) {
    for (const Ref<BuildMoveMember>& member : move.Members) {
        const Ref<ZombieWgoData> worker = As<ZombieWgoData>(member->Data->Worker());
        if (!worker || !worker->ShouldMoveWithHost(member->Data)) continue;
        const int dockIndex = WorkerDockIndexOf(member->Data, worker);
        worker->PauseForMove(member->Data);
        liftedIds.Add(worker->UniqueId());
        if (const Ref<Wgo> view = ViewOf(worker)) view->SetLiftedForMove(true);
        const Ref<BuildMoveZombie> captured = New<BuildMoveZombie>();
        captured->Zombie = worker;
        captured->HostId = member->Data->UniqueId();
        captured->DockIndex = dockIndex;
        move.Zombies.Add(captured);
    }
    for (const Ref<BuildMoveMember>& member : move.Members) CaptureDockOccupants(move, member->Data);
}

// Dock indices count the dock points of the part's current variation and turn, as the zombies read them back.
int BuildMoveHelper::DockIndexOf(const Ref<WgoData>& host, const SGuid& occupant) {
    const Ref<WgoPartData> part = host->MainWgoPartData();
    return part ? part->GetOccupiedDockPointIndex(occupant) : -1;
}

// A worker at a station stands on one of its dock points without always holding it, so the dock it stands on
// counts too; without one it would be put back in the middle of the station.
int BuildMoveHelper::WorkerDockIndexOf(const Ref<WgoData>& host, const Ref<ZombieWgoData>& worker) {
    const int held = DockIndexOf(host, worker->UniqueId());
    if (held >= 0) return held;
    const Ref<WgoPartData> part = host->MainWgoPartData();
    if (!part) return -1;
    constexpr float STANDING_ON_DOCK = 0.2f;
    for (int index = 0; const Ref<DockPointData> dock = part->GetDockPointByIndex(index); ++index) {
        const Vector3 dockPosition = host->GetDockPointDataWorldPosition(dock);
        if (Vector2::Distance(dockPosition.XZ(), worker->Position().XZ()) <= STANDING_ON_DOCK) return index;
    }
    return -1;
}

void BuildMoveHelper::CaptureDockOccupants(BuildMoveData& move, const Ref<WgoData>& host) {
    const Ref<WgoPartData> part = host->MainWgoPartData();
    if (!part) return;
    for (int i = 0; const Ref<DockPointData> dock = part->GetDockPointByIndex(i); ++i) {
        if (!dock->IsOccupied()) continue;
        const SGuid occupantId = dock->OccupiedBy();
        const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(RecordOf(occupantId));
        const bool captured =
            move.Zombies.Any([&](const Ref<BuildMoveZombie>& each) { return each->Zombie == zombie; });
        if (!zombie || move.MemberIds.Contains(occupantId) || captured) continue;
        if (zombie->IsDeliveryCrafterOffStation() || zombie->CaretakerState() != ZombieCaretakerState::OnStation)
            continue;
        if (const Ref<MovementComponent> movement = zombie->GetMovementComponent()) movement->ForceStop();
        liftedIds.Add(occupantId);
        if (const Ref<Wgo> view = ViewOf(zombie)) view->SetLiftedForMove(true);
        const Ref<BuildMoveZombie> record = New<BuildMoveZombie>();
        record->Zombie = zombie;
        record->HostId = host->UniqueId();
        record->DockIndex = i;
        record->IsOnDock = true;
        move.Zombies.Add(record);
    }
}

// Placing and putting back

bool BuildMoveHelper::TryPlace(const List<BuildMovePlacement>& placements, const Ref<Wgo>& fullCoverParent,
                               bool restoreOriginalLinks) {
    if (!activeMove || isPlacing) return false;
    isPlacing = true;
    try {
        Commit(placements, fullCoverParent, restoreOriginalLinks);
    } catch (...) {
        isPlacing = false;
        AbandonAfterFailure();
        throw;
    }
    isPlacing = false;
    return true;
}

void BuildMoveHelper::Commit(const List<BuildMovePlacement>& placements, const Ref<Wgo>& fullCoverParent,
                             bool restoreOriginalLinks) {
    const Ref<BuildMoveData> move = activeMove;
    BuildMoveGroup::PrepareForCommit();
    RelocateMembers(*move, placements);
    for (const Ref<BuildMoveMember>& member : move->Members) {
        const Ref<Wgo> view = ViewOf(member->Data);
        if (!view) continue;
        view->SetLiftedForMove(false);
        view->UpdateChunkVisibility(true, false);
    }
    Physics::SyncTransforms();
    for (const Ref<BuildMoveMember>& member : move->Members) {
        const Ref<Wgo> view = ViewOf(member->Data);
        const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(member->Data);
        if (view && view->MainWgoPart() && conveyor && conveyor->GetConveyorComponent())
            ConveyorBuildPointer::ConnectConveyorElement(view);
    }
    if (restoreOriginalLinks) {
        RestoreLinks(*move);
    } else {
        RelinkExtensions(*move, fullCoverParent);
    }
    SetDrawersFollowParentCrafts(*move, true);
    for (const Ref<BuildMoveMember>& member : move->Members) {
        member->Data->SetIsMoving(false);
        member->Data->SetIsInteractable(member->WasInteractable);
        const Ref<WorldZoneData> zone = member->Data->GetWorldZoneData();
        if (zone) zone->SetMultiInventorySuspended(member->Data, false);
    }
    ReturnZombies(*move);
    const OrderedSet<SGuid> movedIds = move->MemberIds;
    liftedIds.Clear();
    activeMove = nullptr;
    for (const Ref<ZombieWgoData>& zombie : ZombiesOnScene()) {
        zombie->ResumeGoToStationAfterStationPlaced();
        zombie->RepathAfterMove(movedIds);
    }
    ZombieDeliveryIndication::RedrawCrafterWorkbenchesInZone(move->RootData->GetWorldZoneData());
}

void BuildMoveHelper::RelocateMembers(const BuildMoveData& move, const List<BuildMovePlacement>& placements) {
    OrderedMap<std::string, BuildMovePlacement> byId;
    for (const BuildMovePlacement& placement : placements) byId.Set(placement.Id.ToString(), placement);
    for (const Ref<BuildMoveMember>& member : move.Members) {
        const BuildMovePlacement* placement = byId.Find(member->Data->UniqueId().ToString());
        if (placement) {
            MainGame::GetWorldData()->RelocateWgoData(member->Data, placement->Position, placement->VariationId,
                                                      placement->RotationIndex);
        } else {
            MainGame::GetWorldData()->RelocateWgoData(member->Data, member->OriginalPosition, member->VariationId,
                                                      member->RotationIndex);
        }
    }
}

void BuildMoveHelper::RestoreLinks(const BuildMoveData& move) {
    for (const BuildMoveExtensionLink& link : move.ExternalLinks) {
        const Ref<WgoData> parent = RecordOf(link.ParentId);
        const Ref<WgoData> child = RecordOf(link.ChildId);
        if (parent && child) LinkWorkbench(parent, child);
    }
}

void BuildMoveHelper::RelinkExtensions(const BuildMoveData& move, const Ref<Wgo>& fullCoverParent) {
    if (fullCoverParent && fullCoverParent->Data() && IsFullCoverSoft(move.RootData))
        LinkWorkbench(fullCoverParent->Data(), move.RootData);
    const Ref<GameBalance> balance = GameBalance::Me();
    for (const Ref<BuildMoveMember>& member : move.Members) {
        const Ref<Wgo> view = ViewOf(member->Data);
        if (!view) continue;
        const Ref<WGODef> logic = balance->GetWorkbenchExtensionLogicDef(member->Data->id);
        const bool isWorkbench = logic && balance->workbenchesWhichUseExtensions.Contains(logic);
        if (!isWorkbench && !balance->IsWorkbenchExtensionId(member->Data->id)) continue;
        OrderedSet<Ref<Wgo>> touched;
        SpecialPhysicsCastUtils::TryGetWgosIntersectedByBuffCollider(view, isWorkbench, touched);
        for (const Ref<Wgo>& other : touched) {
            const Ref<WgoData> record = other ? other->Data() : nullptr;
            if (!record || record->isTempObject || move.MemberIds.Contains(record->UniqueId()) ||
                IsLifted(record->UniqueId()))
                continue;
            if (isWorkbench) {
                LinkWorkbench(member->Data, record);
            } else {
                LinkWorkbench(record, member->Data);
            }
        }
    }
}

void BuildMoveHelper::ReturnZombies(const BuildMoveData& move) {
    for (const Ref<BuildMoveZombie>& captured : move.Zombies) {
        const Ref<WgoData> host = RecordOf(captured->HostId);
        if (captured->IsOnDock) {
            captured->Zombie->SnapDockAfterMove(host, captured->DockIndex);
        } else {
            captured->Zombie->ResumeAfterMove(host, captured->DockIndex);
        }
        liftedIds.Remove(captured->Zombie->UniqueId());
        if (const Ref<Wgo> view = ViewOf(captured->Zombie)) {
            view->SetLiftedForMove(false);
            view->UpdateChunkVisibility(true, false);
        }
    }
}

void BuildMoveHelper::AbandonAfterFailure() {
    if (!activeMove) return;
    for (const Ref<BuildMoveMember>& member : activeMove->Members) member->Data->SetIsMoving(false);
    liftedIds.Clear();
    activeMove = nullptr;
    for (const Ref<ZombieWgoData>& zombie : ZombiesOnScene()) zombie->ResumeGoToStationAfterStationPlaced();
}

void BuildMoveHelper::Cancel() {
    if (!activeMove || isPlacing) return;
    List<BuildMovePlacement> placements;
    for (const Ref<BuildMoveMember>& member : activeMove->Members)
        placements.Add(
            {member->Data->UniqueId(), member->OriginalPosition, member->VariationId, member->RotationIndex});
    const Ref<WgoData> parent =
        activeMove->OriginalFullCoverParentId.IsEmpty() ? nullptr : RecordOf(activeMove->OriginalFullCoverParentId);
    TryPlace(placements, ViewOf(parent), true);
}

}  // namespace hollowmere
