/*
 * Keeps the look of a world object's part in step with its state by listening to the object's
 * record and to related systems. Init indexes the rules by event kind, subscribes with the help of
 * that index, then evaluates the rules once to set the first look. After that, an event goes
 * through EvaluateByEvent, which refreshes the shared context and runs the rules listed under its
 * kind. The context doubles as the sign that the drawer is active: DeInit clears it, and
 * evaluation without it does nothing. Listeners added through the public parent craft methods have
 * a list of their own, so they can be removed separately.
 */
#include "game/world/objects/rules/ConditionalDrawer.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/crafting/CraftComponent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/player/work/PlayerWorkComponent.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/rules/ConditionalDrawerContext.h"
#include "game/world/objects/rules/ConditionalDrawerRule.h"

namespace hollowmere {

// Only the rules are reflected; the index, context and subscriptions are working state that Init
// sets up.
REFLECT(ConditionalDrawer, Behaviour) { FIELD(rules); }

namespace {

// The single-bit kinds, in the order in which the index is built.
constexpr ConditionalEventType SINGLE_KINDS[] = {
    ConditionalEventType::GameResChanged,
    ConditionalEventType::ItemsChanged,
    ConditionalEventType::CraftProgressChanged,
    ConditionalEventType::CraftStatusChanged,
    ConditionalEventType::WorkStateChanged,
    ConditionalEventType::ConveyorChanged,
    ConditionalEventType::FightingAgentChanged,
    ConditionalEventType::BuildingModeChanged,
    ConditionalEventType::CaretakerStateChanged,
    ConditionalEventType::DockPointStatusChanged,
    ConditionalEventType::TakenDockPointChanged,
    ConditionalEventType::HPChanged,
    ConditionalEventType::InteractableStateChanged,
    ConditionalEventType::ConveyorSystemChanged,
    ConditionalEventType::ParentWorkCondition,
    ConditionalEventType::ZombieWorkerStateChanged,
    ConditionalEventType::WorkbenchExtensionChanged,
};

// A rule's event type may combine several bits, so this tests for a shared bit rather than for
// equality.
bool Contains(ConditionalEventType set, ConditionalEventType kind) {
    return (static_cast<int>(set) & static_cast<int>(kind)) != 0;
}

// The records of the workbenches that `data` extends, where they still exist.
List<Ref<WgoData>> WorkbenchParentsOf(const Ref<WgoData>& data) {
    List<Ref<WgoData>> parents;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (!world) return parents;
    for (const SGuid& parentId : data->WorkbenchParents()) {
        if (const Ref<WgoData> parent = world->GetWgoData(parentId)) parents.Add(parent);
    }
    return parents;
}

Ref<WorldZoneData> ConveyorWorldZone() {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<ConveyorSystem> conveyors = game ? game->conveyorSystem : nullptr;
    return conveyors ? conveyors->ConveyorWorldZone() : nullptr;
}

}  // namespace

void ConditionalDrawer::Init(const Ref<WgoPart>& part) {
    // A pooled part may come back here without a DeInit that could still find its old record.
    DropSubscriptions(subscriptions);
    wgoPart = part;
    buildController = FindBuildController();
    // Returning before the context is made is what keeps a drawer without rules inert, since
    // evaluation and AddRule both check for it.
    if (rules.IsEmpty()) return;
    context = New<ConditionalDrawerContext>(part, Ref<BuildController>(buildController));
    // The order matters: subscribing asks HasIndex which sources are needed, so the index must
    // exist first. The full evaluation comes last because events only report later changes, not
    // the present state.
    BuildRulesIndex();
    SubscribeToEvents();
    EvaluateAll();
}

void ConditionalDrawer::DeInit() {
    DropSubscriptions(subscriptions);
    DropSubscriptions(parentCraftSubscriptions);
    // An event that still arrives after this finds no context and is ignored by EvaluateByEvent.
    context = nullptr;
}

void ConditionalDrawer::UpdateVisualsByConditions() { EvaluateAll(); }

void ConditionalDrawer::AddRule(const Ref<ConditionalDrawerRule>& rule) {
    rules.Add(rule);
    // Without a context the index is left alone, because Init builds it from the whole list
    // anyway.
    if (context) BuildRulesIndex();
}

bool ConditionalDrawer::RemoveRule(const Ref<ConditionalDrawerRule>& rule) {
    if (!rules.Remove(rule)) return false;
    if (context) BuildRulesIndex();
    return true;
}

void ConditionalDrawer::SubscribeToParentCraftStatusChanged(const Ref<WgoData>& wgoData) {
    // Parents are only looked up when some rule depends on craft status; otherwise their events
    // would find no rules.
    if (!wgoData || !HasIndex(ConditionalEventType::CraftStatusChanged)) return;
    for (const Ref<WgoData>& parent : WorkbenchParentsOf(wgoData)) {
        if (const Ref<CraftComponent> craft = parent->GetCraftComponent()) {
            Listen(parentCraftSubscriptions, craft, craft->OnStatusChanged, ConditionalEventType::CraftStatusChanged);
        }
    }
}

void ConditionalDrawer::UnsubscribeFromParentCraftStatusChanged(const Ref<WgoData>& wgoData) {
    if (!wgoData || !HasIndex(ConditionalEventType::CraftStatusChanged)) return;
    const List<Ref<WgoData>> parents = WorkbenchParentsOf(wgoData);
    // Walks backwards, so that removing an entry does not shift those still to be visited.
    for (int i = parentCraftSubscriptions.Count() - 1; i >= 0; --i) {
        // A copy, not a reference, so it does not depend on the list entry that is removed below.
        const Subscription subscription = parentCraftSubscriptions[i];
        // Subscriptions are matched by the identity of their source. Asking for the component only
        // if it was made avoids creating one just to compare it.
        const bool ofThoseParents = parents.Any(
            [&](const Ref<WgoData>& parent) { return subscription.source == parent->CraftComponentIfMade(); });
        if (!ofThoseParents) continue;
        subscription.unsubscribe();
        parentCraftSubscriptions.RemoveAt(i);
    }
}

bool ConditionalDrawer::HasIndex(ConditionalEventType eventType) const { return rulesByEvent.Contains(eventType); }

// A rule is listed under each kind its event type contains: one for ItemsChanged and HPChanged
// together appears in both lists. Missing rules and rules without a condition are left out, and a
// kind without rules gets no entry, which is what HasIndex relies on.
void ConditionalDrawer::BuildRulesIndex() {
    rulesByEvent.Clear();
    for (const ConditionalEventType kind : SINGLE_KINDS) {
        List<Ref<ConditionalDrawerRule>> listed = rules.FindAll([&](const Ref<ConditionalDrawerRule>& rule) {
            return rule && rule->condition && Contains(rule->EventType(), kind);
        });
        if (!listed.IsEmpty()) rulesByEvent.Set(kind, std::move(listed));
    }
}

void ConditionalDrawer::SubscribeToEvents() {
    const Ref<WgoData> data = context->GetWgoData();
    // Without a record there is nothing to listen to, but Init still evaluates the rules once.
    if (!data) return;
    SubscribeToRecord(data);
    SubscribeToCraft(data);
    SubscribeToWork(data);
    SubscribeToOtherSystems(data);
    SubscribeToParents(data);
    SubscribeToAlwaysOnSources(data);
}

void ConditionalDrawer::SubscribeToRecord(const Ref<WgoData>& data) {
    if (HasIndex(ConditionalEventType::GameResChanged)) {
        Listen(subscriptions, data, data->OnGameResChanged, ConditionalEventType::GameResChanged);
    }
    if (const Ref<Inventory> inventory = data->GetInventory();
        inventory && HasIndex(ConditionalEventType::ItemsChanged)) {
        Listen(subscriptions, inventory, inventory->OnItemsAdd, ConditionalEventType::ItemsChanged);
        Listen(subscriptions, inventory, inventory->OnItemsRemove, ConditionalEventType::ItemsChanged);
    }
    if (HasIndex(ConditionalEventType::InteractableStateChanged)) {
        Listen(subscriptions, data, data->OnInteractableStateChanged, ConditionalEventType::InteractableStateChanged);
    }
    if (HasIndex(ConditionalEventType::WorkbenchExtensionChanged)) {
        Listen(subscriptions, data, data->OnAttachedWorkbenchExtensionChanged,
               ConditionalEventType::WorkbenchExtensionChanged);
    }
}

void ConditionalDrawer::SubscribeToCraft(const Ref<WgoData>& data) {
    const bool listensToCrafts =
        HasIndex(ConditionalEventType::CraftProgressChanged) || HasIndex(ConditionalEventType::CraftStatusChanged);
    if (!listensToCrafts) return;  // spares a tree a craft part of its own
    // This getter may create the component, which is why the check above comes before it.
    const Ref<CraftComponent> craft = data->GetCraftComponent();
    if (!craft) return;
    if (HasIndex(ConditionalEventType::CraftProgressChanged)) {
        Listen(subscriptions, craft, craft->OnCraftCurProgressNormalizedChanged,
               ConditionalEventType::CraftProgressChanged);
    }
    if (HasIndex(ConditionalEventType::CraftStatusChanged)) {
        Listen(subscriptions, craft, craft->OnStatusChanged, ConditionalEventType::CraftStatusChanged);
    }
}

void ConditionalDrawer::SubscribeToWork(const Ref<WgoData>& data) {
    if (!HasIndex(ConditionalEventType::WorkStateChanged)) return;
    constexpr ConditionalEventType kind = ConditionalEventType::WorkStateChanged;
    if (const Ref<PlayerWorkComponent> work = context->PlayerWorkComp()) {
        Listen(subscriptions, work, PlayerWorkUpdateEvent(work), kind);
    }
    Listen(subscriptions, data, data->OnWorkerChanged, kind);
    Listen(subscriptions, data, data->OnToolTickApply, kind);
    // The same status event may also be listened to for CraftStatusChanged. Each listener carries
    // its own kind, so both groups of rules are evaluated.
    if (const Ref<CraftComponent> craft = data->GetCraftComponent()) {
        Listen(subscriptions, craft, craft->OnStatusChanged, kind);
    }
}

void ConditionalDrawer::SubscribeToOtherSystems(const Ref<WgoData>& data) {
    if (HasIndex(ConditionalEventType::ConveyorChanged)) SubscribeToConveyor(data);
    if (HasIndex(ConditionalEventType::ConveyorSystemChanged)) {
        // The zone is missing when the game, its conveyor system or the zone itself is not there
        // yet; these events are then not subscribed to.
        if (const Ref<WorldZoneData> zone = ConveyorWorldZone()) {
            Listen(subscriptions, zone, zone->OnWgoDataAdded, ConditionalEventType::ConveyorSystemChanged);
            Listen(subscriptions, zone, zone->OnWgoDataRemoved, ConditionalEventType::ConveyorSystemChanged);
            // A zombie put on or taken off a treadwheel changes the power without adding anything to the zone.
            Listen(subscriptions, zone, zone->OnWgoDataChanged, ConditionalEventType::ConveyorSystemChanged);
        }
    }
    if (HasIndex(ConditionalEventType::FightingAgentChanged)) SubscribeToFightingAgent();
    if (HasIndex(ConditionalEventType::BuildingModeChanged)) SubscribeToBuildController();
}

// These listeners go into the main list, not the parent craft list, so
// UnsubscribeFromParentCraftStatusChanged leaves them in place.
void ConditionalDrawer::SubscribeToParents(const Ref<WgoData>& data) {
    if (!HasIndex(ConditionalEventType::ParentWorkCondition)) return;
    for (const Ref<WgoData>& parent : WorkbenchParentsOf(data)) {
        if (const Ref<CraftComponent> craft = parent->GetCraftComponent()) {
            Listen(subscriptions, craft, craft->OnStatusChanged, ConditionalEventType::ParentWorkCondition);
        }
        Listen(subscriptions, parent, parent->OnToolTickApply, ConditionalEventType::ParentWorkCondition);
    }
}

// These are listened to whether or not a rule needs them; their events find no rules then.
void ConditionalDrawer::SubscribeToAlwaysOnSources(const Ref<WgoData>& data) {
    SubscribeToCaretaker(data);
    if (const Ref<WgoPartData> mainPart = data->MainWgoPartData()) {
        for (const Ref<DockPointData>& dockPoint : mainPart->GetDockPoints()) {
            Listen(subscriptions, dockPoint, dockPoint->OnOccupiedStatusChanged,
                   ConditionalEventType::DockPointStatusChanged);
        }
    }
    Listen(subscriptions, data, data->OnTakenDockPointChanged, ConditionalEventType::TakenDockPointChanged);
    if (const Ref<HPComponent> hp = data->HpComponent()) {
        Listen(subscriptions, hp, hp->OnHpChanged, ConditionalEventType::HPChanged);
    }
}

void ConditionalDrawer::DropSubscriptions(List<Subscription>& dropped) {
    // The entries are copied and the list is emptied before any listener is removed, so a call
    // back into the drawer finds no stale entries. The copy also keeps each source alive while its
    // event, held by a plain pointer, is still being used.
    const List<Subscription> taken = dropped;
    dropped.Clear();
    for (const Subscription& subscription : taken) subscription.unsubscribe();
}

void ConditionalDrawer::EvaluateByEvent(ConditionalEventType eventType) {
    if (!context) return;
    // The local reference keeps the context alive even if a rule's evaluation leads to DeInit,
    // which clears the member.
    const Ref<ConditionalDrawerContext> evaluated = context;
    // The refresh comes before the lookup, so an event without rules still updates the cached
    // values.
    evaluated->UpdateCachedValues(true);
    if (!rulesByEvent.Contains(eventType)) return;
    // Runs over a snapshot, because evaluating a rule could change the rules and rebuild the index
    // during the loop.
    for (const Ref<ConditionalDrawerRule>& rule : rulesByEvent[eventType].Snapshot()) rule->Evaluate(evaluated);
}

void ConditionalDrawer::EvaluateAll() {
    if (!context) return;
    const Ref<ConditionalDrawerContext> evaluated = context;
    evaluated->UpdateCachedValues(false);
    for (const Ref<ConditionalDrawerRule>& rule : rules.Snapshot()) {
        // The full list may hold empty entries, unlike the index, which filters them out.
        if (rule) rule->Evaluate(evaluated);
    }
}

}  // namespace hollowmere
