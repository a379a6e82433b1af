/*
 * Swaps the stored needs of selected queued crafts for those of their balance definition. The
 * conveyor entry point runs over the objects of the save with a fixed set of craft ids, and the
 * per-object function filters the queue, looks up the definition, compares, replaces and logs.
 * Elements that already match are passed over without a log line. The number of replaced elements
 * travels back up and ends in one summary line.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/expressions/MireExpression.h"
#include "game/items/NeedItemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoData.h"

// Conveyor crafts queued before a release changed what they need take the needs of the balance, as long as they have
// not begun.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

constexpr std::string_view CONVEYOR_CRAFTS[] = {"conv_zombie_mechanism", "conv_box_engineering_mechanism"};

// A need without a count gives an empty text, so two needs that both lack one compare as equal.
std::string CountText(const Ref<NeedItemData>& need) { return need->count ? need->count->ToString() : std::string(); }

bool AreSameNeed(const Ref<NeedItemData>& a, const Ref<NeedItemData>& b) {
    if (!a || !b) return !a && !b;
    return a->Id() == b->Id() && CountText(a) == CountText(b);
}

// Craft, sermon, survey and mix rows alike.
Ref<CraftDefBase> CraftDefinitionOf(std::string_view craftId) {
    if (!GameBalance::Me()) return {};
    return GameBalance::GetCraftDefBase(craftId);
}

}  // namespace

// One sign of work is enough to refuse: a started, finished or fully supplied element, a progress
// tick above zero, or anything in the craft input. So needs are not exchanged under items that
// were already put in.
bool ShouldRefreshCraftRequirements(const Ref<CraftElementBase>& element, std::span<const std::string_view> craftIds) {
    if (!element || element->IsStarted() || element->IsFinished() || element->IsAllRequirementsTaken()) return false;
    if (element->ProgressTicks() > 0 || !element->CraftInput().IsEmpty()) return false;
    return ContainsWgoId(element->CraftId(), craftIds);
}

// Compares position by position, by item id and printed count, so the same needs in another order
// count as different and lead to a replacement. The address check settles at once the case where
// both arguments are the same list.
bool RequirementsMatch(const List<Ref<NeedItemData>>& current, const List<Ref<NeedItemData>>& balance) {
    if (&current == &balance) return true;
    if (current.Count() != balance.Count()) return false;
    for (int i = 0; i < current.Count(); ++i) {
        if (!AreSameNeed(current[i], balance[i])) return false;
    }
    return true;
}

std::string FormatRequirements(const List<Ref<NeedItemData>>& requirements) {
    if (requirements.IsEmpty()) return "none";
    std::string text;
    for (const Ref<NeedItemData>& need : requirements) {
        if (!text.empty()) text += "; ";
        text += need ? need->ToString() : std::string("null");
    }
    return text;
}

void ReplaceRequirements(const Ref<CraftElementBase>& element, const List<Ref<NeedItemData>>& balanceNeeds) {
    element->ReplaceRequirements(balanceNeeds);
}

int RefreshUnstartedCraftRequirements(SaveFixContext& ctx, const Ref<WgoData>& wgo,
                                      std::span<const std::string_view> craftIds) {
    const Ref<CraftComponent> craft = wgo ? wgo->GetCraftComponent() : Ref<CraftComponent>();
    if (!craft) return 0;
    int refreshed = 0;
    // The loop walks a snapshot, so it does not depend on the live queue staying unchanged while
    // elements are edited.
    for (const Ref<CraftElementBase>& element : craft->CraftElementsQueue().Snapshot()) {
        if (!ShouldRefreshCraftRequirements(element, craftIds)) continue;
        const Ref<CraftDefBase> definition = CraftDefinitionOf(element->CraftId());
        // A definition with an empty need list is treated like a missing one: the craft keeps its
        // stored needs and is not turned into one that costs nothing.
        if (!definition || definition->needItems.IsEmpty()) {
            ctx.LogWarning("Skip requirement refresh for [" + element->CraftId() + "] on [" + wgo->id +
                           "]: craft def is missing");
            continue;
        }
        if (RequirementsMatch(element->Requirements(), definition->needItems)) continue;
        // The old text has to be built before the swap, because the log line below reads the
        // element again for the new needs.
        const std::string oldText = FormatRequirements(element->Requirements());
        ReplaceRequirements(element, definition->needItems);
        ctx.Log("[" + wgo->id + "] [" + element->CraftId() + "] requirements " + oldText + " → " +
                FormatRequirements(element->Requirements()));
        ++refreshed;
    }
    return refreshed;
}

void RefreshUnstartedConveyorCraftRequirements(SaveFixContext& ctx) {
    // Without the balance no definition could be found, and each matching craft would log a
    // warning.
    if (!GameBalance::Me()) return;
    int refreshed = 0;
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave()))
        refreshed += RefreshUnstartedCraftRequirements(ctx, wgo, CONVEYOR_CRAFTS);
    if (refreshed > 0) ctx.Log(Format("Refreshed requirements on {0} unstarted conveyor craft(s)", refreshed));
}

}  // namespace hollowmere::SaveCodeFixes_Helper
