/*
 * Runs a group of fighters through one tick: a limited number of queued path searches start, the
 * members are ticked, and then idle ones get commands while the dead are let go. Membership lives
 * in a list in joining order and in maps keyed by the id of the agent's world object record, so
 * joining and leaving must keep them in step. Commands form a loop: the agent's AI picks one from
 * the group's current targets, and its completion event comes back here to order the next. Path
 * requests sit in a queue with an id-to-position map beside it, which has to be rebuilt after a
 * removal shifts the positions.
 */
#include "game/fights/agents/AgentsGroupBehaviourController.h"

#include "engine/reflect/Reflect.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/commands/MobCommandGoTo.h"
#include "game/fights/agents/commands/ZombieAttackCommands.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/PathCalculationData.h"
#include "game/navigation/movement/PathFollower_Custom.h"
#include "game/player/PlayerController.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"

namespace hollowmere {

// The saved record carries just the side to attack. Members, waiting path requests and the target
// line are run-time state and have to be set up again after a load.
REFLECT(WCCD_AgentsGroupBehaviourController) { FIELD(targetTeam); }

REFLECT(AgentsGroupBehaviourController, Behaviour) {
    FIELD(targetTeam);
    FIELD(agentAIByEntityTypeMask);
}

namespace {

// The id belongs to the world object's record, not to the agent. It is read afresh on each call,
// so an agent that has lost its view or record yields a default SGuid and is no longer found under
// the key it joined with.
SGuid AgentId(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
    return view && view->Data() ? view->Data()->UniqueId() : SGuid();
}

// A missing view, record or HP component counts as 0 HP, which the callers treat as dead. The
// agent itself must not be null.
int HpOf(const Ref<FightingAgent>& agent) {
    const Ref<Wgo> view = agent->GetWgo();
    const Ref<WgoData> record = view ? view->Data() : nullptr;
    const Ref<HPComponent> hp = record ? record->HpComponent() : nullptr;
    return hp ? hp->Hp() : 0;
}

Ref<GameSceneData> CurrentSceneData() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const Ref<GameScene> scene = player ? player->CurrentGameScene() : nullptr;
    return scene ? scene->GetGameSceneData() : nullptr;
}

}  // namespace

void AgentsGroupBehaviourController::Init() {
    const Ref<GameSceneData> sceneData = CurrentSceneData();
    // The flag keeps a second Init from adding the handler twice. When there is no scene data yet
    // the flag stays false, so a later Init can still subscribe.
    if (!sceneData || subscribedToSceneData) return;
    sceneData->OnWgoDataPreRemove.Add(this, &AgentsGroupBehaviourController::HandleWgoDataPreRemoved);
    subscribedToSceneData = true;
}

void AgentsGroupBehaviourController::DeInit() {
    const Ref<GameSceneData> sceneData = CurrentSceneData();
    if (!sceneData) return;
    sceneData->OnWgoDataPreRemove.Remove(this, &AgentsGroupBehaviourController::HandleWgoDataPreRemoved);
    subscribedToSceneData = false;
}

void AgentsGroupBehaviourController::HandleWgoDataPreRemoved(Ref<WgoData> data) {
    // The event comes from the scene, so records that are not members can arrive too; the removal
    // by id returns at once for an id the group does not hold.
    if (data) RemoveAgent(data->UniqueId());
}

Ref<WCCD_AgentsGroupBehaviourController> AgentsGroupBehaviourController::OnSave() {
    const Ref<WCCD_AgentsGroupBehaviourController> record = New<WCCD_AgentsGroupBehaviourController>();
    record->targetTeam = targetTeam;
    return record;
}

void AgentsGroupBehaviourController::OnLoad(Ref<WCCD_AgentsGroupBehaviourController> data) {
    if (data) targetTeam = data->targetTeam;
}

List<Ref<ICombatEntity>> AgentsGroupBehaviourController::Targets() const {
    const Ref<FightingGameController> controller = FightingGameController::Registered();
    const Ref<FightingTargetsDatabase> database = controller ? controller->TargetsDatabase() : nullptr;
    if (!database) return {};
    // An index of -1 means that no line is set, and the whole team is used.
    if (targetLineIdx != -1) {
        List<Ref<ICombatEntity>> onLine;
        bool anyOnLine = false;
        for (const Ref<TargetInfo>& info : database->AllTargets()) {
            if (info->LineId != targetLineIdx) continue;
            anyOnLine = true;
            if (info->Team() == targetTeam && info->Entity()) onLine.Add(info->Entity());
        }
        if (anyOnLine) return onLine;
    }
    return database->GetTargetsByTeam(targetTeam);
}

// Membership

Ref<FightingAgent> AgentsGroupBehaviourController::AddWgoAsAgent(const Ref<Wgo>& wgo,
                                                                 const List<PathfindingPenalty>* penalties,
                                                                 bool snapToNavmesh) {
    if (!wgo) {
        Log::Error("[AgentsGroupBehaviourController] Cannot add null Wgo as agent.");
        return nullptr;
    }
    Ref<WgoPart> part = wgo->MainWgoPart();
    // The main part is accepted only if the Wgo found from it up through its parents is this very
    // one; otherwise the object's own children are searched. Inactive objects count in both
    // searches.
    if (part && part->GetComponentInParent<Wgo>(Inactive::Include) != wgo) part = nullptr;
    if (!part) part = wgo->GetComponentInChildren<WgoPart>(Inactive::Include);
    if (!part) {
        const Ref<WgoData> record = wgo->Data();
        Log::Error("[AgentsGroupBehaviourController] Main WgoPart is missing for [" +
                   (record ? record->id : std::string()) + "] [" +
                   (record ? record->UniqueId().ToString() : std::string()) + "]");
        return nullptr;
    }
    const Ref<FightingAgent> agent = part->GetSceneObject()->GetOrAddComponent<FightingAgent>();
    // Init gets the wgo before the agent joins, because AddAgent takes the id and the entity type
    // from agent->GetWgo().
    agent->Init(wgo, this);
    agent->SetPathPenalties(penalties);
    agent->SetPosition(wgo->Data()->Position(), true, snapToNavmesh);
    AddAgent(agent);
    return agent;
}

void AgentsGroupBehaviourController::AddAgent(const Ref<FightingAgent>& agent) {
    if (!agent) return;
    // An agent leaves its earlier group first, so two groups do not both order it about. If that
    // group is this one, the agent is taken out and added again at the end, which avoids a
    // duplicate entry and a second subscription.
    if (const Ref<AgentsGroupBehaviourController> previous = agent->ParentController()) previous->RemoveAgent(agent);
    agent->SetParentController(this);
    agent->OnCommandCompleted.Add(this, &AgentsGroupBehaviourController::HandleCommandCompleted);
    agents.Add(agent);
    const SGuid id = AgentId(agent);
    agentsByIds.Set(id, agent);
    // An agent stays in this map while it is busy, so being listed here does not mean being idle;
    // TrySetCommand asks the agent itself.
    availableAgents.Set(id, agent);
    Ref<AgentAI> override;
    const Ref<Wgo> view = agent->GetWgo();
    // Without a fitting entry the agent keeps the AI it already has.
    if (view && agentAIByEntityTypeMask.TryGetAgentAI(view->GetEntityType(), override)) agent->SetAgentAI(override);
}

void AgentsGroupBehaviourController::RemoveAgent(const Ref<FightingAgent>& agent) {
    if (!agent) return;
    bool removedRequest = false;
    // Requests are matched by path follower, not by id, so they are found even if the agent's
    // record has gone. Walking backwards keeps RemoveAt from shifting entries that are still to be
    // checked.
    for (int index = pathCalculationDataList.Count() - 1; index >= 0; index--) {
        const Ref<PathFollower_Custom> follower = pathCalculationDataList[index]->pathFollower;
        if (follower && follower == agent->RichAI()) {
            pathCalculationDataList.RemoveAt(index);
            removedRequest = true;
        }
    }
    if (removedRequest) RebuildPathCalculationIndex();
    agent->OnCommandCompleted.Remove(this, &AgentsGroupBehaviourController::HandleCommandCompleted);
    // A parent other than this group is left alone, so a late removal here cannot cut an agent off
    // from a group it has since joined.
    if (agent->ParentController() == this) agent->SetParentController(nullptr);
    ForgetAgent(agent);
}

// Compares the stored agents instead of looking up AgentId, which would miss the entries once the
// agent's view or record is gone.
void AgentsGroupBehaviourController::ForgetAgent(const Ref<FightingAgent>& agent) {
    agents.RemoveAll([&](const Weak<FightingAgent>& member) { return member == agent; });
    for (auto* map : {&agentsByIds, &availableAgents, &busyAgents}) {
        for (const SGuid& key : map->Keys()) {
            if ((*map)[key] == agent) map->Remove(key);
        }
    }
}

void AgentsGroupBehaviourController::RemoveAgent(SGuid id) {
    if (!agentsByIds.Contains(id)) return;
    const Ref<FightingAgent> agent = agentsByIds[id];
    // The maps are cleared before the null check, so an entry whose agent no longer exists goes as
    // well. Its expired reference may stay in the list, where the walks over the members skip it.
    agentsByIds.Remove(id);
    availableAgents.Remove(id);
    busyAgents.Remove(id);
    if (!agent) return;
    const int index = agents.IndexOf(agent);
    if (index >= 0) agents.RemoveAt(index);
    agent->OnCommandCompleted.Remove(this, &AgentsGroupBehaviourController::HandleCommandCompleted);
}

// The index must lie between 0 and AgentsCount() - 1, and the members after it move down by one.
void AgentsGroupBehaviourController::RemoveAgent(int index) {
    const Ref<FightingAgent> agent = agents[index];
    agents.RemoveAt(index);
    if (!agent) return;
    if (agent->ParentController() == this) agent->SetParentController(nullptr);
    agent->OnCommandCompleted.Remove(this, &AgentsGroupBehaviourController::HandleCommandCompleted);
    const SGuid id = AgentId(agent);
    agentsByIds.Remove(id);
    availableAgents.Remove(id);
    busyAgents.Remove(id);
    Ref<AgentAI> override;
    const Ref<Wgo> view = agent->GetWgo();
    // Withdraws the AI given on joining. The provider is asked again, so this relies on its
    // entries still fitting the agent's type as they did in AddAgent.
    if (view && agentAIByEntityTypeMask.TryGetAgentAI(view->GetEntityType(), override)) agent->SetAgentAI(nullptr);
}

void AgentsGroupBehaviourController::RemoveAllAgents() {
    for (const Weak<FightingAgent>& member : agents.Snapshot()) {
        const Ref<FightingAgent> agent = member;
        if (!agent) continue;
        agent->OnCommandCompleted.Remove(this, &AgentsGroupBehaviourController::HandleCommandCompleted);
        if (agent->ParentController() == this) agent->SetParentController(nullptr);
    }
    agents.Clear();
    agentsByIds.Clear();
    availableAgents.Clear();
    busyAgents.Clear();
    pathCalculationDataList.Clear();
    pathCalculationsByGuid.Clear();
}

// Path requests

void AgentsGroupBehaviourController::AddPathCalculation(const Ref<PathCalculationData>& request) {
    if (!request) return;
    const SGuid id = request->agentGuid;
    int index = -1;
    if (pathCalculationsByGuid.Contains(id)) {
        const int mapped = pathCalculationsByGuid[id];
        // The mapped position is a hint: it counts only if it is in range and the request there
        // has the same id. Otherwise the queue is searched from the front.
        if (mapped >= 0 && mapped < pathCalculationDataList.Count() && pathCalculationDataList[mapped]->agentGuid == id)
            index = mapped;
    }
    if (index < 0) index = FindPathCalculationIndex(id);
    if (index >= 0) {
        // The newer request inherits the older one's place, so asking again does not send an agent
        // to the back. With A, B, C queued, a new request for B goes to position 1, while a first
        // one for D goes to position 3.
        pathCalculationDataList[index] = request;
    } else {
        index = pathCalculationDataList.Count();
        pathCalculationDataList.Add(request);
    }
    pathCalculationsByGuid.Set(id, index);
}

int AgentsGroupBehaviourController::FindPathCalculationIndex(SGuid agentGuid) const {
    for (int index = 0; index < pathCalculationDataList.Count(); index++) {
        if (pathCalculationDataList[index]->agentGuid == agentGuid) return index;
    }
    return -1;
}

void AgentsGroupBehaviourController::RemovePathCalculation(SGuid agentGuid) {
    int index = -1;
    if (pathCalculationsByGuid.Contains(agentGuid)) {
        const int mapped = pathCalculationsByGuid[agentGuid];
        if (mapped >= 0 && mapped < pathCalculationDataList.Count() &&
            pathCalculationDataList[mapped]->agentGuid == agentGuid)
            index = mapped;
    }
    if (index < 0) index = FindPathCalculationIndex(agentGuid);
    if (index >= 0) pathCalculationDataList.RemoveAt(index);
    // Later requests have moved down. After A leaves A, B, C, the map would still say 1 for B and
    // 2 for C, though they now stand at 0 and 1.
    RebuildPathCalculationIndex();
}

void AgentsGroupBehaviourController::RebuildPathCalculationIndex() {
    pathCalculationsByGuid.Clear();
    for (int index = 0; index < pathCalculationDataList.Count(); index++)
        pathCalculationsByGuid.Set(pathCalculationDataList[index]->agentGuid, index);
}

void AgentsGroupBehaviourController::ProcessPathCalculations() {
    int started = 0;
    bool removed = false;
    int index = 0;
    // Only searches actually started count towards the limit of 10. With 14 requests, the first
    // outdated, the second in flight and 12 ready, one pass drops the first, steps over the second
    // and starts ten, leaving three.
    while (index < pathCalculationDataList.Count() && started < MAX_PATH_CALCULATIONS_PER_FRAME) {
        const Ref<PathCalculationData> request = pathCalculationDataList[index];
        const Ref<PathFollower_Custom> follower = request->pathFollower;
        if (request->isOutDated || !follower) {
            pathCalculationDataList.RemoveAt(index);
            removed = true;
            // The index stays put, since the removal has moved the next request into this
            // position.
            continue;
        }
        // A follower still searching keeps its request and its place in the queue for a later
        // tick.
        if (follower->IsPathCalculationInFlight()) {
            index++;
            continue;
        }
        follower->SetDestination(request->Destination());
        follower->SearchPath();
        started++;
        pathCalculationDataList.RemoveAt(index);
        removed = true;
    }
    if (removed) RebuildPathCalculationIndex();
}

// The tick

void AgentsGroupBehaviourController::CustomUpdate(float deltaTime) {
    // Searches go first, so a request queued while agents are ticked or given commands starts in
    // the next tick at the earliest.
    ProcessPathCalculations();
    UpdateAgents(deltaTime);
    UpdateCommands();
}

void AgentsGroupBehaviourController::UpdateAgents(float deltaTime) {
    // From the last member to the first, over a copy: a tick may take members out of the list, its own agent or
    // others, and each member still in the group is ticked exactly once.
    const List<Weak<FightingAgent>> members = agents.Snapshot();
    for (int index = members.Count() - 1; index >= 0; index--) {
        const Ref<FightingAgent> agent = members[index];
        if (agent && agentsByIds.Contains(AgentId(agent))) agent->CustomUpdate(deltaTime);
    }
}

void AgentsGroupBehaviourController::UpdateCommands() {
    // A completion can hand out the next command and change the list, so the members are walked over a copy: each
    // is seen once, whatever leaves or joins meanwhile.
    List<Ref<FightingAgent>> dead;
    for (const Weak<FightingAgent>& member : agents.Snapshot()) {
        const Ref<FightingAgent> agent = member;
        if (!agent || !agentsByIds.Contains(AgentId(agent))) continue;
        // The dead are gathered now and dealt with after the walk. 1 HP is still alive, 0 is not.
        if (HpOf(agent) < 1) {
            dead.Add(agent);
        } else if (!agent->IsExecutingCommand()) {
            OrderNewCommand(agent);
        }
    }
    for (const Ref<FightingAgent>& agent : dead) {
        // Removal comes first because it unsubscribes the completion handler; a completion raised
        // while the command is cleared then cannot hand a new command to a dead agent.
        RemoveAgent(AgentId(agent));
        agent->ClearCommand();
        agent->PlayDying();
    }
}

// Commands

void AgentsGroupBehaviourController::OrderNewCommand(const Ref<FightingAgent>& agent) {
    // Completions lead here outside the command pass, so death is checked again. Taking the agent
    // out of the group is left to UpdateCommands.
    if (HpOf(agent) < 1) {
        agent->PlayDying();
        return;
    }
    // A command that ends as it starts would otherwise hand out the next one from inside its own start, and so on
    // without end: such an agent stays idle until the next command pass.
    const SGuid id = AgentId(agent);
    if (agentsBeingOrdered.Contains(id)) return;
    const Ref<MobCommand> command = GetNewCommand(agent);
    // With no AI or no command the agent stays idle and unmarked, and the next command pass asks
    // again.
    if (!command) return;
    // Marked before SetCommand, because a command may end inside that call. HandleCommandCompleted
    // then clears the mark; setting it afterwards would leave an idle agent listed as busy.
    busyAgents.Set(id, agent);
    agentsBeingOrdered.Add(id);
    // A scope guard: the pointer is never used as an object and is merely non-null so that the
    // deleter runs. The id is thus released however the function is left, even by an exception.
    const std::unique_ptr<void, std::function<void(void*)>> ordered(
        this, [this, id](void*) { agentsBeingOrdered.Remove(id); });
    agent->SetCommand(command);
}

Ref<MobCommand> AgentsGroupBehaviourController::GetNewCommand(const Ref<FightingAgent>& agent) {
    const Ref<AgentAI> ai = agent->GetAgentAI();
    if (!ai) return nullptr;
    // The callback holds the group weakly, so a copy kept by a command does not keep the group
    // alive; once the group is gone it yields no targets.
    const Weak<AgentsGroupBehaviourController> self = this;
    const AgentAI::PotentialTargets targets = [self] {
        const Ref<AgentsGroupBehaviourController> group = self;
        return group ? group->Targets() : List<Ref<ICombatEntity>>();
    };
    return ai->GetCommand(agent, targets);
}

void AgentsGroupBehaviourController::TrySetCommand(SGuid id) {
    if (!availableAgents.Contains(id)) return;
    const Ref<FightingAgent> agent = availableAgents[id];
    if (agent && !agent->IsExecutingCommand()) OrderNewCommand(agent);
}

void AgentsGroupBehaviourController::HandleCommandCompleted(Ref<FightingAgent> agent, Ref<MobCommand>) {
    // The mark must go before the next order, which sets it again for the new command; the other
    // way round would erase the new mark.
    busyAgents.Remove(AgentId(agent));
    OrderNewCommand(agent);
}

// Retargeting

void AgentsGroupBehaviourController::TryRetargetAgents() {
    for (const Weak<FightingAgent>& member : agents.Snapshot()) {
        const Ref<FightingAgent> agent = member;
        if (!agent) continue;
        const Ref<MobCommand> current = agent->CurrentCommand();
        const Ref<ZombieAttackCommand> attack = As<ZombieAttackCommand>(current);
        // A blow already being played is not interrupted; the agent is considered again at the
        // next retargeting.
        if (attack && attack->IsAttackAnimPlaying()) continue;
        const Ref<MobCommand> next = GetNewCommand(agent);
        if (!current || !next) continue;
        // The candidate is initialised with the agent before the comparison. If it matches the
        // current command it is dropped and the current one goes on undisturbed.
        next->Init(agent);
        if (current->IsTheSameCommand(next)) continue;
        agent->ClearCommand();
        const SGuid id = AgentId(agent);
        // Requests queued for the old command are marked so that ProcessPathCalculations discards
        // them. This must precede SetCommand, or a request queued by the new command would be
        // marked too.
        for (const Ref<PathCalculationData>& request : pathCalculationDataList) {
            if (request->agentGuid == id) request->isOutDated = true;
        }
        agent->SetCommand(next);
    }
}

void AgentsGroupBehaviourController::RetargetForThoseWhoAreGoingOnNewTargetAdded(const Ref<ICombatEntity>& added) {
    if (!added) return;
    for (const Weak<FightingAgent>& member : busyAgents.Values()) {
        const Ref<FightingAgent> agent = member;
        if (!agent) continue;
        const Ref<MobCommandGoTo> walk = As<MobCommandGoTo>(agent->CurrentCommand());
        // Only agents on the way somewhere are reconsidered; those with another kind of command
        // carry on.
        if (!walk) continue;
        const Vector3 position = AgentGeometry::AgentPosition(agent);
        const float toAdded = AgentGeometry::FlatDistance(position, added->CombatEntityPosition());
        const float toCurrent = AgentGeometry::FlatDistance(position, walk->Position());
        // Height is ignored, and a tie keeps the current walk: 4 against 9 leads to a new order, 6
        // against 6 does not. The new order lets the AI choose among all the group's targets, so
        // the added one is not certain to be picked.
        if (toAdded >= toCurrent) continue;
        agent->ClearCommand();
        OrderNewCommand(agent);
    }
}

}  // namespace hollowmere
