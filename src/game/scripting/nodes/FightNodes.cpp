/*
 * Lets scripts carry a fight from choice to end through the fight controller. Two nodes bring the
 * keeper to a chosen level: both check that he may fight, can put a pre-fight window in between,
 * then teleport him and begin the pre-fight. Others call the controller directly, to run, pause or
 * stop a fight or to change its decoys and spawners, and repeat none of those checks. Levels and
 * group leaders are remembered through weak references, so a node does not keep them alive and has
 * to test them before use.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/agents/AgentsGroupBehaviourController.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/PhraseData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/fights/UIPrefightWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// The nodes through which scripts choose, start, steer and stop fights.

namespace hollowmere {

namespace {

constexpr const char* YES = "<color=green>✔</color>";
constexpr const char* NO = "<color=red>✘</color>";

Ref<FightingGameController> Fights() { return FightingGameController::Instance(); }

void ThinkRefusal(std::string reason) {
    Bubble::Talk(PhraseData{.isPlayer = true,
                            .text = std::move(reason),
                            .speechType = SpeechBubbleType::Think,
                            .cornerPosition = ForceCornerPosition::Auto});
}

// Tells the keeper why the fight does not start; false when nothing keeps it from starting.
bool RefusedToStart() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // Overhead items are checked first, so a keeper who fails both checks is told only this
    // reason.
    if (player && player->HasMultipleOverheadItems()) {
        ThinkRefusal("fight_start_overhead_reason");
        return true;
    }
    if (Fights()->CanStartFight()) return false;
    ThinkRefusal("fight_start_equipment_reason");
    return true;
}

// Drops what the keeper carries, takes him onto the level and prepares its fight.
void EnterFight(const Ref<FightingLevel>& level) {
    // RefusedToStart turns away a keeper with several overhead items, so a single drop is made
    // here: with none carried nothing happens, with one it is dropped.
    if (const Ref<PlayerData> player = MainGame::GetPlayerData(); player && player->OverheadCount() > 0)
        player->DropOverheadItem();
    Fights()->TeleportToLevel(level, level->levelGdPointId, false);
    Fights()->StartPreFight(level->id);
}

}  // namespace

// Checks everything up front, then either starts at once or leaves the start to the window's
// button. Both ways end in StartStep.
class Flow_StartFightById final : public HMCustomFlowNode {
    REFLECTED(Flow_StartFightById);

    void RegisterPorts() override {
        levelId = AddValueInput<std::string>("id");
        AddAction([this] { TryStart(); });
    }

    void TryStart() {
        const std::string id = levelId.Value();
        // Remembered in the node because the window may call StartStep long after TryStart has
        // returned.
        curLevel = MainGame::GetFightingLevel(id);
        if (!curLevel) {
            Log::Error("Can't find fighting level with id [" + id + "]!");
            return;
        }
        if (!curLevel->IsValid()) {
            Log::Error("Fighting level [" + curLevel->id + "] is not valid!");
            return;
        }
        // The refusal check happens once, before the window opens; StartStep does not repeat it.
        if (RefusedToStart()) return;
        if (!showPreFightWindow) return StartStep();
        const Ref<UIPrefightWindow> window = FindFightInterface<UIPrefightWindow>();
        if (window)
            window->Open(
                New<UIPrefightWindowData>(curLevel->id, Callback<>{this, &Flow_StartFightById::StartStep}, true));
    }

    // Also what the pre-fight window's start button does.
    void StartStep() {
        // The level may have been unloaded while the window stood open.
        if (!curLevel) return;
        // Fired at the actual start and with the level's id, whereas Flow_ChooseFightLevel fires
        // on the choice and with the object's name. The two texts need not be equal.
        GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::MultiAnswerSay, curLevel->id);
        EnterFight(curLevel);
    }

    bool showPreFightWindow = false;
    ValueInput<std::string> levelId;
    Weak<FightingLevel> curLevel;
};
REFLECT(Flow_StartFightById, HMCustomFlowNode) { FIELD(showPreFightWindow); }

class Flow_CatStartFight final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // Asks only the controller. A keeper carrying several overhead items can pass this test
        // and still be refused by the nodes that start a fight.
        AddCondition([] { return Fights()->CanStartFight(); }, YES, NO);
    }
};
REFLECT(Flow_CatStartFight, HMCustomFlowNode) {}

class Flow_EnablePreFight final : public HMCustomFlowNode {
    void RegisterPorts() override {
        // Goes straight to the pre-fight of the named level, without the refusal check, the
        // dropped item or the teleport that the other start nodes bring. The lambda reads the port
        // when it runs, so the port may be added after it.
        AddAction([this] { Fights()->StartPreFight(levelName.Value()); });
        levelName = AddValueInput<std::string>("levelName");
    }

    ValueInput<std::string> levelName;
};
REFLECT(Flow_EnablePreFight, HMCustomFlowNode) {}

class Flow_SetWasInPreFightState final : public HMCustomFlowNode {
    REFLECTED(Flow_SetWasInPreFightState);

    void RegisterPorts() override {
        AddAction([this] { Fights()->SetWasInPreFightState(wasInPreFightState); });
    }

    bool wasInPreFightState = false;
};
REFLECT(Flow_SetWasInPreFightState, HMCustomFlowNode) { FIELD(wasInPreFightState); }

// Makes the controller calls that belong to the chosen state. Out fires in the same run for all
// four states; CustomOut exists only for a start or stop with customFinishTransition set.
class Flow_SetFightingState final : public HMCustomFlowNode {
public:
    enum class State { Start = 0, Pause = 1, Continue = 2, Stop = 3 };

    std::string Name() const override {
        switch (state) {
            case State::Start: return "Start Fighting";
            case State::Pause: return "Pause Fighting";
            case State::Continue: return "Continue Fighting";
            case State::Stop: return "Stop Fighting";
        }
        return "Set Fighting State";
    }

private:
    REFLECTED(Flow_SetFightingState);

    void RegisterPorts() override {
        AddFlowInput("In", [this](Flow flow) { Enter(flow); });
        out = AddFlowOutput("Out");
        if (state == State::Start) levelId = AddValueInput<std::string>("levelId");
        if (HasCustomOut()) customOut = AddFlowOutput("CustomOut");
    }

    // The rule that both RegisterPorts and Enter follow, so an output that was never added is
    // never used. Pause and Continue are excluded whatever the flag says.
    bool HasCustomOut() const { return customFinishTransition && (state == State::Start || state == State::Stop); }

    // A stop reports its own end at once; a start's report waits for the stop of the fight it began.
    void Enter(const Flow& flow) {
        const Ref<FightingGameController> fights = Fights();
        switch (state) {
            case State::Start:
                fights->Play(levelId.Value());
                // Later keeps the flow for a report that comes after this run: the graph goes on
                // through Out now, and through CustomOut when the controller calls back.
                if (HasCustomOut()) fights->SetCustomFinishCallback(customOut.Later(flow));
                break;
            case State::Pause: fights->SetPauseState(true); break;
            case State::Continue: fights->SetPauseState(false); break;
            case State::Stop:
                // CustomOut is called after Stop has returned and before Out.
                fights->Stop(customFinishTransition, false);
                if (HasCustomOut()) customOut.Call(flow);
                break;
        }
        out.Call(flow);
    }

    State state = State::Start;
    bool customFinishTransition = false;
    ValueInput<std::string> levelId;
    FlowOutput out;
    FlowOutput customOut;
};
REFLECT_ENUM(Flow_SetFightingState::State);
REFLECT(Flow_SetFightingState, HMCustomFlowNode) {
    FIELD(state);
    FIELD(customFinishTransition);
}

class Flow_SetCapturePointTeam final : public HMCustomFlowNode {
    using TeamType = MireConsts::Fighting::TeamType;

    void RegisterPorts() override {
        team = AddValueInput<TeamType>("Team Type");
        AddAction([this] { SetTeam(team.Value()); });
    }

    // Hands every capture point of the current level to one team. Lines, sectors and points that
    // are gone or unset are skipped: two lines of three sectors each, one sector lacking a point,
    // give five changes.
    static void SetTeam(TeamType owner) {
        const Ref<FightingLevel> level = Fights()->CurrentLevel();
        if (!level) {
            Log::Error("[Flow_SetCapturePointTeam]: No active fighting level found.");
            return;
        }
        for (const Weak<FightingLine>& line : level->FightingLines()) {
            if (!line) continue;
            for (const Weak<FightingSector>& sector : line->sectors) {
                const Ref<FightingCapturePoint> point = sector ? Ref<FightingCapturePoint>(sector->point) : nullptr;
                if (point) point->SetOwnedByTeam(owner);
            }
        }
    }

    ValueInput<TeamType> team;
};
REFLECT(Flow_SetCapturePointTeam, HMCustomFlowNode) {}

// Offers every valid fighting level by its object's name, and the fight of the one the keeper picks.
class Flow_ChooseFightLevel final : public HMCustomFlowNode {
    REFLECTED(Flow_ChooseFightLevel);

    // The answer that declines. Choose compares with this text, so it must be the same one that
    // Offer adds.
    static constexpr const char* EXIT = "Exit";

    void RegisterPorts() override {
        AddFlowInput("In", &Flow_ChooseFightLevel::Offer);
        out = AddFlowOutput("Out");
    }

    void Offer(Flow flow) {
        // A new offer replaces the earlier one; otherwise LevelOfferedAs could pick a level that
        // is no longer on show.
        offered.Clear();
        List<Ref<AnswerVisualData>> answers;
        for (const Ref<FightingLevel>& level : Scenes::FindComponents<FightingLevel>(Inactive::Include)) {
            if (!level->IsValid()) continue;
            offered.Add(level);
            answers.Add(Answer(level->GetSceneObject()->Name()));
        }
        // Added last and without condition, so there is an answer to pick even when no level is
        // valid.
        answers.Add(Answer(EXIT));
        const Ref<PlayerController> player = MainGame::GetPlayerController();
        Bubble::ShowMultiAnswer(answers, player ? player->BubblePoint() : nullptr, SelfWgoData(),
                                {this, [this, flow](std::string chosen) { Choose(chosen, flow); }}, {Unowned, [] {}},
                                true);
    }

    static Ref<AnswerVisualData> Answer(std::string id) {
        const Ref<AnswerVisualData> answer = New<AnswerVisualData>();
        answer->id = std::move(id);
        answer->answerData = New<AnswerData>();
        return answer;
    }

    void Choose(const std::string& chosen, const Flow& flow) {
        // The exit test comes first, so leaving never brings up a refusal. A refusal in turn fires
        // no trigger and opens no window.
        if (chosen != EXIT && !RefusedToStart()) {
            GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::MultiAnswerSay, chosen);
            curLevel = LevelOfferedAs(chosen);
            const Ref<UIPrefightWindow> window = FindFightInterface<UIPrefightWindow>();
            if (curLevel && window)
                window->Open(
                    New<UIPrefightWindowData>(curLevel->id, Callback<>{this, &Flow_ChooseFightLevel::StartStep}, true));
        }
        // Runs for every outcome, and does not wait for the window or the fight.
        out.Call(flow);
    }

    // The answers carry the objects' names, which need not be the levels' ids.
    Ref<FightingLevel> LevelOfferedAs(const std::string& name) const {
        for (const Weak<FightingLevel>& level : offered) {
            // Names are compared exactly and the first match wins, so two levels whose objects
            // share a name both lead to the earlier one. Levels unloaded since the offer are
            // skipped.
            if (level && level->GetSceneObject()->Name() == name) return level;
        }
        return nullptr;
    }

    // Called by the window's start button. Choose has already fired the trigger, so it is not
    // fired again.
    void StartStep() {
        if (curLevel) EnterFight(curLevel);
    }

    FlowOutput out;
    List<Weak<FightingLevel>> offered;
    Weak<FightingLevel> curLevel;
};
REFLECT(Flow_ChooseFightLevel, HMCustomFlowNode) {}

class Flow_SpawnCustomZoneEnemies final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { Fights()->ActivateCustomSpawner(spawnerName.Value()); });
        spawnerName = AddValueInput<std::string>("spawnerName");
    }

    ValueInput<std::string> spawnerName;
};
REFLECT(Flow_SpawnCustomZoneEnemies, HMCustomFlowNode) {}

class Flow_AddWgoAsFightingDecoy final : public HMCustomFlowNodeWithWgoData {
public:
    using TargetAttackPriority = MireConsts::Fighting::TargetAttackPriority;

    std::string Name() const override { return toAdd ? "Add Wgo As Fighting Decoy" : "Remove Wgo From Fighting Decoy"; }

private:
    REFLECTED(Flow_AddWgoAsFightingDecoy);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Apply(); });
        // The priority stored in the node is the port's default. It counts only when adding, as
        // removal takes no priority.
        customPriority = AddValueInput<TargetAttackPriority>("customPriority", storedPriority);
    }

    void Apply() {
        const Ref<WgoData> record = GetWgoData();
        const Ref<Wgo> view = record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
        if (!view) return;
        if (toAdd) {
            Fights()->AddWgoAsCustomDecoy(view, false, customPriority.Value());
        } else {
            Fights()->RemoveWgFromCustomDecoy(view);
        }
    }

    bool toAdd = false;
    TargetAttackPriority storedPriority = TargetAttackPriority::High;
    ValueInput<TargetAttackPriority> customPriority;
};
REFLECT(Flow_AddWgoAsFightingDecoy, HMCustomFlowNodeWithWgoData) {
    FIELD(toAdd);
    FIELD(storedPriority);
}

// The enemies of one line of the running fight, and the group that leads them.
class Flow_GetLineWgos final : public HMCustomFlowNode {
    REFLECTED(Flow_GetLineWgos);

    void RegisterPorts() override {
        lineId = AddValueInput<int>("Line ID");
        AddValueOutput("WGOs", [this] { return LineWgos(); });
        // Hands out the group that the last successful LineWgos run remembered. It looks nothing
        // up itself, so WGOs has to be read first; before that, or once the group is gone, the
        // answer is null.
        AddValueOutput("Group Controller",
                       [this] { return Ref<AgentsGroupBehaviourController>(agentsGroupBehaviourController); });
    }

    List<Ref<WgoData>> LineWgos() {
        List<Ref<WgoData>> records;
        const Ref<FightingLevel> level = Fights()->CurrentLevel();
        const Ref<FightingLine> line = level ? level->GetFightingLine(lineId.Value()) : nullptr;
        const Ref<AgentsGroupBehaviourController> group =
            line ? Ref<AgentsGroupBehaviourController>(line->agentsController) : nullptr;
        // A missing fight, line or group gives an empty list and leaves the group remembered
        // before untouched.
        if (!group) return records;
        agentsGroupBehaviourController = group;
        for (const Weak<FightingAgent>& agent : group->Agents()) {
            // An agent counts only while it, its view and the view's data all exist, so the list
            // can be shorter than the group.
            const Ref<Wgo> view = agent ? agent->GetWgo() : nullptr;
            if (view && view->Data()) records.Add(view->Data());
        }
        return records;
    }

    ValueInput<int> lineId;
    Weak<AgentsGroupBehaviourController> agentsGroupBehaviourController;
};
REFLECT(Flow_GetLineWgos, HMCustomFlowNode) {}

}  // namespace hollowmere

// Kept outside the game's namespace, where the graphs have always found it.
class Flow_IsPreFightStarted final : public hollowmere::HMCustomFlowNode {
    void RegisterPorts() override {
        // Fights, YES and NO sit in an unnamed namespace inside hollowmere, so these qualified
        // names work here, but only within this source file.
        AddCondition([] { return hollowmere::Fights()->CurrentFightState() == hollowmere::FightState::InPreFight; },
                     hollowmere::YES, hollowmere::NO);
    }
};
REFLECT(Flow_IsPreFightStarted, hollowmere::HMCustomFlowNode) {}
