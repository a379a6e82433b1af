#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/agents/AgentAIEntityTypeMaskProvider.h"
#include "game/foundation/SGuid.h"
#include "game/saves/IWgoCustomComponent.h"

namespace hollowmere {

class FightingAgent;
class FightingLine;
class ICombatEntity;
class MobCommand;
class PathCalculationData;
class Wgo;
class WgoData;
struct PathfindingPenalty;

// What a group keeps in its world object's record: the side it attacks.
class WCCD_AgentsGroupBehaviourController : public Object {
public:
    MireConsts::Fighting::TeamType targetTeam = MireConsts::Fighting::TeamType::Player;

private:
    REFLECTED(WCCD_AgentsGroupBehaviourController);
};

// The fighters of one line, squad or base defence: it spreads their path searches over frames, ticks them, gives each
// idle one a command from its AI and lets the dead go.
class AgentsGroupBehaviourController : public Behaviour,
                                       public IWgoCustomComponent<WCCD_AgentsGroupBehaviourController> {
public:
    using TeamType = MireConsts::Fighting::TeamType;

    static constexpr int MAX_PATH_CALCULATIONS_PER_FRAME = 10;

    void Init();
    void DeInit();

    int AgentsCount() const { return agents.Count(); }
    const List<Weak<FightingAgent>>& Agents() const { return agents; }
    List<Weak<FightingAgent>> AvailableAgents() const { return availableAgents.Values(); }
    List<Weak<FightingAgent>> BusyAgents() const { return busyAgents.Values(); }
    bool IsBusy(SGuid id) const { return busyAgents.Contains(id); }
    Ref<FightingLine> GetFightingLine() const { return fightingLine; }
    void SetFightingLine(const Ref<FightingLine>& line) { fightingLine = line; }
    TeamType TargetTeam() const { return targetTeam; }
    void SetTargetTeam(TeamType team) { targetTeam = team; }
    int TargetLineIdx() const { return targetLineIdx; }
    void SetTargetLineIdx(int index) { targetLineIdx = index; }
    AgentAIEntityTypeMaskProvider& AgentAIByEntityTypeMask() { return agentAIByEntityTypeMask; }
    // What the AIs choose from: the targets on the target line when it has any, else every target of the team.
    List<Ref<ICombatEntity>> Targets() const;

    Ref<FightingAgent> AddWgoAsAgent(const Ref<Wgo>& wgo, const List<PathfindingPenalty>* penalties,
                                     bool snapToNavmesh);
    void AddAgent(const Ref<FightingAgent>& agent);
    void RemoveAgent(const Ref<FightingAgent>& agent);
    void RemoveAgent(int index);
    void RemoveAgent(SGuid id);
    void RemoveAllAgents();

    // One waiting request per agent: a newer one takes the place of the older in the queue.
    void AddPathCalculation(const Ref<PathCalculationData>& request);
    void RemovePathCalculation(SGuid agentGuid);
    int PendingPathCalculations() const { return pathCalculationDataList.Count(); }

    void CustomUpdate(float deltaTime);
    void OrderNewCommand(const Ref<FightingAgent>& agent);
    void TrySetCommand(SGuid id);
    Ref<MobCommand> GetNewCommand(const Ref<FightingAgent>& agent);

    void TryRetargetAgents();
    void RetargetForThoseWhoAreGoingOnNewTargetAdded(const Ref<ICombatEntity>& added);

    Ref<WCCD_AgentsGroupBehaviourController> OnSave() override;
    void OnLoad(Ref<WCCD_AgentsGroupBehaviourController> data) override;
    void OnUnload() override { targetTeam = TeamType::Player; }

private:
    REFLECTED(AgentsGroupBehaviourController);

    void ProcessPathCalculations();
    void UpdateAgents(float deltaTime);
    void UpdateCommands();
    void RebuildPathCalculationIndex();
    int FindPathCalculationIndex(SGuid agentGuid) const;
    void ForgetAgent(const Ref<FightingAgent>& agent);
    void HandleCommandCompleted(Ref<FightingAgent> agent, Ref<MobCommand> command);
    void HandleWgoDataPreRemoved(Ref<WgoData> data);

    TeamType targetTeam = TeamType::Player;
    AgentAIEntityTypeMaskProvider agentAIByEntityTypeMask;
    List<Ref<PathCalculationData>> pathCalculationDataList;
    OrderedMap<SGuid, int> pathCalculationsByGuid;
    List<Weak<FightingAgent>> agents;  // in the order they joined
    OrderedMap<SGuid, Weak<FightingAgent>> agentsByIds;
    OrderedMap<SGuid, Weak<FightingAgent>> availableAgents;
    OrderedMap<SGuid, Weak<FightingAgent>> busyAgents;  // given a command here that has not reported its end
    // Agents whose next command is being handed out; one that ends at once waits for the next command pass.
    OrderedSet<SGuid> agentsBeingOrdered;
    Weak<FightingLine> fightingLine;
    int targetLineIdx = -1;
    bool subscribedToSceneData = false;
};

}  // namespace hollowmere
