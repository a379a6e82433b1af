/*
 * Gives rule expressions their questions and actions about what the player carries overhead or
 * holds in hand. Questions about overhead items hand a test to `AnyOverheadItem`, while the
 * inserting actions fetch the item itself through `GetOverheadItemForMutation`. The world object
 * concerned comes from the evaluation's scope, and most functions that need one answer false
 * without it. Rules reach all this by the names registered at the end, with arguments read by
 * position.
 */
#include "game/expressions/functions/CarriedItemFunctions.h"

#include "game/crafting/CraftComponent.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/expressions/MireExpression.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/items/CarriedIntoStore.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerData.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

constexpr int MOST_SKULLS = 999;

// The skulls of the items inside a carried item, each colour stopping at its most.
int SkullsInside(const Ref<Item>& item, int ItemDef::* skullsPerItem) {
    // Only the direct contents count, not the carried item's own skulls nor anything nested
    // deeper. A stack counts in full: 3 items of 2 red skulls each add 6.
    int sum = 0;
    for (const Ref<Item>& inner : item->GetInventory()) {
        const Ref<ItemDef> definition = inner->Definition();
        if (definition) sum += (*definition).*skullsPerItem * inner->Count();
    }
    // The sum stays within 0 to 999, so a rule that asks for 1000 is never met and one that asks
    // for 0 always is.
    return std::clamp(sum, 0, MOST_SKULLS);
}

// The colour must be spelled exactly; any other name gives false, even for a count of 0.
bool HasSkulls(const Ref<Item>& item, std::string_view skullsName, int skullsCount) {
    if (skullsName == "red") return SkullsInside(item, &ItemDef::redSkulls) >= skullsCount;
    if (skullsName == "white") return SkullsInside(item, &ItemDef::whiteSkulls) >= skullsCount;
    return false;
}

ExpressionValue HasPlayerOvrhdItemByGrp(const Arguments& args) {
    const std::string overheadItemGroup = args.Text(0);
    return MireExpressionEvaluationScope::AnyOverheadItem(
        [overheadItemGroup](const Ref<Item>& item) { return ItemHasGroup(item, overheadItemGroup); });
}

// Zombies are told by the item's unique id, not by its definition id, so the answer is about this
// very item.
ExpressionValue PlayerOvrhdItemIsZombie(const Arguments&) {
    const Ref<ZombieSystemData> zombies = Save()->zombieSystemData;
    return MireExpressionEvaluationScope::AnyOverheadItem(
        [zombies](const Ref<Item>& item) { return zombies->Cache().Contains(item->UniqueId()); });
}

ExpressionValue HasPlayerOvrhdItem(const Arguments& args) {
    const std::string overheadItemId = args.Text(0);
    // An empty id matches nothing, rather than an item whose own id is empty.
    if (overheadItemId.empty()) return false;
    return MireExpressionEvaluationScope::AnyOverheadItem(
        [overheadItemId](const Ref<Item>& item) { return item->id == overheadItemId; });
}

// Only asks whether the station would take one of the items; nothing is moved.
ExpressionValue PlayerHasOvrhdAndCanInsert(const Arguments&) {
    const Ref<WgoData> station = ScopeWgo();
    if (!station) return false;
    return MireExpressionEvaluationScope::AnyOverheadItem(
        [station](const Ref<Item>& item) { return station->GetInventory()->CanAddItemToInventory(item); });
}

ExpressionValue NoOvhdItem(const Arguments&) {
    const Ref<PlayerData> player = Player();
    // No player counts as nothing carried. Otherwise a free slot decides, the same test that
    // `TakeOverhead` makes before taking.
    return !player || player->HasFreeOverheadSlot();
}

ExpressionValue HasOverheadWithSkulls(const Arguments& args) {
    const std::string skullsName = args.Text(0);
    const int skullsCount = args.Integer(1);
    return MireExpressionEvaluationScope::AnyOverheadItem(
        [skullsName, skullsCount](const Ref<Item>& item) { return HasSkulls(item, skullsName, skullsCount); });
}

ExpressionValue PlayerHasIntrctSeed(const Arguments&) {
    const Ref<Item> inHand = Player()->interactingItem;
    return inHand && !inHand->id.empty() && inHand->IsSeed();
}

// The perk that a garden craft's end rule gives the bed, as in `AddPerkWgoSelf("perk_id")`.
std::string PerkGivenBy(std::string_view rule) {
    // With the function's name removed, `("perk_id")` is left, and trimming brackets and quotes
    // off its ends leaves `perk_id`. Only the ends are trimmed, so the rule has to be that single
    // call.
    return Strings::Trim(Strings::Replace(rule, "AddPerkWgoSelf", ""), ")(\"");
}

// Reads the rules as text and runs none of them, so asking gives the bed no perk. One perk that
// the bed already has is enough.
bool CraftGivesAPerkTheBedHas(const Ref<CraftDef>& craft, const Ref<WgoData>& bed) {
    for (const Ref<MireExpression>& rule : craft->onCraftEndExpressions) {
        const std::string& text = rule->GetRawExpressionString();
        if (text.find("AddPerkWgoSelf") == std::string::npos) continue;
        if (bed->HasPerk(PerkGivenBy(text))) return true;
    }
    return false;
}

// Goes from the cheapest refusal to the last: a bed with no craft started, a fertilizer in hand, a
// craft for it that this kind of bed allows, no perk given twice, and a free perk slot.
ExpressionValue CanPlayerFertilize(const Arguments&) {
    const Ref<WgoData> bed = ScopeWgo();
    if (!bed || bed->GetCraftComponent()->IsStarted()) return false;
    const Ref<Item> fertilizer = Player()->interactingItem;
    if (!fertilizer || !fertilizer->IsFertilizer()) return false;
    const List<Ref<CraftDef>>& crafts = GameBalance::Me()->gardenCraftsPerItemCache[fertilizer->Definition()];
    // Several crafts may use one fertilizer; the first whose `craftsIn` lists the bed's id is
    // taken, and only its perks are compared.
    const Ref<CraftDef> craft =
        crafts.Find([&](const Ref<CraftDef>& candidate) { return candidate->craftsIn.Contains(bed->id); });
    if (!craft || CraftGivesAPerkTheBedHas(craft, bed)) return false;
    return GardenInteractionHandler::HasFreeFertilizerPerkSlot(bed);
}

bool InsertOverheadItem() {
    const Ref<WgoData> station = ScopeWgo();
    if (!station) return false;
    const Ref<Item> item = MireExpressionEvaluationScope::GetOverheadItemForMutation();
    if (!item) return false;
    // Taken before the item is handed over, as the store's fullness is told afterwards and by
    // kind.
    const Ref<ItemDef> kind = item->Definition();
    Player()->InsertOverheadItemTo(station, item);
    TellHowFullTheStoreIs(station, kind);
    return true;
}

ExpressionValue InsertOvrhdItem(const Arguments&) { return InsertOverheadItem(); }

ExpressionValue InsertOvrhdItemWithSkulls(const Arguments&) {
    const Ref<WgoData> station = ScopeWgo();
    // Both are fetched before the insertion, because the trigger needs their ids once the item has
    // left the player. They need no null test here: `InsertOverheadItem` looks up the same two and
    // returns false if either is missing.
    const Ref<Item> item = MireExpressionEvaluationScope::GetOverheadItemForMutation();
    if (!InsertOverheadItem()) return false;
    // Fired only after a successful insertion, with the station's id, a colon and the item's id as
    // its text.
    GlobalEventsSystem::FireTrigger(GlobalEventsSystem::Event::Type::PlayerInsertBodyWithSkulls,
                                    station->id + ":" + item->id);
    return true;
}

// Takes one item out of the scope's world object onto the player's stack, when there is room for it.
ExpressionValue TakeOverhead(const Arguments& args,
                             List<Ref<Item>> (*takeOne)(const Ref<Inventory>&, const std::string&)) {
    const Ref<WgoData> station = ScopeWgo();
    // The slot is tested before anything is removed, or the item would leave the station with
    // nowhere to go.
    if (!station || !Player()->HasFreeOverheadSlot()) return false;
    const List<Ref<Item>> removed = takeOne(station->GetInventory(), args.Text(0));
    if (removed.IsEmpty()) return false;
    return Player()->TryAddOverheadItemNoReplace(removed[0]);
}

ExpressionValue TakeOvrhdItem(const Arguments& args) {
    // `TakeOverhead` takes a plain function pointer, so this lambda can capture nothing; the id
    // reaches it as a parameter.
    return TakeOverhead(args, [](const Ref<Inventory>& inventory, const std::string& itemId) {
        return inventory->RemoveItemById(itemId, 1);
    });
}

ExpressionValue TakeOvrhdItemByGroup(const Arguments& args) {
    return TakeOverhead(args, [](const Ref<Inventory>& inventory, const std::string& groupId) {
        return inventory->RemoveItemByGroup(groupId, 1);
    });
}

}  // namespace

// The names are what rule texts call, so renaming one here breaks the rules that use it.
void RegisterCarriedItemFunctions(FunctionContext& functions) {
    functions.Register("HasPlayerOvrhdItemByGrp", HasPlayerOvrhdItemByGrp);
    functions.Register("PlayerOvrhdItemIsZombie", PlayerOvrhdItemIsZombie);
    functions.Register("HasPlayerOvrhdItem", HasPlayerOvrhdItem);
    functions.Register("PlayerHasOvrhdAndCanInsert", PlayerHasOvrhdAndCanInsert);
    functions.Register("NoOvhdItem", NoOvhdItem);
    functions.Register("HasOverheadWithSkulls", HasOverheadWithSkulls);
    functions.Register("PlayerHasIntrctSeed", PlayerHasIntrctSeed);
    functions.Register("CanPlayerFertilize", CanPlayerFertilize);
    functions.Register("InsertOvrhdItem", InsertOvrhdItem);
    functions.Register("InsertOvrhdItemWithSkulls", InsertOvrhdItemWithSkulls);
    functions.Register("TakeOvrhdItem", TakeOvrhdItem);
    functions.Register("TakeOvrhdItemByGroup", TakeOvrhdItemByGroup);
}

}  // namespace hollowmere
