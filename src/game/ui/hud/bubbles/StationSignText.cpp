/*
 * Turns the state of a station's current craft into the localized line that explains what the
 * craft waits for. `ForCraft` chooses between planting, an attached zombie, a station served by
 * zombies and plain work; the paths that find no more pressing reason end in `ForCraftStatus` or
 * in a line about the work going on. The goods part sets summed needs against stock and returns
 * records, and the string functions only join those records, so pictures and words rest on one
 * count. Nothing is kept between calls, and an empty result means that there is nothing to say.
 */
#include "game/ui/hud/bubbles/StationSignText.h"

#include <algorithm>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/ICraftable.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDefBase.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"
#include "game/ui/windows/character/ZombieWorkNeedText.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere::StationSignText {
namespace {

// Dereferences `craft` untested, so callers check it first. The result is null for a host that is
// not a `WgoData`.
Ref<WgoData> StationOf(const Ref<CraftComponent>& craft) { return As<WgoData>(craft->Craftable()); }

// The craft's own name where the texts have one, else the name of what it makes.
std::string CraftName(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element) {
    // `HasL` guards both lookups, so an id without a text falls through to the next source. The
    // general words at the end need no definition, preview or station.
    if (MireLocBase::HasL(element->CraftId())) return MireLocBase::L(element->CraftId());
    const Ref<CraftDefBase> definition = element->Def();
    const Ref<OutputPreview> preview = definition ? definition->GetOutputPreview(StationOf(craft)) : nullptr;
    if (preview && MireLocBase::HasL(preview->itemId)) return MireLocBase::L(preview->itemId);
    return MireLocBase::L("sign_this_work");
}

// Counts for one run: the sign speaks of the run at hand, not of the whole queue.
std::string MissingGoods(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element) {
    return MissingGoodsOfCraft(element->Def(), element->Requirements(), 1, StationOf(craft));
}

// A group is held in any of its items.
int HeldOf(const Ref<NeedItemData>& need, const Ref<MultiInventory>& stores) {
    // No stores count as empty stores, so the full need is reported as lacking.
    if (!stores) return 0;
    if (!need->IsGroup()) return stores->GetTotalCount(need->id);
    List<Ref<ItemDef>> members;
    if (!need->TryGetGroupItemDefs(members)) return 0;
    int held = 0;
    // Totals of the members add up: with 2 of one item and 1 of another, a group holds 3, and a
    // need of 5 lacks 2.
    for (const Ref<ItemDef>& member : members) held += stores->GetTotalCount(member->id);
    return held;
}

// The picture of a group is that of its first item.
std::string IconOfNeed(const Ref<NeedItemData>& need, const std::string& itemId) {
    if (need && need->IsGroup()) {
        List<Ref<ItemDef>> members;
        // A group without resolvable items falls through to the plain lookup by id, which may end
        // in an empty icon id.
        if (need->TryGetGroupItemDefs(members) && !members.IsEmpty()) return members.First()->iconId;
    }
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<ItemDef> definition = balance ? balance->GetDataOrNull<ItemDef>(itemId) : nullptr;
    return definition ? definition->iconId : std::string();
}

// The separator goes before an entry once there is text, so none leads or trails. An empty list
// gives an empty string, which `ForMissingGoods` tests for.
std::string Listed(const List<LackingGood>& goods) {
    std::string listed;
    for (const LackingGood& good : goods) {
        if (!listed.empty()) listed += ", ";
        listed += Format("{0} \u00D7{1}", MireLocBase::L(good.itemId), good.count);
    }
    return listed;
}

}  // namespace

List<LackingGood> LackingGoodsOf(const List<Ref<NeedItemData>>& needs, int runs, const Ref<MultiInventory>& stores,
                                 const Ref<WgoData>& station) {
    List<LackingGood> lacking;
    // Needs are summed by id before the stock is compared. With 2 and 3 of the same good needed
    // and 4 held, the sum lacks 1, while either need taken alone would seem covered.
    for (const auto& [itemId, needed] : NeedItemData::SumById(needs, runs, station)) {
        // The sum carries only ids and amounts, so the need is found again to learn whether it is
        // a group. `HeldOf` dereferences it, which relies on each summed id coming from `needs`.
        const Ref<NeedItemData> need = needs.Find([&](const Ref<NeedItemData>& each) { return each->id == itemId; });
        const int lacks = needed - HeldOf(need, stores);
        // A surplus is dropped: 5 needed and 7 held gives -2 and no entry. Every count in the list
        // is therefore at least 1.
        if (lacks > 0) lacking.Add({itemId, lacks, IconOfNeed(need, itemId)});
    }
    return lacking;
}

List<LackingGood> LackingGoodsOfCraft(const Ref<CraftDefBase>& craft, const List<Ref<NeedItemData>>& needs, int runs,
                                      const Ref<WgoData>& station) {
    const Ref<MultiInventory> stores = station ? station->GetCraftableMultiInventory(false) : nullptr;
    List<LackingGood> lacking = LackingGoodsOf(needs, runs, stores, station);
    if (!craft || craft->needItemsFromWgo.IsEmpty() || !station) return lacking;
    // What the station holds itself is counted once per start, as the start itself counts it.
    const auto own = New<MultiInventory>(station->CraftableObjectInventory());
    // Appended, not merged: a good short both in the stores and in the station gets two entries.
    // Goods of the stores come first, which matters to a caller that shows just the first one.
    lacking.AddRange(LackingGoodsOf(craft->needItemsFromWgo, 1, own, station));
    return lacking;
}

List<LackingGood> LackingGoodsOfCraft(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    // The element's status is the gate. In any other state the list stays empty, whatever the
    // stores hold.
    if (!element || element->GetCraftStatus() != CraftStatus::NotEnoughResources) return {};
    return LackingGoodsOfCraft(element->Def(), element->Requirements(), 1, StationOf(craft));
}

std::string MissingGoodsOf(const List<Ref<NeedItemData>>& needs, int runs, const Ref<MultiInventory>& stores,
                           const Ref<WgoData>& station) {
    return Listed(LackingGoodsOf(needs, runs, stores, station));
}

std::string MissingGoodsOfCraft(const Ref<CraftDefBase>& craft, const List<Ref<NeedItemData>>& needs, int runs,
                                const Ref<WgoData>& station) {
    return Listed(LackingGoodsOfCraft(craft, needs, runs, station));
}

namespace {

std::string ForMissingGoods(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element) {
    const std::string missing = MissingGoods(craft, element);
    // The status can report a shortage while the count finds none; general words then keep the
    // sign from having no text.
    if (missing.empty()) return MireLocBase::L("sign_needs_goods");
    return MireLocBase::L("sign_needs_named_goods", missing);
}

// In these states the work itself is over, so `ForCraftGoingOn` calls it done and `LacksMastery`
// no longer asks about skill.
bool IsAwaitingCollection(CraftComponentStatus status) {
    return status == CraftComponentStatus::ReadyToFinishAutoCraft ||
           status == CraftComponentStatus::WaitingForWorkerPickUp ||
           status == CraftComponentStatus::WaitingForOutputDrop;
}

// The zombie that works the station, or that an order of its zone serves it with.
Ref<ZombieWgoData> ZombieWorkerOf(const Ref<CraftComponent>& craft) {
    const Ref<ICraftable> host = craft->Craftable();
    // A worker of another kind gives null, and the station is then treated as one without a
    // zombie.
    return host ? As<ZombieWgoData>(host->CraftableAttachedWorker()) : nullptr;
}

// A station whose work is all its own: it waits for its worker, its time or its collection.
std::string ForCraftGoingOn(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element) {
    const std::string name = CraftName(craft, element);
    // Collection is tested first, because a finished craft can still have its zombie attached or
    // be an automatic one. What passes all three tests waits for the player's own work.
    if (IsAwaitingCollection(craft->Status())) return MireLocBase::L("sign_done", name);
    if (ZombieWorkerOf(craft)) return MireLocBase::L("sign_zombie_works_it", name);
    if (craft->IsAutoCraftable())
        return MireLocBase::L(element->IsStarted() ? "sign_working" : "sign_queued_auto", name);
    return MireLocBase::L("sign_waits_for_your_work", name);
}

std::string ForStatusOrGoingOn(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element) {
    // `ForCraftStatus` looks up the current element itself, so `element` has to be the craft's
    // current one. An empty answer stands for `OK` here.
    const std::string why = ForCraftStatus(craft, element->GetCraftStatus());
    return why.empty() ? ForCraftGoingOn(craft, element) : why;
}

bool LacksMastery(const Ref<CraftComponent>& craft, const Ref<ZombieWgoData>& zombie) {
    const Ref<WgoData> station = StationOf(craft);
    if (IsAwaitingCollection(craft->Status()) || !station) return false;
    return !zombie->CrafterIsEnoughMastery(station);
}

// A zombie's tool goes into its own hand, not onto the keeper's belt.
std::string ForZombieWithoutTool(const Ref<CraftElementBase>& element) {
    return MireLocBase::L("sign_zombie_needs_tool", ZombieWorkNeedText::ToolName(element->RequiredToolType()));
}

// A zombie digging, hauling or sawing at a site of raw goods.
std::string ForZombieResourceCraft(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element,
                                   const Ref<ZombieWgoData>& zombie) {
    // The first obstacle wins: tool, then mastery, then pick-up. The tool question goes to the
    // zombie itself, not to the craft's status as in `ForZombieCraft`.
    if (!zombie->HasToolForWork(StationOf(craft), element->Def())) return ForZombieWithoutTool(element);
    if (LacksMastery(craft, zombie)) return ForCraftStatus(craft, CraftStatus::NotEnoughMastery);
    // Stands before the shared path, which would call a craft in this state done.
    if (craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp)
        return MireLocBase::L("sign_waits_for_its_zombie");
    return ForStatusOrGoingOn(craft, element);
}

std::string ForZombieCraft(const Ref<CraftComponent>& craft, const Ref<CraftElementBase>& element,
                           const Ref<ZombieWgoData>& zombie) {
    const Ref<OrderBase> order = zombie->CrafterCurrentOrder();
    const bool isCollecting = craft->Status() == CraftComponentStatus::ReadyToFinishAutoCraft ||
                              craft->Status() == CraftComponentStatus::WaitingForWorkerPickUp;
    // What it made waits to be taken out: the order says who comes for it. Nothing here is full.
    if (order && isCollecting) return MireLocBase::L(order->GetStatusText());
    if (element->GetCraftStatus() == CraftStatus::DoesntHaveRequiredTool) return ForZombieWithoutTool(element);
    if (LacksMastery(craft, zombie)) return ForCraftStatus(craft, CraftStatus::NotEnoughMastery);
    // An order's words win over the craft's own status, so missing goods are not named while the
    // zombie has an order. `WaitsForGoods` allows for this.
    if (order) return MireLocBase::L(order->GetStatusText());
    return ForStatusOrGoingOn(craft, element);
}

}  // namespace

// The status is a parameter and not read from the element, because the zombie paths ask for the
// mastery words after a test of their own.
std::string ForCraftStatus(const Ref<CraftComponent>& craft, CraftStatus status) {
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    if (!element) return {};
    switch (status) {
        case CraftStatus::OK: return {};
        case CraftStatus::NotEnoughResources: return ForMissingGoods(craft, element);
        case CraftStatus::NotEnoughEnergy: return MireLocBase::L("sign_needs_energy");
        case CraftStatus::NotEnoughInsanity: return MireLocBase::L("sign_needs_sanity");
        case CraftStatus::NotEnoughTalent: return MireLocBase::L("sign_needs_talent");
        case CraftStatus::DoesntHaveRequiredTool:
            return MireLocBase::L("sign_needs_tool", ZombieWorkNeedText::ToolName(element->RequiredToolType()));
        case CraftStatus::NotEnoughFuel: return MireLocBase::L("sign_needs_fuel");
        case CraftStatus::NotEnoughSpaceInWgo:
        case CraftStatus::NotEnoughSpaceInMultiInventory: return MireLocBase::L("sign_output_full");
        case CraftStatus::DoesntHaveItemWithEnoughDurability: return MireLocBase::L("sign_needs_sound_tool");
        case CraftStatus::NotEnoughMastery: return MireLocBase::L("sign_needs_mastery");
        case CraftStatus::NoExtension: return MireLocBase::L("sign_needs_extension");
        case CraftStatus::Other: return MireLocBase::L("sign_cannot_start");
    }
    // Reached only by a value that no case names; it gets the same words as `Other`.
    return MireLocBase::L("sign_cannot_start");
}

bool IsZombieResourceCraft(std::string_view craftId) {
    // Compares text, not pointers, and the whole id has to match; a shared prefix is not enough.
    return std::ranges::any_of(ZOMBIE_RESOURCE_CRAFTS, [&](const char* id) { return craftId == id; });
}

Ref<OrderBase> CurrentWorkbenchOrder(const Ref<WgoData>& station) {
    const Ref<WorldZoneData> zone = station ? station->GetWorldZoneData() : nullptr;
    if (!zone) return {};
    Ref<OrderBase> best;
    for (const Ref<OrderBase>& order : zone->FindOrdersByTarget(station->UniqueId())) {
        const bool isWorkbenchOrder =
            Is<DeliveryOrder>(order) || Is<StartCraftOrder>(order) || Is<FinishCraftOrder>(order);
        // The strict comparison keeps the earlier order on a tie: of priorities 2, 5 and 5 the
        // second order is returned.
        if (isWorkbenchOrder && (!best || order->GetPriority() > best->GetPriority())) best = order;
    }
    return best;
}

// The same choice as the picture in the craft hint's corner makes, in words.
std::string ForCraft(const Ref<CraftComponent>& craft) {
    const Ref<CraftElementBase> element = craft ? craft->CurrentCraftElement() : nullptr;
    if (!element || craft->CraftElementsQueue().IsEmpty()) return {};
    const Ref<CraftParamsData> params = element->ParamsData();
    const bool isPlanting = params && params->craftParamsType == CraftParamsData::CraftParamsType::GardenPlanting;
    // Only a planting craft with status `OK` waits for the spade. With any other status it goes on
    // below, so that the real obstacle is named.
    if (isPlanting && element->GetCraftStatus() == CraftStatus::OK) return MireLocBase::L("sign_bed_waits_for_digging");
    // An attached zombie is asked before the orders of the zone. `DrawStatusIcon` in the hint
    // widget follows the same precedence, so a change here parts the words from the picture.
    if (const Ref<ZombieWgoData> zombie = ZombieWorkerOf(craft)) {
        if (IsZombieResourceCraft(element->CraftId())) return ForZombieResourceCraft(craft, element, zombie);
        return ForZombieCraft(craft, element, zombie);
    }
    const Ref<WgoData> station = StationOf(craft);
    if (station && station->IsServicedByZombieOperator()) {
        if (const Ref<OrderBase> order = CurrentWorkbenchOrder(station)) return MireLocBase::L(order->GetStatusText());
    }
    return ForStatusOrGoingOn(craft, element);
}

bool WaitsForGoods(const Ref<CraftComponent>& craft) {
    // Tested first so that a true result implies a list with at least one good; the hint widget
    // takes the first entry on the strength of it.
    if (LackingGoodsOfCraft(craft).IsEmpty()) return false;
    // Lacking goods is not enough, since `ForCraft` may speak of an order, a tool or mastery
    // instead. Comparing the two texts shows which reason won.
    return ForCraft(craft) == ForCraftStatus(craft, CraftStatus::NotEnoughResources);
}

List<std::string> OfSigns(const List<Ref<MireWidgetDataBase>>& records) {
    List<std::string> lines;
    for (const Ref<MireWidgetDataBase>& record : records) {
        const Ref<IStationSignData> sign = As<IStationSignData>(record);
        if (!sign) continue;
        std::string line = sign->WhatItWaitsFor();
        // The first of equal lines keeps its place: A, B, A gives A, B. The line is moved only
        // after the search has read it.
        if (!line.empty() && !lines.Contains(line)) lines.Add(std::move(line));
    }
    return lines;
}

}  // namespace hollowmere::StationSignText
