/*
 * Builds the model of a station's recipes window and carries its requests to the station's craft
 * component. Construct gathers the component's crafts, collects those of the extensions, groups
 * the former into tabs and then moves unlocked crafts to the front. A second Construct makes a
 * much smaller model for a grave part, with at most one craft. Unlock and completion state is read
 * from the running save, and a missing save counts as nothing unlocked and nothing completed. The
 * window's callbacks are attached to the component by SubscribeEvents and detached by
 * UnsubscribeEvents, with one flag keeping the two in step.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/tooltips/widgets/UIInfoWidget.h"
#include "game/ui/windows/stations/UICraftWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// A station with this id lists only unlocked crafts in its tabs and gets no extension crafts.
constexpr std::string_view ALCHEMY_WORKBENCH_ID = "alchemy_workbench";

// Null when no save is running; the two helpers below then answer false.
Ref<KnowledgeSystem> Knowledge() {
    const Ref<GameSave> save = WgoDataHelpers::RunningSave();
    return save ? save->knowledgeSystem : nullptr;
}

bool IsUnlocked(const Ref<KnowledgeSystem>& knowledge, const Ref<CraftDef>& craft) {
    return knowledge && knowledge->unlockedCrafts.Contains(craft->id);
}

bool IsCompletedOneTimeCraft(const Ref<KnowledgeSystem>& knowledge, const Ref<CraftDef>& craft) {
    return knowledge && knowledge->IsOneTimeCraftCompleted(craft);
}

// Null is dropped here, so callers can pass the result of a failed As cast directly. Order is
// kept, and a repeated craft stays at its first place.
void AddCraftOnce(UIBaseCraftWindowData::CraftList& crafts, const Ref<CraftDef>& craft) {
    if (craft && !crafts.Contains(craft)) crafts.Add(craft);
}

}  // namespace

void UIBaseCraftWindowData::Construct(Ref<Wgo> station, Callback<void(Ref<CraftElement>)> addToQueue,
                                      Callback<void(Ref<CraftElement>)> startCraft) {
    AssignedWgo = std::move(station);
    const Ref<WgoData> data = AssignedWgo ? AssignedWgo->Data() : nullptr;
    if (data) {
        // Has to be set before CollectExtensionCrafts and SortCraftsByTabs, which both branch on
        // it.
        isAlchemyWorkbench = data->id == ALCHEMY_WORKBENCH_ID;
        CraftComponent = data->GetCraftComponent();
    }
    if (CraftComponent) {
        // Takes the component's whole list, not just the available crafts; entries that are not a
        // CraftDef are skipped.
        for (const Ref<CraftDefBase>& craft : CraftComponent->CraftsIn()) AddCraftOnce(AllCrafts, As<CraftDef>(craft));
    }
    CollectExtensionCrafts();
    OnAddToQueuePressed = std::move(addToQueue);
    OnStartCraftPressed = std::move(startCraft);
    OnQueueElementRemovePressed = {this, &UIBaseCraftWindowData::RemoveQueueElement};
    InfoWidgetData = New<UIInfoWidgetData>(data, std::string(), true);
    if (CraftComponent) {
        const List<Ref<CraftDefBase>> available = CraftComponent->AvailableCrafts();
        // Judged by the first available craft alone; with none available the flag keeps its
        // default of false.
        IsAutocraftsWgo = !available.IsEmpty() && available.First()->isAuto;
    }
    // Grouping comes before sorting because it rebuilds the groups from AllCrafts and would undo
    // an earlier sort.
    SortCraftsByTabs();
    SortUnlockedFirst();
}

// Leaves out extensions and the unlocked-first sort, since the list holds one craft at most.
void UIBaseCraftWindowData::Construct(Ref<Wgo> grave, Ref<Item> gravePart, Callback<void(Ref<CraftElement>)> onCraft) {
    AssignedWgo = std::move(grave);
    const Ref<WgoData> data = AssignedWgo ? AssignedWgo->Data() : nullptr;
    if (data) CraftComponent = data->GetCraftComponent();
    // Copied here and moved on the next line; in the opposite order this field would receive a
    // moved-from callback. Both buttons end up with the same action.
    OnAddToQueuePressed = onCraft;
    OnStartCraftPressed = std::move(onCraft);
    InfoWidgetData = New<UIInfoWidgetData>(data, gravePart, true);
    FillGravePartCrafts(gravePart);
    isGravePartRemove = true;
}

void UIBaseCraftWindowData::CollectExtensionCrafts() {
    const Ref<WgoData> data = AssignedWgo ? AssignedWgo->Data() : nullptr;
    const Ref<WGODef> definition = data ? data->Definition() : nullptr;
    if (!definition) return;
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    for (const std::string& extensionId : definition->attachedWorkbenchExtensionIds) {
        CraftList crafts;
        if (!isAlchemyWorkbench) {
            for (const Ref<CraftDef>& craft : GameBalance::Me()->GetWorkbenchExtensionCrafts(data->id, extensionId)) {
                // A one-time craft disappears from the extension once completed. Without knowledge
                // nothing counts as completed, so all of them stay.
                if (!IsCompletedOneTimeCraft(knowledge, craft)) crafts.Add(craft);
            }
        }
        // An extension with nothing left to offer gets no group, so the groups here are not empty
        // when added.
        if (!crafts.IsEmpty()) ExtensionCrafts.Add({extensionId, std::move(crafts)});
    }
}

// Tabs after the default one appear in the order their first craft is met. Crafts 1 to 4 with the
// tabs a, none, b, a give the default tab with 2, then a with 1 and 4, then b with 3.
void UIBaseCraftWindowData::SortCraftsByTabs() {
    CraftsByTabs = {};
    // Added before the loop so that it stays first, and remains even if no craft falls into it.
    CraftsByTabs.Add({std::string(DEFAULT_TAB_ID), {}});
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    for (const Ref<CraftDef>& craft : AllCrafts) {
        // Other stations keep their locked crafts in the tabs, where SortUnlockedFirst places them
        // after the unlocked ones.
        if (isAlchemyWorkbench && !IsUnlocked(knowledge, craft)) continue;
        // Crafts that need an extension are kept out of the tabs, whether or not that extension is
        // attached.
        if (!craft->extensionNeedId.empty()) continue;
        const std::string tab = craft->tabId.empty() ? std::string(DEFAULT_TAB_ID) : craft->tabId;
        const int index = CraftsByTabs.FindIndex([&](const CraftGroup& group) { return group.first == tab; });
        if (index >= 0) {
            CraftsByTabs[index].second.Add(craft);
        } else {
            CraftsByTabs.Add({tab, {craft}});
        }
    }
}

void UIBaseCraftWindowData::SortUnlockedFirst() {
    const Ref<KnowledgeSystem> knowledge = Knowledge();
    // Two crafts in the same state give false both ways, which a sort comparison needs. Without
    // knowledge they are all equal.
    const auto unlockedFirst = [&](const Ref<CraftDef>& a, const Ref<CraftDef>& b) {
        return IsUnlocked(knowledge, a) && !IsUnlocked(knowledge, b);
    };
    for (int i = 0; i < CraftsByTabs.Count(); ++i) CraftsByTabs[i].second.Sort(unlockedFirst);
    for (int i = 0; i < ExtensionCrafts.Count(); ++i) ExtensionCrafts[i].second.Sort(unlockedFirst);
}

// A craft found both in a tab and in an extension is listed once, at its place in the tabs.
UIBaseCraftWindowData::CraftList UIBaseCraftWindowData::EnumerateDisplayedCrafts() const {
    CraftList crafts;
    for (const CraftGroup& group : CraftsByTabs) {
        for (const Ref<CraftDef>& craft : group.second) AddCraftOnce(crafts, craft);
    }
    for (const CraftGroup& group : ExtensionCrafts) {
        for (const Ref<CraftDef>& craft : group.second) AddCraftOnce(crafts, craft);
    }
    return crafts;
}

bool UIBaseCraftWindowData::IsCraftQueueDisabled(const Ref<CraftDef>& craft) {
    return craft->isAddToQueueDisabled || craft->skipQueue;
}

// Looks at the displayed crafts rather than AllCrafts, so a craft left out of the tabs does not
// affect the answer. The empty check comes first because a test of every element holds trivially
// when there are none.
bool UIBaseCraftWindowData::IsAddToQueueDisabledForAllCrafts() const {
    const CraftList crafts = EnumerateDisplayedCrafts();
    return !crafts.IsEmpty() && crafts.All(&UIBaseCraftWindowData::IsCraftQueueDisabled);
}

void UIBaseCraftWindowData::SubscribeEvents() {
    // A second call would otherwise add the callbacks twice. Without a component the flag stays
    // false, so UnsubscribeEvents has nothing to undo.
    if (subscribedEvents || !CraftComponent) return;
    CraftComponent->OnCraftAddedToQueue.Add(onCraftAddedToQueue);
    CraftComponent->OnCraftRemovedFromQueue.Add(onCraftRemovedFromQueue);
    CraftComponent->OnCraftStart.Add(onCraftStarted);
    CraftComponent->OnCraftFinish.Add(onCraftEnded);
    subscribedEvents = true;
}

// The flag is set only after a subscription with a component, which is why there is no null check
// here. Remove is given the callback fields as they are now, so they and CraftComponent must not
// change between the two calls.
void UIBaseCraftWindowData::UnsubscribeEvents() {
    if (!subscribedEvents) return;
    CraftComponent->OnCraftAddedToQueue.Remove(onCraftAddedToQueue);
    CraftComponent->OnCraftRemovedFromQueue.Remove(onCraftRemovedFromQueue);
    CraftComponent->OnCraftStart.Remove(onCraftStarted);
    CraftComponent->OnCraftFinish.Remove(onCraftEnded);
    subscribedEvents = false;
}

void UIBaseCraftWindowData::RemoveQueueElement(Ref<CraftElementBase> element) {
    if (!CraftComponent) return;
    // The current element has its own removal call; the others are taken out of the queue.
    if (element == CraftComponent->CurrentCraftElement()) {
        CraftComponent->RemoveCurNotStartedCraft();
    } else {
        CraftComponent->RemoveFromQueue(element, false);
    }
}

void UIBaseCraftWindowData::FillGravePartCrafts(const Ref<Item>& gravePart) {
    AllCrafts = {};
    // If no craft matches, null is dropped and the list stays empty, leaving just the empty
    // default tab.
    AddCraftOnce(AllCrafts, FindGravePartRemoveCraft(CraftComponent, gravePart));
    SortCraftsByTabs();
}

// Returns the first available craft that drops the part, either at its start or at its end, so the
// component's order decides between several matches. Null when the component or the part is
// missing, or when nothing matches.
Ref<CraftDef> UIBaseCraftWindowData::FindGravePartRemoveCraft(const Ref<class CraftComponent>& component,
                                                              const Ref<Item>& gravePart) {
    if (!component || !gravePart) return nullptr;
    const List<Ref<CraftDefBase>> available = component->AvailableCrafts();
    for (const Ref<CraftDefBase>& entry : available) {
        const Ref<CraftDef> craft = As<CraftDef>(entry);
        if (!craft) continue;
        if (ContainsGravePart(craft->dropFromWgoItemsEnd, gravePart->id) ||
            ContainsGravePart(craft->dropFromWgoItemsStart, gravePart->id)) {
            return craft;
        }
    }
    return nullptr;
}

// Compares ids only, not amounts; null entries count as no match.
bool UIBaseCraftWindowData::ContainsGravePart(const List<Ref<NeedItemData>>& needs, std::string_view itemId) {
    return needs.Any([&](const Ref<NeedItemData>& need) { return need && need->id == itemId; });
}

}  // namespace hollowmere
