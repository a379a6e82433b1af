// The sources of visual rule events that belong to other systems: conveyors, fights, build mode, the player's work
// and zombie caretakers.

#include "game/building/BuildController.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/components/ConveyorComponent.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/world/interactions/WorkInteractionHandler.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawer.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"
#include "game/zombies/ZombieCraftActivity.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

Ref<BuildController> ConditionalDrawer::FindBuildController() { return BuildController::Registered(); }

// The work component is used unchecked, so it must exist when this is called.
Event<>& ConditionalDrawer::PlayerWorkUpdateEvent(const Ref<PlayerWorkComponent>& work) {
    return work->OnInteractionUpdate;
}

// Does nothing for a record that is not a conveyor's or has no conveyor component, so it can be
// called with the record of an ordinary object.
void ConditionalDrawer::SubscribeToConveyor(const Ref<WgoData>& data) {
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(data);
    const Ref<ConveyorComponent> component = conveyor ? conveyor->GetConveyorComponent() : nullptr;
    if (!component) return;
    // Linking and unlinking raise the same event type, because a conveyor condition can wait for
    // either outcome and reads the current links itself.
    Listen(subscriptions, component, component->OnConnected, ConditionalEventType::ConveyorChanged);
    Listen(subscriptions, component, component->OnDisconnected, ConditionalEventType::ConveyorChanged);
}

void ConditionalDrawer::SubscribeToFightingAgent() {
    // The context is used unchecked and finds the agent through its part, so it must be
    // constructed before this runs.
    const Ref<FightingAgent> agent = context->GetFightingAgent();
    if (agent) Listen(subscriptions, agent, agent->OnInitialized, ConditionalEventType::FightingAgentChanged);
}

void ConditionalDrawer::SubscribeToBuildController() {
    const Ref<BuildController> controller = buildController;
    if (controller) {
        Listen(subscriptions, controller, controller->OnBuildModeStateChanged,
               ConditionalEventType::BuildingModeChanged);
    }
}

// A caretaker's change counts for the caretaker rules first, then for the zombie worker rules.
void ConditionalDrawer::SubscribeToCaretaker(const Ref<WgoData>& data) {
    const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(data);
    if (!zombie) return;
    // One change leads to two passes, so a rule whose condition reports both bits can be evaluated
    // twice. The listener is kept in a variable because the same one is needed again for its
    // removal.
    const Event<>::Listener listener(this, [this] {
        EvaluateByEvent(ConditionalEventType::CaretakerStateChanged);
        EvaluateByEvent(ConditionalEventType::ZombieWorkerStateChanged);
    });
    zombie->OnCaretakerStateChanged.Add(listener);
    // The entry carries its own undo step. The closure holds the zombie's record by a strong
    // reference, so the event still exists when the listener is taken off.
    subscriptions.Add({zombie, [zombie, listener] { zombie->OnCaretakerStateChanged.Remove(listener); }});
}

Ref<ConveyorComponent> ConditionalDrawerContext::GetConveyorComponent() const {
    const Ref<ConveyorWgoData> conveyor = As<ConveyorWgoData>(GetWgoData());
    return conveyor ? conveyor->GetConveyorComponent() : nullptr;
}

Ref<ZombieWgoData> ConditionalDrawerContext::GetZombieWgoData() const { return As<ZombieWgoData>(GetWgoData()); }

Ref<PlayerWorkComponent> ConditionalDrawerContext::PlayerWorkComp() const {
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    return player ? player->GetPlayerWorkComponent() : nullptr;
}

Ref<FightingAgent> ConditionalDrawerContext::GetFightingAgent() const {
    // The part is held weakly by the context; the local reference keeps it alive for the lookup,
    // and a part that is gone gives no agent.
    const Ref<WgoPart> part = wgoPart;
    return part ? part->GetComponent<FightingAgent>() : nullptr;
}

bool ConditionalDrawerContext::IsBuildModeOn() const {
    const Ref<BuildController> controller = buildController;
    return controller && controller->IsBuildModeActive();
}

bool ConditionalDrawerContext::IsFightingAgentValid() const {
    const Ref<FightingAgent> agent = GetFightingAgent();
    return agent && agent->IsValid();
}

bool ConditionalDrawerContext::IsCaretakerOnStation() const {
    // A record that is not a zombie's gives false here, so the caretaker flag stays off for
    // ordinary objects.
    const Ref<ZombieWgoData> zombie = GetZombieWgoData();
    return zombie && zombie->CaretakerState() == ZombieCaretakerState::OnStation;
}

// Only objects that are worked, or whose craft runs, can be in work.
bool ConditionalDrawerContext::ComputeIsInWork(const Ref<WgoData>& data) const {
    // Reads the cached isCraftStarted, so UpdateCachedValues must set that flag before calling
    // this. For example, an object without a work handler but with a started craft passes the
    // first test, and its worker then decides.
    const Ref<WgoPart> part = wgoPart;
    const Ref<Wgo> view = part ? part->GetWgo() : nullptr;
    const bool isWorked = view && Is<WorkInteractionHandler>(view->InteractionHandler());
    if (!isWorked && !isCraftStarted) return false;
    return IsWorkerAtWork(data->Worker(), view);
}

// Takes the view as an argument and uses no context, so ParentWorkStatusCondition can ask the same
// question about another object. A worker that is neither the player nor a zombie counts as idle.
bool ConditionalDrawerContext::IsWorkerAtWork(const Ref<IWorker>& worker, const Ref<Wgo>& view) {
    if (const Ref<PlayerController> player = As<PlayerController>(worker)) {
        const Ref<PlayerWorkComponent> work = player->GetPlayerWorkComponent();
        // The player may be the recorded worker here while his work component points at another
        // object, so the views are compared. Without a view there is nothing to compare, and the
        // answer is false.
        if (!work || !view || work->GetWgo() != view || !work->WorkInProgress()) return false;
        const Ref<ToolComponent> tool = work->GetToolComponent();
        // Work in progress is not sufficient: between tool actions the result drops to false.
        return tool && tool->IsActionActive();
    }
    if (const Ref<ZombieWgoData> zombie = As<ZombieWgoData>(worker)) {
        // The view is not read for a zombie, so an object without one can still be in work through
        // its zombie. An activity of another kind than crafting does not count.
        const Ref<ZombieCraftActivity> activity = As<ZombieCraftActivity>(zombie->CurrentActivity());
        return activity && activity->IsActive();
    }
    return false;
}

}  // namespace hollowmere
