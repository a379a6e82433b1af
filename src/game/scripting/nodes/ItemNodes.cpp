// Nodes that test inventories and drop items into the world.

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropData.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/scripting/nodes/ItemShares.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

// Splits the pieces among records, named by index, so that the counts of the shares add up to the
// pieces. No pieces or no records gives an empty list, which also keeps the divisions below from
// dividing by zero. A record that gets nothing has no share in the list.
List<ItemShare> ShareItemPieces(int pieces, int records) {
    List<ItemShare> shares;
    if (pieces < 1 || records < 1) return shares;
    if (pieces > records) {
        // The first pieces % records records get one more than the quotient: 7 pieces for 3
        // records give 3, 2 and 2.
        for (int i = 0; i < records; ++i) shares.Add({i, pieces / records + (i < pieces % records ? 1 : 0)});
        return shares;
    }
    const int shareCount = pieces;
    // Pieces do not exceed records here, so this is at least 1 and the remainder falls on every
    // pass until the loop ends. With 3 pieces for 3 records it is 1, and each record gets one
    // piece.
    const int shareSize = records / pieces;
    int remainder = pieces;
    for (int i = 0; remainder >= 1; ++i) {
        const int count = std::min(shareSize, remainder);
        shares.Add({std::min(i, records - 1), count});
        if (i + 1 == shareCount) break;
        remainder -= count;
    }
    return shares;
}

namespace {

// The first loaded scene that shows the item wins.
Ref<DropView> FindDropView(const Ref<Item>& item) {
    // Only loaded scenes are searched, so null is a normal answer for a drop that lies elsewhere,
    // and both callers test for it.
    for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (const Ref<DropView> view = scene->GetDropView(item)) return view;
    }
    return nullptr;
}

}  // namespace

// An item with no view in a loaded scene is passed over without a message. The target is not
// tested here and must not be null; the nodes below call this only after TryGetParamValue has
// succeeded.
void FlyTo(const List<Ref<Item>>& droppedItems, const Ref<GDPointData>& target) {
    for (const Ref<Item>& item : droppedItems) {
        if (const Ref<DropView> view = FindDropView(item)) view->MoveToCustomPosition(target->Position());
    }
}

namespace {

// No inventory at all counts as an empty one.
bool IsInventoryEmpty(const Ref<Inventory>& inventory) { return !inventory || inventory->Data()->IsInventoryEmpty(); }

// A count of zero or less is held even by a null inventory, while a positive count needs a real
// one. Flow_HasItem tests its record before it calls this, so a missing record still fails there
// whatever the count.
bool Holds(const Ref<Inventory>& inventory, std::string_view itemId, int count) {
    if (count <= 0) return true;
    return inventory && inventory->Data()->HasItemQuantityInInventory(itemId, count);
}

// The first drop of the item, in the world's scene order; only in that scene when one is named.
Ref<DropData> FindDrop(const Ref<WorldData>& world, const SGuid& itemId, std::string_view sceneId = {}) {
    for (const Ref<GameSceneData>& scene : world->gameSceneDataList) {
        // An empty scene id, the default, switches this filter off and every scene is searched.
        if (!sceneId.empty() && scene->id != sceneId) continue;
        for (const Ref<DropData>& drop : scene->droppedItems) {
            // Compares the unique id of the single item, not its definition id, so two drops of
            // the same kind are told apart.
            if (drop->UniqueId() == itemId) return drop;
        }
    }
    return nullptr;
}

// An item without a definition is not a body.
bool IsBody(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item->Definition();
    return definition && definition->itemGroupIds.Contains("body");
}

// Drops an item where the drop system puts it, and sends what it dropped on to the target when it should fly.
class DroppingNode : public HMCustomFlowNode {
protected:
    // The port exists only when shouldFly is set. DropAndFly returns before it reads flyTarget
    // under the same condition, so the two have to stay in step.
    void RegisterFlyTarget() {
        if (shouldFly) flyTarget = AddValueInput<Ref<GDPointData>>("gdPointDataFlyTarget");
    }

    // The drop comes first and does not depend on the flight: without a target the item is still
    // dropped at the position, and TryGetParamValue logs the error. What flies is the list passed
    // to DropItem, not the item itself.
    void DropAndFly(const Ref<Item>& item, const std::string& sceneId, Vector3 position) const {
        List<Ref<Item>> dropped;
        MainGame::Instance()->dropSystem->DropItem(item, sceneId, position, dropped);
        if (!shouldFly) return;
        Ref<GDPointData> target;
        if (TryGetParamValue(flyTarget, target)) FlyTo(dropped, target);
    }

    // This class has no REFLECT block of its own, and the derived nodes name HMCustomFlowNode as
    // their reflected base. Each of them therefore lists this field itself, and a new derived node
    // has to do so too, or the setting is not reflected.
    bool shouldFly = false;
    ValueInput<Ref<GDPointData>> flyTarget;
};

}  // namespace

// Adds items to the inventory of the player or of a record, or removes them from it. The settings
// addToPlayer and instanceAsInput decide at registration which ports exist, so code that reads an
// input has to test the same setting first.
class Flow_AddItem final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_AddItem);

public:
    enum class ItemGiveType { Add = 0, Remove = 1 };

    std::string Name() const override {
        return Format("{0} Item {1}{2}", giveType, giveType == ItemGiveType::Remove ? "from " : "to ",
                      addToPlayer ? "Player" : "WgoData");
    }

private:
    void RegisterPorts() override {
        if (!addToPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { Give(); });
        if (instanceAsInput) {
            instance = AddValueInput<Ref<Item>>("Item");
        } else {
            itemId = AddValueInput<std::string>("ItemId");
            itemCount = AddValueInput<int>("ItemCount");
        }
        // Gives an empty string in instance mode, where the ItemId input is not registered; the id
        // of the instance is not passed on.
        AddValueOutput("itemId", [this] { return instanceAsInput ? std::string() : itemId.Value(); });
    }

    void Give() const {
        // The inventory is resolved before the item, so no item is created when there is nowhere
        // to put it.
        const Ref<Inventory> inventory = TargetInventory();
        if (!inventory) {
            Log::Error("{0}: Tried to {1} Item to null WGO", "Flow_AddItem", giveType);
            return;
        }
        // In id mode a new item is made for a removal as well, where it merely carries the id and
        // the count to the call below.
        const Ref<Item> item = instanceAsInput ? instance.Value() : New<Item>(itemId.Value(), itemCount.Value());
        if (!item) return;
        if (giveType == ItemGiveType::Add) {
            inventory->AddItemToInventory(item);
        } else {
            // Goes by id and count, so a given instance tells what to remove and how many, not
            // which stack to take.
            inventory->RemoveItemById(item->id, item->Count());
        }
    }

    Ref<Inventory> TargetInventory() const {
        if (addToPlayer) return PlayerData()->GetInventory();
        const Ref<WgoData> record = GetWgoData();
        return record ? record->GetInventory() : nullptr;
    }

    bool addToPlayer = false;
    ItemGiveType giveType = ItemGiveType::Add;
    bool instanceAsInput = false;
    ValueInput<Ref<Item>> instance;
    ValueInput<std::string> itemId;
    ValueInput<int> itemCount;
};
REFLECT_ENUM(Flow_AddItem::ItemGiveType);
REFLECT(Flow_AddItem, HMCustomFlowNodeWithWgoData) {
    FIELD(addToPlayer);
    FIELD(giveType);
    FIELD(instanceAsInput);
}

// Takes the items of one id out of a record's inventory and keeps them in the node. The outputs
// read these members, so they give the result of the last run until the next one; before the first
// run that is an empty list and 0.
class Flow_RemoveItemsFromWgoData final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_RemoveItemsFromWgoData);

    void RegisterPorts() override {
        AddAction([this] { Remove(); });
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        itemId = AddValueInput<std::string>("itemId");
        AddValueOutput("removedItems", [this] { return removedItemsList; });
        AddValueOutput("removedCount", [this] { return removedCountValue; });
    }

    void Remove() {
        const Ref<WgoData> record = GetWgoData();
        const Ref<Inventory> inventory = record ? record->GetInventory() : nullptr;
        const std::string id = itemId.Value();
        // Without an inventory the list is replaced by an empty one, so the result of an earlier
        // run does not linger in the outputs.
        removedItemsList = inventory ? inventory->RemoveItemById(id, Item::ALL) : List<Ref<Item>>();
        // Counts the entries of the list, not the pieces in them: one returned stack of 5 gives 1
        // here, and 5 once SplitIntoPieces has run.
        removedCountValue = removedItemsList.Count();
        if (splitItemsByOne && !removedItemsList.IsEmpty()) SplitIntoPieces();
        // A blank count in the log means that there was no inventory, while 0 means that there was
        // one but nothing came out of it.
        Log::Message("Flow_RemoveItemsFromWgoData: {0}, count: {1}", id,
                     inventory ? ToString(removedItemsList.Count()) : std::string());
    }

    void SplitIntoPieces() {
        // The stacks have to be copied out first, since the member list is cleared and then
        // refilled from them. Stacks of 3 and 2 become five entries of one piece each.
        const List<Ref<Item>> stacks = removedItemsList.Snapshot();
        removedItemsList.Clear();
        // The inner loop ends only because Split(1) is expected to lower the count of the stack it
        // is called on. A stack with a count of 0 adds nothing.
        for (const Ref<Item>& stack : stacks) {
            while (stack->Count() > 0) removedItemsList.Add(stack->Split(1));
        }
        removedCountValue = removedItemsList.Count();
    }

    bool splitItemsByOne = false;
    ValueInput<std::string> itemId;
    List<Ref<Item>> removedItemsList;
    int removedCountValue = 0;
};
REFLECT(Flow_RemoveItemsFromWgoData, HMCustomFlowNodeWithWgoData) { FIELD(splitItemsByOne); }

// Drops an item at the player, at a record or at a point. The place is checked first, then the
// item, then its definition, and the first failure ends the run before anything reaches the drop
// system.
class Flow_DropItem final : public DroppingNode {
    REFLECTED(Flow_DropItem);

public:
    enum class DropTargetType { Player = 0, Wgo = 1, GDPoint = 2 };

    std::string Name() const override {
        return Format("Drop {0} On {1}{2}", dropBody ? "Body" : "Item", dropTargetType, shouldFly ? " And Fly" : "");
    }

private:
    static constexpr int DEFAULT_CUSTOM_COUNT = 1;

    void RegisterPorts() override {
        AddAction([this] { Drop(); });
        item = AddValueInput<Ref<Item>>("item");
        if (customCountForItem) count = AddValueInput<int>("count", DEFAULT_CUSTOM_COUNT);
        // Only the port of the chosen target is registered, and TryGetPlace reads that one alone.
        // A new kind of target needs a port here and a case there.
        if (dropTargetType == DropTargetType::GDPoint)
            pointDropOn = AddValueInput<Ref<GDPointData>>("gdPointDataDropOn");
        if (dropTargetType == DropTargetType::Wgo) wgoDropOn = AddValueInput<Ref<WgoData>>("wgoDataDropOn");
        RegisterFlyTarget();
        AddValueOutput("droppedItem", [this] { return lastDroppedItem; });
    }

    void Drop() {
        std::string sceneId;
        Vector3 position;
        if (!TryGetPlace(sceneId, position)) return;
        const Ref<Item> given = item.Value();
        if (!given) {
            Log::Error("Flow_DropItem: no item to drop");
            return;
        }
        const Ref<Item> dropping = ItemToDrop(given);
        // The output gives the item made for the drop, which need not be the one passed in, so a
        // later node that looks for the drop by unique id should use this one. A run that ends
        // earlier leaves the previous item here.
        lastDroppedItem = dropping;
        if (!GameBalance::Me()->GetDataOrNull<ItemDef>(dropping->id)) {
            Log::Error("DropItem Error: No ItemDef found for id \"{0}\"", dropping->id);
            return;
        }
        DropAndFly(dropping, sceneId, position);
    }

    // A body, or any item with `dropBody`, drops as itself; anything else as a fresh item of its id.
    Ref<Item> ItemToDrop(const Ref<Item>& given) const {
        // The item then goes out with its own count, and customCountForItem has no effect.
        if (dropBody || IsBody(given)) return given;
        // The given item is only read: a stack of 5 with a custom count of 2 drops a new item of 2
        // and still holds 5 itself.
        return New<Item>(given->id, customCountForItem ? count.Value() : given->Count());
    }

    // The two outputs are filled only when this returns true. For a missing point or record,
    // TryGetParamValue has already logged the error, so the caller just stops.
    bool TryGetPlace(std::string& sceneId, Vector3& position) const {
        switch (dropTargetType) {
            case DropTargetType::GDPoint: {
                Ref<GDPointData> point;
                if (!TryGetParamValue(pointDropOn, point)) return false;
                sceneId = point->GameSceneDataId();
                position = point->Position();
                return true;
            }
            case DropTargetType::Wgo: {
                Ref<WgoData> record;
                if (!TryGetParamValue(wgoDropOn, record)) return false;
                sceneId = record->WorldId();
                position = record->Position();
                return true;
            }
            case DropTargetType::Player:
                // The scene comes from the player's data but the position from the controller's
                // transform, so both have to exist when the node runs.
                sceneId = PlayerData()->currentGameSceneId;
                position = MainGame::GetPlayerController()->GetTransform()->Position();
                return true;
        }
        // Reached only if dropTargetType holds a number outside the enum, since each case above
        // returns.
        return false;
    }

    DropTargetType dropTargetType = DropTargetType::Wgo;
    bool dropBody = false;
    bool customCountForItem = false;
    ValueInput<Ref<Item>> item;
    ValueInput<int> count;
    ValueInput<Ref<GDPointData>> pointDropOn;
    ValueInput<Ref<WgoData>> wgoDropOn;
    Ref<Item> lastDroppedItem;
};
REFLECT_ENUM(Flow_DropItem::DropTargetType);
REFLECT(Flow_DropItem, HMCustomFlowNode) {
    FIELD(dropTargetType);
    FIELD(shouldFly);
    FIELD(dropBody);
    FIELD(customCountForItem);
}

// Empties a record's inventory onto the ground at its feet.
class Flow_DropInventory final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_DropInventory);

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { DropAll(); });
        if (shouldFly) flyTarget = AddValueInput<Ref<GDPointData>>("gdPointDataFlyTarget");
    }

    void DropAll() const {
        const Ref<WgoData> record = GetWgoData();
        const Ref<Inventory> inventory = record ? record->GetInventory() : nullptr;
        if (!inventory) return;
        // Walks a snapshot, so that a change to the container during the drops cannot disturb the
        // loop.
        for (const Ref<Item>& slot : inventory->Data()->GetInventory().Snapshot()) {
            List<Ref<Item>> dropped;
            MainGame::Instance()->dropSystem->DropItem(slot, record->WorldId(), record->Position(), dropped);
            if (!shouldFly) continue;
            Ref<GDPointData> target;
            // The target is read again for each slot, so a missing one logs an error per slot,
            // while the dropping and the emptying go on.
            if (TryGetParamValue(flyTarget, target)) FlyTo(dropped, target);
        }
        // The slots' own items were handed to the drop system, not fresh ones as in Flow_DropItem.
        // The container has to let go of them, or they would stay in the inventory as well as lie
        // on the ground.
        inventory->Data()->RemoveAllItems();
        // The container was emptied behind the inventory's back: whoever follows its changes still has to hear of it.
        inventory->NotifyWatcher();
    }

    // Separate from the field of the same name in DroppingNode, which is not a base of this node.
    // A change to the way DropAndFly works has to be made in DropAll too.
    bool shouldFly = false;
    ValueInput<Ref<GDPointData>> flyTarget;
};
REFLECT(Flow_DropInventory, HMCustomFlowNodeWithWgoData) { FIELD(shouldFly); }

// Answers one of two questions about the player or a record: whether the inventory holds enough of
// an item, or whether it is empty.
class Flow_HasItem final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_HasItem);

public:
    std::string Name() const override {
        return Format("{0} {1} {2}", isInventoryEmpty ? "Is" : "Has", isForPlayer ? "Player" : "WgoData",
                      isInventoryEmpty ? "Inventory Empty" : "Item In Inventory");
    }

private:
    void RegisterPorts() override {
        if (!isForPlayer) HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddCondition([this] { return Test(); }, "Yes", "No");
        // The question about emptiness names no item, so these ports are left out, and both test
        // methods read them only in the other mode.
        if (!isInventoryEmpty) {
            itemId = AddValueInput<std::string>("ItemId");
            itemCount = AddValueInput<int>("ItemCount");
        }
    }

    bool Test() const {
        if (isForPlayer) return TestPlayer();
        const Ref<WgoData> wgoData = GetWgoData();
        // A missing record fails either question, even the one about emptiness, whereas a record
        // without an inventory counts as empty.
        if (!wgoData) return false;
        return isInventoryEmpty ? IsInventoryEmpty(wgoData->GetInventory())
                                : Holds(wgoData->GetInventory(), itemId.Value(), itemCount.Value());
    }

    // The tool belt counts as part of what the player carries, so both have to be empty for an empty player.
    bool TestPlayer() const {
        // The qualified name is needed because inside a node PlayerData means the inherited
        // method, which hides the class.
        const Ref<hollowmere::PlayerData> player = PlayerData();
        if (isInventoryEmpty)
            return IsInventoryEmpty(player->GetInventory()) && IsInventoryEmpty(player->toolBeltInventory);
        const std::string id = itemId.Value();
        const int count = itemCount.Value();
        // Each inventory is asked for the full count and the two are not added up: 3 in one and 2
        // in the other do not satisfy a count of 4.
        return Holds(player->GetInventory(), id, count) || Holds(player->toolBeltInventory, id, count);
    }

    bool isForPlayer = false;
    bool isInventoryEmpty = false;
    ValueInput<std::string> itemId;
    ValueInput<int> itemCount;
};
REFLECT(Flow_HasItem, HMCustomFlowNodeWithWgoData) {
    FIELD(isForPlayer);
    FIELD(isInventoryEmpty);
}

// Deals the pieces of one stack out over a list of records and drops a new item at each record
// that has a share. The stack is read for its id and count and is not changed here.
class Flow_DropItemAndSplitBetweenWgos final : public DroppingNode {
    REFLECTED(Flow_DropItemAndSplitBetweenWgos);

    void RegisterPorts() override {
        AddAction([this] { Split(); });
        item = AddValueInput<Ref<Item>>("item");
        wgos = AddValueInput<List<Ref<WgoData>>>("wgos");
        RegisterFlyTarget();
    }

    // A gap in the list loses only its own share.
    void Split() const {
        const Ref<Item> stack = item.Value();
        const List<Ref<WgoData>> records = wgos.Value();
        if (!stack || records.IsEmpty()) return;
        // The share indices stay below the number of records passed in, so they can index the list
        // directly. A stack of 5 for 2 records drops 3 at the first and 2 at the second.
        for (const ItemShare& share : ShareItemPieces(stack->Count(), records.Count())) {
            const Ref<WgoData> record = records[share.recordIndex];
            if (record) DropAndFly(New<Item>(stack->id, share.count), record->WorldId(), record->Position());
        }
    }

    ValueInput<Ref<Item>> item;
    ValueInput<List<Ref<WgoData>>> wgos;
};
REFLECT(Flow_DropItemAndSplitBetweenWgos, HMCustomFlowNode) { FIELD(shouldFly); }

// Moves a drop that is already in the world: first its data, then its view if a loaded scene shows
// one.
class Flow_SetDropPosition final : public HMCustomFlowNode {
    REFLECTED(Flow_SetDropPosition);

public:
    std::string Name() const override { return useGdPoint ? "Set Drop Position (GDPoint)" : "Set Drop Position"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Move(); });
        item = AddValueInput<Ref<Item>>("item");
        if (useGdPoint) {
            gdPoint = AddValueInput<Ref<GDPointData>>("gdPoint");
        } else {
            position = AddValueInput<Vector3>("position");
        }
        disableCollision = AddValueInput<bool>("disableCollision");
    }

    Vector3 Target() const {
        if (!useGdPoint) return position.Value();
        const Ref<GDPointData> point = gdPoint.Value();
        return point ? point->Position() : Vector3();
    }

    // The saved place changes even when the drop has no view yet, so that it shows there once it is spawned.
    void Move() const {
        const Ref<Item> given = item.Value();
        if (!given || given->IsEmpty()) return;
        const Vector3 target = Target();
        // No scene is named, so the drop is found in whichever scene of the world it lies.
        const Ref<DropData> drop = FindDrop(WorldData(), given->UniqueId());
        if (!drop) {
            Log::Warning("[Flow_SetDropPosition] DropData not found for item {0}", given->UniqueId());
            return;
        }
        drop->SetPosition(target);
        const Ref<DropView> view = FindDropView(given);
        if (!view) {
            Log::Warning("[Flow_SetDropPosition] DropView not found for item {0}. Drop might not be spawned yet.",
                         given->UniqueId());
            return;
        }
        PlaceView(view, target);
    }

    void PlaceView(const Ref<DropView>& view, Vector3 target) const {
        // False leaves the view's state as it is; it does not turn an earlier change back.
        if (disableCollision.Value()) view->SetNonPhysicState(true);
        view->GetTransform()->SetPosition(target);
        const Ref<Rigidbody> body = view->GetComponent<Rigidbody>();
        if (!body) return;
        // The body is moved together with the transform so that the two agree, and its speeds are
        // cleared so that the drop does not carry on with the motion it had before. A view without
        // a body needs the transform alone.
        body->SetPosition(target);
        body->SetVelocity(Vector3());
        body->SetAngularVelocity(Vector3());
    }

    bool useGdPoint = false;
    ValueInput<Ref<Item>> item;
    ValueInput<Ref<GDPointData>> gdPoint;
    ValueInput<Vector3> position;
    ValueInput<bool> disableCollision;
};
REFLECT(Flow_SetDropPosition, HMCustomFlowNode) { FIELD(useGdPoint); }

// Takes one drop out of the world, found by its item's unique id. With a worldId, a drop that lies
// in another scene is left alone; with an empty one, every scene is searched. Finding nothing is
// not reported, unlike in Flow_SetDropPosition.
class Flow_RemoveDrop final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddAction([this] { Remove(); });
        item = AddValueInput<Ref<Item>>("item");
        worldId = AddValueInput<std::string>("worldId");
    }

    void Remove() const {
        const Ref<Item> given = item.Value();
        if (!given || given->IsEmpty()) return;
        const Ref<DropData> drop = FindDrop(WorldData(), given->UniqueId(), worldId.Value());
        // Passes the drop's own scene id instead of the input, which may be empty.
        if (drop) MainGame::Instance()->dropSystem->RemoveDrop(drop, drop->WorldId());
    }

    ValueInput<Ref<Item>> item;
    ValueInput<std::string> worldId;
};
REFLECT(Flow_RemoveDrop, HMCustomFlowNode) {}

}  // namespace hollowmere
