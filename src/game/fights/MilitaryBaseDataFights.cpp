/*
 * Swaps barracks buildings for fight buildings and back, and moves fighters off their seats and
 * back onto them. AddFightBuilding takes a matching base building out of the world and stores its
 * place and looks in fightBuildings; RemoveFightBuilding uses that entry to build a new base
 * record. Fighters follow the same pattern through the fighters list, which remembers the
 * container, seat and facing while they are away. Ids are resolved through the world data at each
 * use, so a record that has vanished reads as null.
 */
#include "game/fights/FightingGameController.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"

// The barracks during a fight: fight buildings standing in for base buildings, and fighters away from their seats.

namespace hollowmere {

namespace {

Ref<AgentsGroupBehaviourController> BaseDefenseGroup() {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    return controller ? controller->BaseDefenseAgentsController() : nullptr;
}

Ref<WgoData> RecordOf(SGuid id) {
    const Ref<WorldData> world = MainGame::GetWorldData();
    return world && !id.IsEmpty() ? world->GetWgoData(id) : nullptr;
}

// The search resumes after the inserted text, so a replacement that contains the searched text
// can't loop. The searched text must not be empty, because an empty one is found at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

// For example, "tower_fight" becomes "tower_pre"; an id without the fight postfix comes back
// unchanged.
std::string MilitaryBaseData::BaseIdOf(std::string_view fightBuildingId) {
    std::string baseId(fightBuildingId);
    ReplaceAll(baseId, FIGHT_POSTFIX, BASE_POSTFIX);
    return baseId;
}

void MilitaryBaseData::AddBaseBuilding(const Ref<WgoData>& wgoData) {
    if (wgoData && !baseBuildings.Contains(wgoData->UniqueId())) baseBuildings.Add(wgoData->UniqueId());
}

void MilitaryBaseData::AddFightBuilding(const Ref<WgoData>& wgoData) {
    if (!wgoData) return;
    // Joining the defence group needs both a registered controller and a view of the building;
    // without either, the bookkeeping below still runs.
    if (const Ref<AgentsGroupBehaviourController> group = BaseDefenseGroup()) {
        if (const Ref<Wgo> view = GameScene::GetWgoViewGlobal(wgoData->UniqueId())) {
            group->AddWgoAsAgent(view, nullptr, false);
        }
    }
    const std::string baseId = BaseIdOf(wgoData->id);
    for (int index = 0; index < baseBuildings.Count(); ++index) {
        const Ref<WgoData> base = RecordOf(baseBuildings[index]);
        // An id whose record is gone is passed over and stays in the list; the first live record
        // with the matching id is taken.
        if (!base || base->id != baseId) continue;
        baseBuildings.RemoveAt(index);
        // Position, variation and rotation are copied before the base record leaves the scene,
        // since ReturnBaseBuilding has only this entry to rebuild from.
        const Ref<WgoPartData> part = base->MainWgoPartData();
        fightBuildings.Add({base->Position(), wgoData->UniqueId(), part ? part->variationId : std::string(),
                            part ? part->rotationIndex : -1});
        MainGame::GetWorldData()->RemoveWgoDataFromGameScene(base->UniqueId());
        return;
    }
    // No base building matched, so the entry holds the fight building's own position, and the id
    // also goes into the set that stops RemoveFightBuilding from creating a base building.
    fightBuildings.Add({wgoData->Position(), wgoData->UniqueId(), {}, -1});
    if (!fightingBuildingsSpawnedNotFromBase) fightingBuildingsSpawnedNotFromBase.emplace();
    fightingBuildingsSpawnedNotFromBase->Add(wgoData->UniqueId());
}

int MilitaryBaseData::FindFightBuilding(SGuid uniqueId) const {
    return fightBuildings.FindIndex([&](const MilitaryBaseFightBuilding& entry) { return entry.uniqueId == uniqueId; });
}

void MilitaryBaseData::RemoveFightBuilding(const Ref<WgoData>& wgoData) {
    if (!wgoData) return;
    const SGuid id = wgoData->UniqueId();
    if (const Ref<AgentsGroupBehaviourController> group = BaseDefenseGroup()) group->RemoveAgent(id);
    // These buildings have entries in fightBuildings too, so this test must come before the
    // lookup; otherwise a base building that never stood at the barracks would appear.
    if (fightingBuildingsSpawnedNotFromBase && fightingBuildingsSpawnedNotFromBase->Contains(id)) {
        fightingBuildingsSpawnedNotFromBase->Remove(id);
        return;
    }
    const int index = FindFightBuilding(id);
    if (index < 0) {
        Log::Error(Format("Military Base Data: can not find fight building [{0}] to return to base", id));
        return;
    }
    ReturnBaseBuilding(fightBuildings[index], wgoData->id);
}

void MilitaryBaseData::ReturnBaseBuilding(const MilitaryBaseFightBuilding& entry, std::string_view fightBuildingId) {
    // The returning building is a new record, so its own id is registered in baseBuildings at the
    // end. The stored looks are applied before the record joins the world, and are skipped when
    // the variation is empty and the rotation is -1.
    const Ref<WgoData> base =
        New<WgoData>(BaseIdOf(fightBuildingId), entry.basePosition, std::string(MILITARY_BASE_SCENE_ID));
    if (!entry.variationId.empty() || entry.rotationIndex != -1) {
        base->ApplyWgoPartState(entry.variationId, entry.rotationIndex);
    }
    MainGame::GetWorldData()->AddWgoData(base);
    baseBuildings.Add(base->UniqueId());
}

List<Ref<WgoData>> MilitaryBaseData::FightBuildings() const {
    List<Ref<WgoData>> standing;
    for (const MilitaryBaseFightBuilding& entry : fightBuildings) {
        if (const Ref<WgoData> building = RecordOf(entry.uniqueId)) standing.Add(building);
    }
    return standing;
}

void MilitaryBaseData::ReturnFightBuildingsToBase() {
    // Walks a copy, so the list may change during the loop. Each building is settled with the base
    // before its record leaves the scene; entries whose building no longer exists bring nothing
    // back and are dropped by the final Clear.
    for (const MilitaryBaseFightBuilding& entry : fightBuildings.Snapshot()) {
        const Ref<WgoData> building = RecordOf(entry.uniqueId);
        if (!building) continue;
        RemoveFightBuilding(building);
        MainGame::GetWorldData()->RemoveWgoDataFromGameScene(building, true);
    }
    fightBuildings.Clear();
}

void MilitaryBaseData::RemoveFighterFromContainer(const Ref<WgoData>& fighter) {
    if (!fighter) return;
    const Ref<WgoData> container = RecordOf(fighter->takenDockPointsParentSGuid);
    const Ref<WgoPartData> part = container ? container->MainWgoPartData() : nullptr;
    // The seat index and parent id are recorded before the seat is given up, because the branch
    // without a seat empties that parent id. An index of -1 means no container or part was found.
    const int seatIndex = part ? part->GetOccupiedDockPointIndex(fighter->UniqueId()) : -1;
    fighters.Add({fighter->takenDockPointsParentSGuid, fighter->UniqueId(), seatIndex, fighter->MovableDirection()});
    const Ref<DockPointData> seat = part ? part->GetDockPointByIndex(seatIndex) : nullptr;
    if (seat) {
        fighter->UnOccupyDockPoint(seat);
    } else {
        fighter->takenDockPointsParentSGuid = SGuid::Empty();
    }
    MainGame::GetWorldData()->RemoveWgoDataFromGameScene(fighter, true);
    fighter->SetIsInteractable(false);
}

void MilitaryBaseData::ReturnFighterToContainer(const Ref<WgoData>& fighter) {
    if (!fighter) return;
    const Ref<WorldData> world = MainGame::GetWorldData();
    world->RemoveWgoDataFromGameScene(fighter, true);
    const int index =
        fighters.FindIndex([&](const MilitaryBaseFighter& away) { return away.uniqueId == fighter->UniqueId(); });
    if (index < 0) return;
    // A copy, because the entry is still read until the fighter is seated and is removed from the
    // list only at the end.
    const MilitaryBaseFighter away = fighters[index];
    const Ref<WgoData> container = RecordOf(away.containerParent);
    const Ref<WgoPartData> part = container ? container->MainWgoPartData() : nullptr;
    const Ref<DockPointData> seat = part ? part->GetDockPointByIndex(away.dockPointIndex) : nullptr;
    fighter->SetWorldId(std::string(MILITARY_BASE_SCENE_ID));
    if (const Ref<HPComponent> hp = fighter->HpComponent()) hp->RestoreFullHp();
    // Without a seat the fighter keeps its current position, but still gets its container id,
    // facing and barracks scene back.
    if (seat) {
        fighter->SetPosition(container->GetDockPointDataWorldPosition(seat));
        fighter->OccupyDockPoint(seat, away.containerParent);
    }
    fighter->takenDockPointsParentSGuid = away.containerParent;
    fighter->SetMovableDirection(away.baseDirection);
    world->AddWgoData(fighter);
    fighter->PrepareForGame();
    fighters.RemoveAt(index);
    fighter->SetIsInteractable(true);
}

}  // namespace hollowmere
