/*
 * Keeps the list of combat targets with the team, line and sector of each. allTargets is the full
 * record and cachedTargetsByTeam mirrors it for quick lookup by team, so adding and removing go
 * through Register and RemoveAt, which change both, raise the revision and fire an event. Dead or
 * vanished targets stay listed until they are unregistered, pruned by PruneDeadTargets or cleared.
 * The helpers at the end tell barricades and towers from other objects.
 */
#include "game/fights/FightingTargetsDatabase.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/fights/agents/HPComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

TargetInfo::TargetInfo(Ref<ICombatEntity> entity, TeamType team, int lineId, int sectorId, bool isPersistent)
    : LineId(lineId), SectorId(sectorId), entity(std::move(entity)), team(team), isPersistent(isPersistent) {}

namespace {

// A target that starts with no hit points stays until something actually hurts it.
bool IsDeadByHitPoints(const Ref<ICombatEntity>& entity) {
    // An entity without an HPComponent is never dead by this test. With one, 0 hit points after a
    // hit is dead, while 1 is still alive.
    const Ref<HPComponent> hp = entity->CombatEntityHpComponent();
    return hp && hp->Hp() < 1 && hp->WasDamagedAtLeastOnce();
}

void LogPruned(const TargetInfo& target) {
    const Ref<ICombatEntity>& entity = target.Entity();
    if (!FightingTargetsDatabase::IsCombatEntityAlive(entity)) {
        Log::Message("Pruned orphan target: {0}", target.Team());
        return;
    }
    std::string line = Format("Pruned Dead Target: {0}", entity->CombatEntityUID());
    if (const Ref<Wgo> view = As<Wgo>(entity)) line += " WgoId: " + view->Id();
    Log::Message(line);
}

}  // namespace

const List<Ref<ICombatEntity>>& FightingTargetsDatabase::GetTargetsByTeam(TeamType team) const {
    // Stands in for a team outside the range, so the caller gets an empty list by reference
    // instead of a bad index.
    static const List<Ref<ICombatEntity>> NONE;
    const int index = static_cast<int>(team);
    return index >= 0 && index < TEAM_COUNT ? cachedTargetsByTeam[index] : NONE;
}

List<Ref<ICombatEntity>>& FightingTargetsDatabase::TeamList(TeamType team) {
    return const_cast<List<Ref<ICombatEntity>>&>(GetTargetsByTeam(team));
}

int FightingTargetsDatabase::FirstIndexOf(const Ref<ICombatEntity>& entity) const {
    return allTargets.FindIndex([&](const Ref<TargetInfo>& target) { return target->Entity() == entity; });
}

Ref<TargetInfo> FightingTargetsDatabase::GetTargetInfo(const Ref<ICombatEntity>& entity) const {
    const int index = FirstIndexOf(entity);
    return index >= 0 ? allTargets[index] : nullptr;
}

void FightingTargetsDatabase::Register(const Ref<ICombatEntity>& entity, int lineId, int sectorId,
                                       bool updateInfoIfExists, bool isPersistent) {
    const Ref<TargetInfo> existing = GetTargetInfo(entity);
    if (existing && updateInfoIfExists) {
        existing->LineId = lineId;
        existing->SectorId = sectorId;
        return;
    }
    // The team is read once and kept in the record. RemoveAt uses that stored team, so the entry
    // leaves the list it was put in even if the entity changes sides later.
    const Ref<TargetInfo> target = New<TargetInfo>(entity, entity->GetTeamType(), lineId, sectorId, isPersistent);
    allTargets.Add(target);
    TeamList(target->Team()).Add(entity);
    ++revision;
    OnTargetAdded(target);
}

void FightingTargetsDatabase::RemoveAt(int index) {
    // Copied first, because the record is still needed after the list has let go of it.
    const Ref<TargetInfo> target = allTargets[index];
    allTargets.RemoveAt(index);
    TeamList(target->Team()).Remove(target->Entity());
    ++revision;
    OnTargetRemoved(target);
}

void FightingTargetsDatabase::Unregister(const Ref<ICombatEntity>& entity) {
    const int index = FirstIndexOf(entity);
    if (index >= 0) RemoveAt(index);
}

void FightingTargetsDatabase::Unregister(const Ref<ICombatEntity>& entity, int lineId, int sectorId) {
    const int index = FirstIndexOf(entity);
    if (index < 0) return;
    const Ref<TargetInfo>& target = allTargets[index];
    if (target->LineId == lineId && target->SectorId == sectorId) RemoveAt(index);
}

void FightingTargetsDatabase::RemoveEntry(const Ref<TargetInfo>& targetInfo) {
    const int index = targetInfo ? allTargets.IndexOf(targetInfo) : -1;
    if (index >= 0) RemoveAt(index);
}

bool FightingTargetsDatabase::IsTargetOnLine(const Ref<ICombatEntity>& entity, int lineId) const {
    return allTargets.Any(
        [&](const Ref<TargetInfo>& target) { return target->Entity() == entity && target->LineId == lineId; });
}

int FightingTargetsDatabase::GetEnemyCountOnLine(int lineId) const {
    return allTargets.CountIf([&](const Ref<TargetInfo>& target) {
        return target->Team() == TeamType::WildZombie && target->LineId == lineId;
    });
}

List<Ref<ICombatEntity>> FightingTargetsDatabase::GetTargets(int lineId, int sectorId) const {
    List<Ref<ICombatEntity>> targets;
    for (const Ref<TargetInfo>& target : allTargets) {
        const bool onLine = lineId == -1 || target->LineId == lineId;
        const bool inSector = sectorId == -1 || target->SectorId == sectorId;
        if (onLine && inSector) targets.Add(target->Entity());
    }
    return targets;
}

bool FightingTargetsDatabase::IsCombatEntityAlive(const Ref<ICombatEntity>& entity) { return entity != nullptr; }

bool FightingTargetsDatabase::PruneDeadTargets(const Callback<void(Ref<ICombatEntity>)>& onRemoveCallback) {
    bool removedAny = false;
    // Goes backwards so that a removal does not shift entries still to be visited: after removing
    // index 3, index 2 is still in place.
    for (int index = allTargets.Count() - 1; index >= 0; --index) {
        const Ref<TargetInfo> target = allTargets[index];
        const Ref<ICombatEntity>& entity = target->Entity();
        if (IsCombatEntityAlive(entity) && !IsDeadByHitPoints(entity)) continue;
        LogPruned(*target);
        // Called before the entry is removed, and with null when the entity is already gone.
        onRemoveCallback(entity);
        RemoveAt(index);
        removedAny = true;
    }
    return removedAny;
}

// No OnTargetRemoved is raised here, so the revision is what shows the change.
void FightingTargetsDatabase::Clear() {
    allTargets.Clear();
    for (List<Ref<ICombatEntity>>& team : cachedTargetsByTeam) team.Clear();
    ++revision;
}

bool FightingWgoTarget::IsBarricadeOrTower(const Ref<ICombatEntity>& entity) {
    return IsBarricadeOrTower(As<Wgo>(entity));
}

bool FightingWgoTarget::IsBarricadeOrTower(const Ref<Wgo>& view) { return view && IsBarricadeOrTower(view->Data()); }

bool FightingWgoTarget::IsBarricadeOrTower(const Ref<WgoData>& record) {
    const Ref<WGODef> definition = record ? record->Definition() : nullptr;
    if (!definition) return false;
    // The interaction type alone is enough for a barricade; the balance groups are asked only
    // about other objects.
    if (definition->interactionType == WGODef::InteractionType::Barricade) return true;
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance || definition->id.empty()) return false;
    return balance->HasWgoIdByGroup("barricades", definition->id) || balance->HasWgoIdByGroup("towers", definition->id);
}

}  // namespace hollowmere
