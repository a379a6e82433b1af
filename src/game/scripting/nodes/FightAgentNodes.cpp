/*
 * Turns script steps into orders for the fighters in the scene. Scripts hand over data records,
 * and a node that acts on a fighter first looks up the record's view, then a component on or below
 * it, and passes the order to that component. AI instances travel between nodes as values: one
 * node makes them, another installs them, a third destroys them. The sword and bow nodes keep no
 * attack state of their own; it lives in an emulation component on the view's scene object, which
 * is how separate start and stop nodes reach the same loop.
 */
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/Waits.h"
#include "game/fights/agents/AgentAI.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/attacks/BowAttackEmulationComponent.h"
#include "game/fights/agents/attacks/SwordAttackEmulationComponent.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/GameScene.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "game/scripting/Event_03_GoToDir.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

// The nodes through which scripted scenes steer fighters: their AI, and sword swings and bow shots on cue.

namespace hollowmere {

namespace {

// Answers null for an empty record and otherwise whatever the lookup returns, so callers test the
// result once before using it. AttackOf and AnimationOf dereference the view and rely on that
// test.
Ref<Wgo> ViewOf(const Ref<WgoData>& record) {
    return record ? GameScene::GetWgoViewGlobal(record->UniqueId()) : nullptr;
}

Ref<AttackComponent> AttackOf(const Ref<Wgo>& view) {
    return view->GetSceneObject()->GetComponentInChildren<AttackComponent>(Inactive::Include);
}

// The bound component wins; the search below the view, inactive objects included, runs only when
// nothing is bound.
Ref<AnimationComponentBase> AnimationOf(const Ref<Wgo>& view) {
    if (const Ref<AnimationComponentBase> bound = view->BoundAnimationComponent()) return bound;
    return view->GetSceneObject()->GetComponentInChildren<AnimationComponentBase>(Inactive::Include);
}

}  // namespace

class Flow_SetAgentAI final : public HMCustomFlowNode {
public:
    std::string Name() const override { return setNull ? "Set Agent AI Null" : "Set Agent AI"; }

private:
    REFLECTED(Flow_SetAgentAI);

    // Without setNull the node has an AI input and needs it filled. With setNull that input is
    // never added, so Apply must not read it.
    void RegisterPorts() override {
        wgo = AddValueInput<Ref<WgoData>>("WGO");
        if (!setNull) aiInstance = AddValueInput<Ref<AgentAI>>("AI Instance");
        AddAction([this] { Apply(); });
    }

    void Apply() {
        const Ref<WgoData> record = wgo.Value();
        const Ref<AgentAI> ai = setNull ? nullptr : aiInstance.Value();
        // A null AI counts as a request to clear only when setNull is on. With it off, an empty
        // input leaves the agent's present AI alone.
        if (!record || (!setNull && !ai)) return;
        const Ref<Wgo> view = ViewOf(record);
        if (!view) return;
        const Ref<FightingAgent> agent = view->GetComponentInChildren<FightingAgent>(Inactive::Include);
        if (!agent) {
            Log::Error("[Flow_SetAgentAI]: WGO " + record->id + " does not have a FightingAgent component.");
            return;
        }
        // The AI is replaced first, so the agent already holds the new one, or none, when command
        // execution is stopped.
        agent->SetAgentAI(ai);
        agent->StopCommandExecution(false);
    }

    bool setNull = false;
    ValueInput<Ref<WgoData>> wgo;
    ValueInput<Ref<AgentAI>> aiInstance;
};
REFLECT(Flow_SetAgentAI, HMCustomFlowNode) { FIELD(setNull); }

class Flow_CreateAgentAIInstance final : public HMCustomFlowNode {
public:
    enum class AIType { Event_03_GoToDir = 0 };

private:
    REFLECTED(Flow_CreateAgentAIInstance);

    void RegisterPorts() override {
        // The two inputs exist only for this type, which is why Create checks the type before it
        // reads them.
        if (selectedType == AIType::Event_03_GoToDir) {
            direction = AddValueInput<Direction>("Direction");
            distance = AddValueInput<float>("Distance");
        }
        AddValueOutput("AI Instance", [this] { return Create(); });
    }

    // A new one each time it is read; a script that is done with it destroys it.
    Ref<AgentAI> Create() const {
        if (selectedType != AIType::Event_03_GoToDir) return nullptr;
        const Ref<Event_03_GoToDir> ai = New<Event_03_GoToDir>();
        ai->Direction = DirectionExtensions::ConvertToVector3(direction.Value());
        ai->Distance = distance.Value();
        return ai;
    }

    AIType selectedType = AIType::Event_03_GoToDir;
    ValueInput<Direction> direction;
    ValueInput<float> distance;
};
REFLECT_ENUM(Flow_CreateAgentAIInstance::AIType);
REFLECT(Flow_CreateAgentAIInstance, HMCustomFlowNode) { FIELD(selectedType); }

class Flow_DestroyAgentAIInstance final : public HMCustomFlowNode {
    void RegisterPorts() override {
        aiInstance = AddValueInput<Ref<AgentAI>>("AI Instance");
        AddAction([this] {
            if (const Ref<AgentAI> ai = aiInstance.Value()) Destroy(ai);
        });
    }

    ValueInput<Ref<AgentAI>> aiInstance;
};
REFLECT(Flow_DestroyAgentAIInstance, HMCustomFlowNode) {}

enum class EmulatedAttackAction { Once = 0, StartLoop = 1, StopLoop = 2 };

// Swings the sword of a world object's character: once, with an optional rest before it reports, or in a loop.
class Flow_EmulateSwordAttack final : public HMCustomFlowNode {
public:
    using AttackAction = EmulatedAttackAction;

    std::string Name() const override { return Format("Emulate Sword Attack ({0})", action); }

private:
    REFLECTED(Flow_EmulateSwordAttack);

    void RegisterPorts() override {
        attacker = AddValueInput<Ref<WgoData>>("Target Wgo");
        // Stopping needs no delay, so the input is missing there; Enter and AfterSwing read it
        // only on the paths of the other two actions.
        if (action != AttackAction::StopLoop) delay = AddValueInput<float>("Delay Between Attacks");
        onFinished = AddFlowOutput("On Finished");
        AddFlowInput("In", &Flow_EmulateSwordAttack::Enter);
    }

    void Enter(Flow flow) {
        const Ref<Wgo> view = ViewOf(attacker.Value());
        if (!view) return onFinished.Call(flow);
        // A component that is already there is reused without a second Init. StopLoop therefore
        // acts on the component that StartLoop used, even though the two actions sit in different
        // nodes.
        Ref<SwordAttackEmulationComponent> emulation = view->GetComponent<SwordAttackEmulationComponent>();
        if (!emulation) {
            emulation = view->GetSceneObject()->AddComponent<SwordAttackEmulationComponent>();
            emulation->Init(AttackOf(view), AnimationOf(view));
        }
        switch (action) {
            // Leaves without reporting, because AfterSwing does so once the component calls back.
            // The lambda copies the flow, since Enter's own may be gone by then.
            case AttackAction::Once: emulation->PerformAttack({this, [this, flow] { AfterSwing(flow); }}); return;
            case AttackAction::StartLoop: emulation->StartLoop(delay.Value()); break;
            case AttackAction::StopLoop: emulation->StopLoop(); break;
        }
        onFinished.Call(flow);
    }

    void AfterSwing(const Flow& flow) {
        // The delay is read after the swing, not on entry. With 0.5 the report comes half a second
        // later through FinishAfter; with 0 or a negative value it comes at once.
        const float rest = delay.Value();
        if (rest > 0) {
            FinishAfter(rest, flow);
        } else {
            onFinished.Call(flow);
        }
    }

    // Takes the flow by value: the coroutine resumes after AfterSwing has returned, when a
    // reference to its argument could be dangling.
    Task<> FinishAfter(float seconds, Flow flow) {
        co_await Seconds(seconds);
        onFinished.Call(flow);
    }

    AttackAction action = AttackAction::Once;
    ValueInput<Ref<WgoData>> attacker;
    ValueInput<float> delay;
    FlowOutput onFinished;
};
REFLECT_ENUM(EmulatedAttackAction);
REFLECT(Flow_EmulateSwordAttack, HMCustomFlowNode) { FIELD(action); }

// Shoots a world object's bow at one of the targets given: once, or in a loop.
class Flow_EmulateBowAttack final : public HMCustomFlowNode {
public:
    using AttackAction = EmulatedAttackAction;

    std::string Name() const override { return Format("Emulate Bow Attack ({0})", action); }

private:
    REFLECTED(Flow_EmulateBowAttack);

    void RegisterPorts() override {
        attacker = AddValueInput<Ref<WgoData>>("Attacker Wgo");
        targets = AddValueInput<List<Ref<WgoData>>>("Targets");
        if (action != AttackAction::StopLoop) delay = AddValueInput<float>("Delay Between Attacks");
        onFinished = AddFlowOutput("On Finished");
        AddFlowInput("In", &Flow_EmulateBowAttack::Enter);
    }

    void Enter(Flow flow) {
        const Ref<Wgo> view = ViewOf(attacker.Value());
        if (!view) return onFinished.Call(flow);
        Ref<BowAttackEmulationComponent> emulation = view->GetComponent<BowAttackEmulationComponent>();
        if (!emulation) emulation = view->GetSceneObject()->AddComponent<BowAttackEmulationComponent>();
        const Ref<AttackComponent> attack = AttackOf(view);
        const Ref<AnimationComponentBase> animation = AnimationOf(view);
        if (!attack || !animation) {
            Log::Error("AttackComponent or AnimationComponent not found");
            return;
        }
        // Init runs on every entry here, not just after adding the component, so each run hands
        // over the components found this time.
        emulation->Init(attack, animation);
        const List<Ref<WgoData>> given = targets.Value();
        emulation->SetTargets(&given);
        switch (action) {
            // The component receives both the delay and the finished report, so the node does no
            // waiting of its own and must not reach the call below the switch.
            case AttackAction::Once: emulation->PerformAttack(delay.Value(), onFinished.Later(flow)); return;
            case AttackAction::StartLoop: emulation->StartLoop(delay.Value()); break;
            case AttackAction::StopLoop: emulation->StopLoop(); break;
        }
        onFinished.Call(flow);
    }

    AttackAction action = AttackAction::Once;
    ValueInput<Ref<WgoData>> attacker;
    ValueInput<List<Ref<WgoData>>> targets;
    ValueInput<float> delay;
    FlowOutput onFinished;
};
REFLECT(Flow_EmulateBowAttack, HMCustomFlowNode) { FIELD(action); }

}  // namespace hollowmere
