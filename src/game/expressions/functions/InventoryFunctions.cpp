/*
 * Finds, adds, removes, uses and drops items for rule expressions. Apart from the crow nest, the
 * handlers work on the inventory of the scope's world object or on that of the player. Those for
 * the world object test ScopeWgo() first and return false without one, while PlayersItem throws
 * when the player lacks the item. Items are dropped in front of the player, or beside the object
 * on the player's side.
 */
#include "game/expressions/functions/InventoryFunctions.h"

#include "game/definitions/ItemDef.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/CrowNest.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/TechPointsSpawner.h"
#include "game/player/PlayerData.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Below this length the direction from station to player is not normalized, as dividing by a
// length near zero gives no usable direction.
constexpr float SAME_PLACE_DISTANCE = 0.00001f;

// The items that lie directly in the scope's world object, not inside its bags.
const List<Ref<Item>>& ScopeWgoItems() { return ScopeWgo()->GetInventory()->Data()->GetInventory(); }

// Callers must test ScopeWgo() first, since the list is reached through it. The result is empty
// when no item matches.
Ref<Item> FirstItemOfGroup(std::string_view groupId) {
    return ScopeWgoItems().Find([&](const Ref<Item>& item) { return ItemHasGroup(item, groupId); });
}

void Drop(const Ref<Item>& item, std::string worldId, Vector3 position) {
    MainGame::Instance()->dropSystem->DropItem(item, std::move(worldId), position);
}

ExpressionValue AddItemToWgoInv(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string itemId = args.Text(0);
    const Ref<Item> item = New<Item>(itemId, args.Integer(1));
    const Ref<Inventory> inventory = ScopeWgo()->GetInventory();
    inventory->Data()->AddItemToInventory(item);
    // The item was added to the data beneath the inventory, so the inventory's watcher is notified
    // explicitly afterwards.
    inventory->NotifyWatcher();
    return true;
}

ExpressionValue AddItemToCrowNest(const Arguments& args) {
    const std::string itemId = args.Text(0);
    return CrowNest::TryAddItem(itemId, args.Integer(1));
}

ExpressionValue HasItemInInvByGroup(const Arguments& args) {
    if (!ScopeWgo()) return false;
    return bool(FirstItemOfGroup(args.Text(0)));
}

ExpressionValue RemoveItemByGroup(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string groupId = args.Text(0);
    const int count = args.Integer(1);
    Ref<Item> item;
    const Ref<Inventory> inventory = ScopeWgo()->GetInventory();
    // The count is checked against the one item found, not summed over the group: asked for 5 when
    // that item holds 3, this returns false and removes nothing. The lookup comes first because it
    // fills item.
    if (!inventory->Data()->TryGetItemInInventoryByGroupId(groupId, item) || item->Count() < count) return false;
    inventory->RemoveItemFromInventoryByUID(item, count);
    return true;
}

ExpressionValue HasItemInInv(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string itemId = args.Text(0);
    return ScopeWgo()->GetInventory()->Data()->HasItemQuantityInInventory(itemId, args.Integer(1));
}

ExpressionValue DropItem(const Arguments& args) {
    const std::string itemId = args.Text(0);
    const Ref<Item> item = New<Item>(itemId, args.Integer(1));
    const Ref<PlayerData> player = Player();
    const Vector2 facing = player->GetDirection();
    // The flat facing maps to the ground plane, its y becoming z. A player at (2, 0, 5) facing (0,
    // 1) drops the item at (2, 0, 6).
    Drop(item, player->currentGameSceneId, player->Position() + Vector3(facing.x, 0, facing.y));
    return true;
}

ExpressionValue DropItemByGroup(const Arguments& args) {
    const Ref<WgoData> station = ScopeWgo();
    if (!station) return false;
    const Ref<Item> item = FirstItemOfGroup(args.Text(0));
    if (!item) return false;
    // The item leaves the station before it is dropped, so it does not lie in both places at once.
    station->GetInventory()->RemoveItemFromInventoryByUID(item, Item::ALL);
    const Vector3 towardsPlayer = Player()->Position() - station->Position();
    // With the station at (0, 0, 0) and the player at (3, 0, 4) the distance is 5 and the step
    // (0.6, 0, 0.8). When both stand on the same spot the step is zero and the item is dropped at
    // the station itself.
    const Vector3 step = towardsPlayer.Magnitude() < SAME_PLACE_DISTANCE ? Vector3() : towardsPlayer.Normalized();
    Drop(item, station->WorldId(), station->Position() + step);
    return true;
}

ExpressionValue DropHappiness(const Arguments& args) {
    TechPointsSpawner::CreateSpawner(Player()->Position(), 0, 0, 0, args.Integer(0));
    return true;
}

// The item of that id in the player's inventory; a missing one fails the rule.
Ref<Item> PlayersItem(const Arguments& args) {
    const std::string itemId = args.Text(0);
    const Ref<Item> item = Player()->GetInventory()->GetItemById(itemId);
    if (!item || item->IsEmpty()) throw NullReferenceException("The player has no item [" + itemId + "].");
    return item;
}

ExpressionValue UseItem(const Arguments& args) {
    Player()->UseItem(PlayersItem(args));
    return true;
}

ExpressionValue RemoveItem(const Arguments& args) {
    Player()->RemoveItem(PlayersItem(args));
    return true;
}

ExpressionValue CanAddItemToWgo(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string itemId = args.Text(0);
    return ScopeWgo()->GetInventory()->CanAddItemToInventory(itemId, args.Integer(1));
}

// Gives the item itself on success and false otherwise, so a rule can test the result or pass it
// on, for example to Item_Dmg.
ExpressionValue GetItemByGrp(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const Ref<Item> item = FirstItemOfGroup(args.Text(0));
    if (!item) return false;
    return item;
}

ExpressionValue GetItemById(const Arguments& args) {
    if (!ScopeWgo()) return false;
    const std::string itemId = args.Text(0);
    const Ref<Item> item = ScopeWgoItems().Find([&](const Ref<Item>& candidate) { return candidate->id == itemId; });
    if (!item) return false;
    return item;
}

}  // namespace

void RegisterInventoryFunctions(FunctionContext& functions) {
    functions.Register("AddItemToWgoInv", AddItemToWgoInv);
    functions.Register("AddItemToCrowNest", AddItemToCrowNest);
    functions.Register("HasItemInInvByGroup", HasItemInInvByGroup);
    functions.Register("RemoveItemByGroup", RemoveItemByGroup);
    functions.Register("HasItemInInv", HasItemInInv);
    functions.Register("DropItem", DropItem);
    functions.Register("DropItemByGroup", DropItemByGroup);
    functions.Register("DropHappiness", DropHappiness);
    functions.Register("UseItem", UseItem);
    functions.Register("RemoveItem", RemoveItem);
    functions.Register("CanAddItemToWgo", CanAddItemToWgo);
    functions.Register("GetItemByGrp", GetItemByGrp);
    functions.Register("GetItemById", GetItemById);
}

}  // namespace hollowmere
