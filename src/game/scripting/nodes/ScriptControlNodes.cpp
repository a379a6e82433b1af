// Nodes that start, join and end scripts, and carry events between scripts, world objects and quests.

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/Progression.h"
#include "game/progression/QuestData.h"
#include "game/progression/QuestSystemData.h"
#include "game/scripting/GameScriptUtility.h"
#include "game/scripting/GlobalScriptsManager.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataEvents.h"

namespace hollowmere {

using EventType = GlobalEventsSystem::Event::Type;

namespace {

// A delay this short counts as none.
constexpr float NO_DELAY = 1e-5f;

}  // namespace

// Starts a global script and goes on at once through Out; OnFinished is handed over as a callback
// bound to this flow. The ports are locals of RegisterPorts, so the function captures them by
// value: it runs after they are gone.
class Flow_RunGlobalScript final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const FlowOutput out = AddFlowOutput("Out");
        const FlowOutput onFinished = AddFlowOutput("OnFinished");
        const auto scriptName = AddValueInput<std::string>("ScriptName");
        AddFlowInput("In", [=](Flow flow) {
            GameScriptUtility::RunGlobalScript(scriptName.Value(), onFinished.Later(flow));
            out.Call(flow);
        });
    }
};
REFLECT(Flow_RunGlobalScript, HMCustomFlowNode) {}

class Flow_FireEventOnGlobalScript final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const FlowOutput out = AddFlowOutput("Out");
        const auto scriptName = AddValueInput<std::string>("scriptName");
        const auto eventName = AddValueInput<std::string>("eventName");
        AddFlowInput("in", [=](Flow flow) {
            // Both names are read when the flow arrives. Out follows in any case, since the node
            // looks at no result of the event.
            GlobalScriptsManager::FireEvent(scriptName.Value(), eventName.Value());
            out.Call(flow);
        });
    }
};
REFLECT(Flow_FireEventOnGlobalScript, HMCustomFlowNode) {}

class Flow_FireEventOnWgoData final : public HMCustomFlowNodeWithWgoData {
    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        const auto eventName = AddValueInput<std::string>("eventName");
        const auto delayTime = AddValueInput<float>("delayTime");
        AddAction([=, this] { Fire(eventName.Value(), delayTime.Value()); });
    }

    // Without a record the event is dropped with an error that names it, and the script itself is
    // not stopped. Otherwise the delay decides between queueing the event and firing it at once.
    void Fire(const std::string& eventName, float delayTime) const {
        const Ref<WgoData> wgoData = GetWgoData();
        if (!wgoData) {
            Log::Error("Flow_FireEventOnWgoData: cannot fire [{0}] on null WGO", eventName);
        } else if (delayTime - NO_DELAY >= 0) {
            // A delay of 0.5 is queued; 0, a negative delay or one below NO_DELAY takes the direct
            // call instead, so a rounding remainder does not postpone the event.
            WgoEvents::AddDelayedEvent(*wgoData, eventName, delayTime);
        } else {
            wgoData->FireEvent(eventName);
        }
    }
};
REFLECT(Flow_FireEventOnWgoData, HMCustomFlowNodeWithWgoData) {}

class Flow_FireEventTrigger final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto eventType = AddValueInput<EventType>("eventType");
        const auto eventId = AddValueInput<std::string>("eventId");
        AddAction([=] { GlobalEventsSystem::FireTrigger(eventType.Value(), eventId.Value()); });
    }
};
REFLECT(Flow_FireEventTrigger, HMCustomFlowNode) {}

class Flow_HasFlowScript final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto scriptName = AddValueInput<std::string>("ScriptName");
        AddCondition([=] { return GlobalScriptsManager::HasFlowScript(scriptName.Value()); }, "Yes", "No");
    }
};
REFLECT(Flow_HasFlowScript, HMCustomFlowNode) {}

// Joins several flows: it goes on once each of its inputs has been reached.
class Flow_WaitForFlow final : public HMCustomFlowNode {
    REFLECTED(Flow_WaitForFlow);

public:
    std::string Name() const override { return Format("Wait For {0} Flow", inputFlowsWaitCount); }

private:
    void RegisterPorts() override {
        // One mark per numbered input. A negative count is raised to 0 here and the loop below
        // then adds no inputs, which leaves Reset as the way to WaitEnded.
        activated = List<bool>(std::max(inputFlowsWaitCount, 0), false);
        for (int i = 0; i < inputFlowsWaitCount; ++i) {
            // The index is captured by value, so each input keeps its own number: a count of 2
            // gives the ports "0" and "1".
            AddFlowInput(ToString(i), [this, i](Flow flow) { Arrive(i, flow); });
        }
        AddFlowInput("Reset", [this](Flow flow) {
            // Reset also sends its flow through WaitEnded, however few inputs have arrived, and
            // the next round starts without marks.
            ClearMarks();
            waitEnded.Call(flow);
        });
        waitEnded = AddFlowOutput("WaitEnded");
        whileWaiting = AddFlowOutput("WhileWaiting");
    }

    // With two inputs, a flow at 0 sets its mark and leaves by WhileWaiting. A second flow at 0
    // changes nothing and leaves the same way. A flow at 1 completes the round and leaves by
    // WaitEnded.
    void Arrive(int input, const Flow& flow) {
        activated[input] = true;
        if (!activated.All([](bool marked) { return marked; })) return whileWaiting.Call(flow);
        // Cleared before the call: a flow that loops from WaitEnded back into an input has to
        // begin a new round, and clearing afterwards would wipe its mark.
        ClearMarks();
        waitEnded.Call(flow);
    }

    void ClearMarks() { activated = List<bool>(activated.Count(), false); }

    int inputFlowsWaitCount = 2;
    List<bool> activated;
    FlowOutput waitEnded;
    FlowOutput whileWaiting;
};
REFLECT(Flow_WaitForFlow, HMCustomFlowNode) { FIELD(inputFlowsWaitCount); }

// Has no output port, because the flow ends here along with the script.
class Flow_EndScript final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddFlowInput("In", [this](Flow) { TerminateScript(); });
    }
};
REFLECT(Flow_EndScript, HMCustomFlowNode) {}

// Raises a quest trigger by its id. OnFinish goes to the quest system as a callback, and Out runs
// on without waiting for it.
class Flow_QuestCustomTrigger final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const FlowOutput out = AddFlowOutput("Out");
        const FlowOutput onFinish = AddFlowOutput("OnFinish");
        const auto triggerId = AddValueInput<std::string>("triggerId");
        AddFlowInput("In", [=](Flow flow) {
            const std::string id = triggerId.Value();
            const bool taken = Progression::Quests()->RaiseCustomQuestTrigger(id, onFinish.Later(flow));
            // A trigger that was not taken would leave the script waiting on OnFinish, so the node
            // logs it and calls the output itself, ahead of Out. With nothing connected to
            // OnFinish no one waits, and no error is logged.
            if (!taken && onFinish.IsConnected()) {
                Log::Error("Flow_QuestCustomTrigger: No callback for quest trigger {0}.", id);
                onFinish.Call(flow);
            }
            out.Call(flow);
        });
    }
};
REFLECT(Flow_QuestCustomTrigger, HMCustomFlowNode) {}

class Flow_QuestStatusEquals final : public HMCustomFlowNode {
    void RegisterPorts() override {
        const auto questId = AddValueInput<std::string>("QuestId");
        const auto questStatus = AddValueInput<QuestStatus>("QuestStatus");
        AddCondition([=] { return Progression::Quests()->IsQuestInStatus(questId.Value(), questStatus.Value()); },
                     "Yes", "No");
    }
};
REFLECT(Flow_QuestStatusEquals, HMCustomFlowNode) {}

}  // namespace hollowmere
