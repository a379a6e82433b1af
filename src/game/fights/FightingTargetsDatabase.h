#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/ICombatEntity.h"

namespace hollowmere {

class Wgo;
class WgoData;

// One registration of a target: who it is, its side, and where on the field it stands.
class TargetInfo : public Object {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    TargetInfo(Ref<ICombatEntity> entity, TeamType team, int lineId, int sectorId, bool isPersistent);

    const Ref<ICombatEntity>& Entity() const { return entity; }
    TeamType Team() const { return team; }
    bool IsPersistent() const { return isPersistent; }

    // -1 for none.
    int LineId = -1;
    int SectorId = -1;

private:
    Ref<ICombatEntity> entity;
    TeamType team;
    bool isPersistent;
};

// Everything that can be attacked in the running fight, on either side, with a ready list per team.
class FightingTargetsDatabase : public Object {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    Event<Ref<TargetInfo>> OnTargetAdded;
    Event<Ref<TargetInfo>> OnTargetRemoved;

    const List<Ref<TargetInfo>>& AllTargets() const { return allTargets; }
    // The team's own list, which follows later registrations and removals.
    const List<Ref<ICombatEntity>>& GetTargetsByTeam(TeamType team) const;
    int GetTargetCountByTeam(TeamType team) const { return GetTargetsByTeam(team).Count(); }
    // Grows with every target that comes or goes, so that what is worked out from the lists can tell it is old.
    int Revision() const { return revision; }
    Ref<TargetInfo> GetTargetInfo(const Ref<ICombatEntity>& entity) const;

    // A second registration only moves the first one when `updateInfoIfExists`; otherwise it adds another.
    void Register(const Ref<ICombatEntity>& entity, int lineId, int sectorId, bool updateInfoIfExists,
                  bool isPersistent);
    void Unregister(const Ref<ICombatEntity>& entity);
    // Only when the entity's first registration stands on that line and sector.
    void Unregister(const Ref<ICombatEntity>& entity, int lineId, int sectorId);
    void RemoveEntry(const Ref<TargetInfo>& targetInfo);

    bool IsTargetOnLine(const Ref<ICombatEntity>& entity, int lineId) const;
    int GetEnemyCountOnLine(int lineId) const;
    // -1 matches any line or sector.
    List<Ref<ICombatEntity>> GetTargets(int lineId, int sectorId) const;

    static bool IsCombatEntityAlive(const Ref<ICombatEntity>& entity);

    // Drops the destroyed targets and those whose hit points ran out; true when any went.
    bool PruneDeadTargets(const Callback<void(Ref<ICombatEntity>)>& onRemoveCallback = {});
    // Empties everything without events.
    void Clear();

private:
    int FirstIndexOf(const Ref<ICombatEntity>& entity) const;
    List<Ref<ICombatEntity>>& TeamList(TeamType team);
    void RemoveAt(int index);

    static constexpr int TEAM_COUNT = 2;

    List<Ref<TargetInfo>> allTargets;
    std::array<List<Ref<ICombatEntity>>, TEAM_COUNT> cachedTargetsByTeam;
    int revision = 0;
};

// Barricades and towers are targets that the enemies and attacks treat apart.
namespace FightingWgoTarget {

bool IsBarricadeOrTower(const Ref<ICombatEntity>& entity);
bool IsBarricadeOrTower(const Ref<Wgo>& view);
bool IsBarricadeOrTower(const Ref<WgoData>& record);

}  // namespace FightingWgoTarget

}  // namespace hollowmere
