/*
 * Walks all world objects and repairs the stations among them: crematoria idle with a body inside,
 * tables and wells holding foreign items, crafts cut off while finishing, and craft inventories
 * that are too small. Most repairs are a function for one object that returns how much it changed,
 * which SumOverWgos adds up for a closing log line. Objects a repair does not concern return 0, so
 * each can be run over the whole world. Garden beds stuck at the end of growing are kept out of
 * the general craft recovery and removed by a repair of their own.
 */
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/drops/DropSystem.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataDrops.h"

// The repairs of crafting stations that an older release left stopped, holding what they must not hold, or short of
// slots.

namespace hollowmere::SaveCodeFixes_Helper {

namespace {

using Status = CraftComponentStatus;

constexpr std::string_view GARDEN_WELLS[] = {GardenWell1WgoId, GardenWell2WgoId};

bool IsCrematorium(const Ref<WgoData>& wgo) {
    const Ref<WGODef> definition = wgo->Definition();
    return definition && definition->interactionType == WGODef::InteractionType::Crematorium;
}

// In these states a craft is done and its result is still to be handed over, so the crematorium
// repair must not start another one on top of it.
bool IsWaitingOnItsOutput(Status status) {
    return status == Status::Finished || status == Status::ReadyToFinishAutoCraft ||
           status == Status::WaitingForWorkerPickUp || status == Status::WaitingForOutputDrop;
}

std::string CurrentCraftId(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    return current ? current->CraftId() : std::string();
}

// The caller checks HasCraftsByBalance first, because the first available craft is taken here
// unconditionally. Returns 1 or 0 so that it can be summed.
int StartFirstAvailableCrematoriumCraft(SaveFixContext& ctx, const Ref<WgoData>& wgo,
                                        const Ref<CraftComponent>& craft) {
    const Ref<CraftDefBase> definition = craft->AvailableCrafts().First();
    const Ref<CraftParamsData> params =
        New<CraftParamsData>(definition->id, wgo, CraftParamsData::CraftParamsType::Common, -1);
    const Ref<CraftElementBase> element = New<CraftElement>(definition->id, 1, params);
    if (craft->TryStartCraft(element)) {
        ctx.Log(Format("Started crematorium craft [{0}] on [{1}] [{2}]", definition->id, wgo->id, wgo->UniqueId()));
        return 1;
    }
    ctx.LogWarning(Format("Crematorium [{0}] [{1}] has a body, craft [{2}] did not start", wgo->id, wgo->UniqueId(),
                          definition->id));
    return 0;
}

// Hands the stacks that the station must not hold to the world in front of it, the last stack first.
template <class Log>
int DropItemsNotKept(const Ref<WgoData>& wgo, std::string_view keptItemId, Log logDropped) {
    const Ref<DropSystem> drops = RunningDropSystem();
    const Ref<Inventory> inventory = wgo->GetInventory();
    // All three are needed before anything is taken out: a place to drop to, an inventory to take
    // from, and the world the drop belongs to. If one is missing, the items stay in the station.
    if (!drops || !inventory || wgo->WorldId().empty()) return 0;
    // The loop removes items from the inventory, so it walks a snapshot whose order and length
    // stay fixed.
    const List<Ref<Item>> entries = inventory->Data()->GetInventory().Snapshot();
    int dropped = 0;
    for (int i = entries.Count() - 1; i >= 0; --i) {
        const Ref<Item> item = entries[i];
        if (!item || item->IsEmpty() || item->id == keptItemId) continue;
        // Read before the removal, so the log tells the size the stack had in the station.
        const int count = item->Count();
        // Only a stack that really left the inventory is dropped; dropping it after a failed
        // removal would leave it in both places.
        if (!inventory->RemoveItemFromInventoryByUID(item, Item::ALL)) continue;
        drops->DropItem(item, wgo->WorldId(), WgoDrops::GetDropPos(*wgo, item));
        logDropped(item->id, count);
        // Counts stacks, not units: a stack of 5 and a stack of 3 add up to 2.
        ++dropped;
    }
    return dropped;
}

// The repair gets non-null objects only, since AllWgos leaves out the null ones, and may remove
// objects from the scenes because the list is separate.
template <class Repair>
int SumOverWgos(SaveFixContext& ctx, Repair repair) {
    int total = 0;
    for (const Ref<WgoData>& wgo : AllWgos(ctx.GameSave())) total += repair(wgo);
    return total;
}

}  // namespace

bool HasCrematableBody(const Ref<Inventory>& inventory) {
    if (!inventory || !inventory->Data()) return false;
    // Only there to receive the lookup's output; the answer is whether either group has an item.
    Ref<Item> body;
    return inventory->Data()->TryGetItemInInventoryByGroupId("corpse", body) ||
           inventory->Data()->TryGetItemInInventoryByGroupId("zombie", body);
}

// Restarts the craft already queued if there is one, and otherwise starts the first craft on
// offer. It returns 1 only when a craft is running afterwards, and logs a warning when a body is
// present but nothing could be started.
int TryRestartCrematoriumCraft(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    const Ref<CraftComponent> craft = wgo->GetCraftComponent();
    if (!IsCrematorium(wgo) || !craft || craft->IsStarted() || IsWaitingOnItsOutput(craft->Status())) return 0;
    if (!HasCrematableBody(wgo->GetInventory())) return 0;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    // A queued craft that has not begun is started in place, and if that fails no other craft is
    // tried over it. A current element marked as started skips this branch and goes on to the
    // available crafts.
    if (current && !current->IsStarted()) {
        craft->TryStartCurCraft(true, {});
        // Success is read from the component's state after the call, which decides between the log
        // line and the warning.
        if (craft->IsStarted()) {
            ctx.Log(Format("Restarted queued crematorium craft on [{0}] [{1}]", wgo->id, wgo->UniqueId()));
            return 1;
        }
        ctx.LogWarning(Format("Crematorium [{0}] [{1}] has a body and a queued craft, but it did not start", wgo->id,
                              wgo->UniqueId()));
        return 0;
    }
    if (craft->HasCraftsByBalance()) return StartFirstAvailableCrematoriumCraft(ctx, wgo, craft);
    ctx.LogWarning(Format("Crematorium [{0}] [{1}] has a body but no available craft", wgo->id, wgo->UniqueId()));
    return 0;
}

void RestartCrematoriumCraftsWithBody(SaveFixContext& ctx) {
    const int restarted =
        SumOverWgos(ctx, [&](const Ref<WgoData>& wgo) { return TryRestartCrematoriumCraft(ctx, wgo); });
    if (restarted > 0) ctx.Log(Format("Restarted crematorium craft on {0} object(s)", restarted));
}

int DropForeignItemsFromSurveyTable(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    // Any other object reports 0, which lets the pass run over the whole world without filtering
    // first.
    if (wgo->id != SurveyWgoId) return 0;
    return DropItemsNotKept(wgo, ScienceItemId, [&](const std::string& itemId, int count) {
        ctx.Log(Format("Dropped [{0} x{1}] from study table [{2}]", itemId, count, wgo->UniqueId()));
    });
}

void DropForeignItemsFromSurveyTables(SaveFixContext& ctx) {
    const int dropped =
        SumOverWgos(ctx, [&](const Ref<WgoData>& wgo) { return DropForeignItemsFromSurveyTable(ctx, wgo); });
    if (dropped > 0) ctx.Log(Format("Dropped {0} foreign item stack(s) from study tables", dropped));
}

int DropForeignItemsFromGardenWell(SaveFixContext& ctx, const Ref<WgoData>& wgo) {
    if (!ContainsWgoId(wgo->id, GARDEN_WELLS)) return 0;
    // Both kinds of well keep water and give up everything else.
    return DropItemsNotKept(wgo, "water", [&](const std::string& itemId, int count) {
        ctx.Log(Format("Dropped [{0} x{1}] from garden well [{2}] [{3}]", itemId, count, wgo->id, wgo->UniqueId()));
    });
}

void DropForeignItemsFromGardenWells(SaveFixContext& ctx) {
    const int dropped =
        SumOverWgos(ctx, [&](const Ref<WgoData>& wgo) { return DropForeignItemsFromGardenWell(ctx, wgo); });
    if (dropped > 0) ctx.Log(Format("Dropped {0} foreign item stack(s) from garden wells", dropped));
}

void RecoverInterruptedCraftFinishes(SaveFixContext& ctx) {
    const int recovered = SumOverWgos(ctx, [&](const Ref<WgoData>& wgo) {
        const Ref<CraftComponent> craft = wgo->GetCraftComponent();
        // Stuck garden beds are left untouched here because RemoveStuckGardenBeds recognises them
        // by exactly this craft state.
        if (!craft || IsStuckGardenGrowingFinish(wgo)) return 0;
        // Taken before the recovery, which may change the current craft, so that the log names the
        // one that was interrupted.
        const std::string craftId = CurrentCraftId(craft);
        if (!craft->TryRecoverInterruptedFinish()) return 0;
        ctx.Log(Format("Recovered interrupted craft [{0}] on [{1}] [{2}], status now [{3}]", craftId, wgo->id,
                       wgo->UniqueId(), craft->Status()));
        return 1;
    });
    if (recovered > 0) ctx.Log(Format("Recovered interrupted craft finish on {0} object(s)", recovered));
}

// Only enlarges. With a target of 6, a size of 4 becomes 6 and returns true, while a size of 8 is
// kept and returns false, so no occupied slot is cut off.
bool TryExpandCraftInventory(const Ref<WgoData>& wgo, int targetSize, std::span<const std::string_view> wgoIds) {
    if (!wgo || !ContainsWgoId(wgo->id, wgoIds)) return false;
    const Ref<Inventory> craftInventory = wgo->CraftInventory();
    if (!craftInventory || craftInventory->Data()->InventorySize() >= targetSize) return false;
    craftInventory->Data()->SetInventorySize(targetSize);
    return true;
}

void ExpandCraftInventory(SaveFixContext& ctx, int targetSize, std::span<const std::string_view> wgoIds) {
    const int expanded = SumOverWgos(
        ctx, [&](const Ref<WgoData>& wgo) { return TryExpandCraftInventory(wgo, targetSize, wgoIds) ? 1 : 0; });
    if (expanded > 0) ctx.Log(Format("Expanded craft inventory to {0} on {1} world object(s)", targetSize, expanded));
}

// Recognises a contradiction: the component still says started, while its current element is not
// started, is finished and has no count left. The pre-finish must have been applied and the ticks
// must have reached the total, so a bed at 90 of 100 ticks is still growing and does not match.
// All conditions are required because a match costs the bed its place in the world.
bool IsStuckGardenGrowingFinish(const Ref<WgoData>& wgo) {
    const Ref<CraftComponent> craft = wgo ? wgo->GetCraftComponent() : Ref<CraftComponent>();
    if (!craft || craft->Status() != Status::Started || craft->IsPreFinishHeld()) return false;
    const Ref<CraftElementBase> current = craft->CurrentCraftElement();
    if (!current || current->IsStarted() || !current->IsFinished() || current->Count() >= 1) return false;
    if (!current->IsPreFinishUpdated() || current->ProgressTicks() < current->TotalProgressTicks()) return false;
    const Ref<CraftParamsData> params = current->ParamsData();
    return params && params->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing;
}

void RemoveStuckGardenBeds(SaveFixContext& ctx) {
    // The stuck beds are gathered before the first removal, so removing one cannot disturb the
    // search.
    const List<Ref<WgoData>> stuck = AllWgos(ctx.GameSave()).FindAll(IsStuckGardenGrowingFinish);
    int removed = 0;
    for (const Ref<WgoData>& bed : stuck) {
        // Has to be read while the bed still exists. The component is present, since the filter
        // accepted no bed without one.
        const std::string craftId = CurrentCraftId(bed->GetCraftComponent());
        // A bed without an id cannot be removed by id, so it is reported as a failure and the loop
        // goes on with the next.
        if (bed->UniqueId().IsEmpty() || !ctx.RemoveWgoData(bed->UniqueId())) {
            ctx.LogWarning(Format("RemoveStuckGardenBeds: failed to remove [{0}] [{1}]", bed->id, bed->UniqueId()));
            continue;
        }
        ctx.Log(Format("Removed garden bed [{0}] [{1}] stuck on interrupted growing craft [{2}]", bed->id,
                       bed->UniqueId(), craftId));
        ++removed;
    }
    if (removed > 0) ctx.Log(Format("Removed {0} garden bed(s) stuck after an interrupted growing craft", removed));
}

bool IsPanicReductionMachine(const Ref<WgoData>& wgo) {
    const Ref<WGODef> definition = wgo ? wgo->Definition() : Ref<WGODef>();
    return definition && definition->interactionType == WGODef::InteractionType::PanicReductionMachine;
}

void ClearStalePanicReductionMachinePreFinish(SaveFixContext& ctx) {
    const int cleared = SumOverWgos(ctx, [&](const Ref<WgoData>& wgo) {
        const Ref<CraftComponent> craft = wgo->GetCraftComponent();
        if (!IsPanicReductionMachine(wgo) || !craft) return 0;
        // Looked up before the clearing so that the log can name the craft; the name stays empty
        // if none was started.
        const Ref<CraftElementBase> last = craft->LastStartedCraftWithRequirements();
        const std::string lastCraftId = last ? last->CraftId() : std::string();
        if (!craft->TryClearStalePreFinishUpdate()) return 0;
        ctx.Log(Format("Cleared stale pre-finish on panic reduction machine [{0}] [{1}], last craft [{2}]", wgo->id,
                       wgo->UniqueId(), lastCraftId));
        return 1;
    });
    if (cleared > 0) ctx.Log(Format("Cleared stale pre-finish on {0} panic reduction machine(s)", cleared));
}

}  // namespace hollowmere::SaveCodeFixes_Helper
