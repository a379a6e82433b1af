// Nodes that test inventories and drop items into the world.

#include "engine/reflect/Reflect.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/drops/DropSystem.h"
#include "game/items/drops/DropView.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/player/PlayerData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/scripting/nodes/ItemShares.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

List<ItemShare> ShareItemPieces(int pieces, int records) {
    List<ItemShare> shares;
    if (pieces < 1 || records < 1) return shares;
    if (pieces > records) {
        for (int i = 0; i < records; ++i) shares.Add({i, pieces / records + (i < pieces % records ? 1 : 0)});
        return shares;
    }
    const int shareCount = pieces;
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

bool IsInventoryEmpty(const Ref<Inventory>& inventory) { return !inventory || inventory->Data()->IsInventoryEmpty(); }

bool Holds(const Ref<Inventory>& inventory, std::string_view itemId, int count) {
    if (count <= 0) return true;
    return inventory && inventory->Data()->HasItemQuantityInInventory(itemId, count);
}

void FlyTo(const List<Ref<Item>>& droppedItems, const Ref<GDPointData>& target) {
    for (const Ref<Item>& item : droppedItems) {
        for (const Ref<GameScene>& scene : GameSceneManager::Instance()->LoadedGameScenes()) {
            if (const Ref<DropView> view = scene->GetDropView(item)) {
                view->MoveToCustomPosition(target->Position());
                break;
            }
        }
    }
}

}  // namespace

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
        if (!isInventoryEmpty) {
            itemId = AddValueInput<std::string>("ItemId");
            itemCount = AddValueInput<int>("ItemCount");
        }
    }

    bool Test() const {
        if (isForPlayer) return TestPlayer();
        const Ref<WgoData> wgoData = GetWgoData();
        if (!wgoData) return false;
        return isInventoryEmpty ? IsInventoryEmpty(wgoData->GetInventory())
                                : Holds(wgoData->GetInventory(), itemId.Value(), itemCount.Value());
    }

    // The tool belt counts as part of what the player carries, so both have to be empty for an empty player.
    bool TestPlayer() const {
        const Ref<hollowmere::PlayerData> player = PlayerData();
        if (isInventoryEmpty)
            return IsInventoryEmpty(player->GetInventory()) && IsInventoryEmpty(player->toolBeltInventory);
        const std::string id = itemId.Value();
        const int count = itemCount.Value();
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

class Flow_DropItemAndSplitBetweenWgos final : public HMCustomFlowNode {
    REFLECTED(Flow_DropItemAndSplitBetweenWgos);

    void RegisterPorts() override {
        AddAction([this] { Split(); });
        item = AddValueInput<Ref<Item>>("item");
        wgos = AddValueInput<List<Ref<WgoData>>>("wgos");
        if (shouldFly) flyTarget = AddValueInput<Ref<GDPointData>>("gdPointDataFlyTarget");
    }

    void Split() const {
        const Ref<Item> stack = item.Value();
        const List<Ref<WgoData>> records = wgos.Value();
        if (!stack || records.IsEmpty()) return;
        for (const ItemShare& share : ShareItemPieces(stack->Count(), records.Count())) {
            Drop(New<Item>(stack->id, share.count), records[share.recordIndex]);
        }
    }

    void Drop(const Ref<Item>& share, const Ref<WgoData>& record) const {
        List<Ref<Item>> dropped;
        MainGame::Instance()->dropSystem->DropItem(share, record->WorldId(), record->Position(), dropped);
        if (!shouldFly) return;
        Ref<GDPointData> target;
        if (TryGetParamValue(flyTarget, target)) FlyTo(dropped, target);
    }

    bool shouldFly = false;
    ValueInput<Ref<Item>> item;
    ValueInput<List<Ref<WgoData>>> wgos;
    ValueInput<Ref<GDPointData>> flyTarget;
};
REFLECT(Flow_DropItemAndSplitBetweenWgos, HMCustomFlowNode) { FIELD(shouldFly); }

}  // namespace hollowmere
