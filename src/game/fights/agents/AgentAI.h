#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/navigation/physics/DockPointData.h"

namespace hollowmere {

class FightingAgent;
class FightingGameController;
class ICombatEntity;
class MobCommand;
class Wgo;
class WgoData;

// What a fighter does next in a fight, as an asset that fighters of one kind share. Besides the decision it holds
// what all AIs share: the aggro distances, the choice of target and the claiming of dock points around objects.
class AgentAI : public Asset {
public:
    using TeamType = MireConsts::Fighting::TeamType;
    using Availability = DockPointData::Availability;
    using Filter = DockPointData::Filter;
    // Asked anew every time, so that the candidates are those of the moment.
    using PotentialTargets = std::function<List<Ref<ICombatEntity>>()>;
    using DockPointCheck = std::function<bool(const Ref<DockPointData>&, Vector3)>;

    static constexpr float Y_LINECAST_OFFSET = 0.5f;
    static constexpr float DOCKING_DISTANCE = 1.0f / 15;
    static constexpr float OVERFLOW_DOCK_RING_PADDING_FALLBACK = 0.4f;
    static constexpr int OBSTACLE_LAYER_MASK = 1 << 8;
    static constexpr int MAX_LINECAST_HITS = 30;

    float aggroDistance = 10;
    float deAggroDistance = 15;

    virtual Ref<MobCommand> GetCommand(const Ref<FightingAgent>& agent, const PotentialTargets& targets) = 0;
    // None for none; otherwise the targets that pass `IsTargetValid`, filtered when asked.
    virtual PotentialTargets WrapPotentialTargets(const Ref<FightingAgent>& agent, const PotentialTargets& targets);
    virtual bool IsTargetValid(const Ref<ICombatEntity>& target, const Ref<FightingAgent>& agent) const;

    static Ref<FightingGameController> GetFightingGameController();
    List<Ref<ICombatEntity>> FilterTargets(const List<Ref<ICombatEntity>>& targets, const Ref<FightingAgent>& agent);

    // The living target nearer than `maxDistance` with the highest priority, the nearest among equals.
    static Ref<ICombatEntity> GetClosestTarget(Vector3 position, const PotentialTargets& targets, TeamType teamType,
                                               float maxDistance, bool targetMustBeDirectlyVisible);
    static Ref<ICombatEntity> GetClosestTarget(Vector3 position, const List<Ref<ICombatEntity>>& targets,
                                               TeamType teamType, float maxDistance, bool targetMustBeDirectlyVisible);
    // The same over a list held weakly, such as the enemies that the allies of a group share.
    static Ref<ICombatEntity> GetClosestTargetAmong(Vector3 position, const List<Weak<ICombatEntity>>& targets,
                                                    TeamType teamType, float maxDistance,
                                                    bool targetMustBeDirectlyVisible);
    // Nothing that blocks sight lies between the two points.
    static bool TryLineCastByRecast(Vector3 start, Vector3 end);
    // The damage of the agent's blow: its fighter row's, else its weapon's, else `fallback`.
    static int MeleeDamageOf(const Ref<FightingAgent>& agent, int fallback);

    static bool TryGetDockPoint(const Ref<FightingAgent>& agent, const Ref<Wgo>& target, Ref<DockPointData>& dock,
                                Availability availability, Filter filter, bool getRandomInsteadOfNearest,
                                const DockPointCheck& additionalCheck = {});
    static bool HasAnyAvailableDockPointOnRecast(const Ref<WgoData>& data, Filter filter);
    // The zombie dock point nearest to the agent and how far from the target's centre to stand for a place of one's
    // own beside it.
    static bool TryGetOverflowDockRing(const Ref<FightingAgent>& agent, const Ref<Wgo>& target,
                                       Ref<DockPointData>& nearestZombieDock, float& approachOffsetFromCenter);
    static void ReleaseTakenDockPointIfDifferent(const Ref<FightingAgent>& agent, const Ref<Wgo>& target);
    static void TryClaimDockPoint(const Ref<FightingAgent>& agent, const Ref<Wgo>& target,
                                  const Ref<DockPointData>& dock);

private:
    REFLECTED(AgentAI);

    // The choice of target in two halves, which share static buffers.
    template <class Targets>
    static void GatherTargetsInReach(Vector3 position, const Targets& targets, TeamType teamType, float maxDistance);
    static Ref<ICombatEntity> ChooseAmongTargetsInReach(Vector3 position, bool targetMustBeDirectlyVisible);
};

// Horizontal distances, used by every AI.
namespace AgentGeometry {

float FlatDistance(Vector3 from, Vector3 to);
float FlatDistanceSqr(Vector3 from, Vector3 to);
// The position of the agent's world object record.
Vector3 AgentPosition(const Ref<FightingAgent>& agent);

}  // namespace AgentGeometry

}  // namespace hollowmere
