// The cargo lift loads what is selected on it from its zone's storages, for a storage elsewhere that its animation
// delivers to.

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/PorterStationDef.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

// Running the node makes one attempt to load the lift, and the Result port gives the outcome of
// the latest attempt, false before the first. An attempt first checks that no target storage is
// noted on the lift, that the lift has a definition, that a target exists and that the inventory
// has a size; a failed check returns before the cargo is touched. Then the cargo is cleared and
// filled from the lift's own zone, row by row. Only when something was loaded is the animation
// triggered and the target noted, and that note blocks further attempts while it stands.
class Flow_OperateCargoLift final : public HMCustomFlowNodeWithWgoData {
    REFLECTED(Flow_OperateCargoLift);

    static constexpr const char* NODE_NAME = "Flow_OperateCargoLift";
    static constexpr const char* TARGET_STORAGE = "target_storage_wgo";

    void RegisterPorts() override {
        HMCustomFlowNodeWithWgoData::RegisterPorts();
        AddAction([this] { success = TryLoad(); });
        AddValueOutput("Result", [this] { return success; });
    }

    Ref<WgoData> FindTargetStorage(const Ref<PorterStationDef>& def) const {
        // The order of customTargets is a ranking: the first id that the world can resolve wins,
        // and empty ids are passed over.
        for (const std::string& targetId : def->customTargets) {
            if (targetId.empty()) continue;
            if (const Ref<WgoData> target = WorldData()->GetWgoData(std::string_view(targetId))) return target;
        }
        return nullptr;
    }

    bool TryLoad() const {
        const Ref<WgoData> lift = GetWgoData();
        if (!lift || !lift->GameResStrIfMade().Get(TARGET_STORAGE).empty()) return false;
        const Ref<PorterStationDef> def = GameBalance::Me()->GetDataOrNull<PorterStationDef>(lift->id);
        if (!def) {
            Log::Error("CargoLift {0} has no PorterStationDef configured!", lift->UniqueId());
            return false;
        }
        const Ref<WgoData> target = FindTargetStorage(def);
        if (!target) {
            Log::Error("[Flow_OperateCargoLift]: Target storage wgo was not found!");
            return false;
        }
        const Ref<Inventory> cargo = lift->GetInventory();
        const int capacity = cargo ? cargo->Data()->InventorySize() : 0;
        if (capacity < 1) {
            Log::Error("[{0}]: CargoLift {1} has invalid inventory size!", NODE_NAME, lift->UniqueId());
            return false;
        }
        // Clearing must come before loading, because LoadSelectedRows counts from zero and takes
        // the whole capacity as free.
        cargo->Clear();
        const bool loaded = LoadSelectedRows(lift, def, cargo, capacity);
        if (loaded) {
            lift->SetCustomAnimationTrigger({});
            lift->GetGameResStr().Set(TARGET_STORAGE, target->id);
        }
        return loaded;
    }

    // Each selected row takes what its zone holds of it, as far as the lift has room left.
    bool LoadSelectedRows(const Ref<WgoData>& lift, const Ref<PorterStationDef>& def, const Ref<Inventory>& cargo,
                          int capacity) const {
        int loaded = 0;
        bool anything = false;
        for (const Ref<NeedItemData>& row : def->items) {
            // A row is selected when the lift holds a resource of exactly 1 under the row's item
            // id.
            if (lift->GetGameResInt(row->Id()) != 1) continue;
            const Ref<WorldZoneData> zone = lift->GetWorldZoneData();
            if (!zone) {
                Log::Warning("[{0}]: CargoLift {1} is not in any world zone!", NODE_NAME, lift->UniqueId());
                continue;
            }
            const Ref<MultiInventory> storages = New<MultiInventory>(zone);
            const int count = storages->GetTotalCount(row->Id());
            if (count < 1) continue;
            const int room = capacity - loaded;
            // The load never shrinks, so once it is full no later row can fit and the loop ends.
            if (room < 1) break;
            // Capacity counts single items, not stacks. With a capacity of 10, a first row of 7
            // goes in whole, and a second row of 5 gives 3 and leaves 2 in storage.
            const List<Ref<Item>> removed = storages->RemoveItemByCount(row->Id(), std::min(count, room));
            if (removed.IsEmpty()) {
                Log::Warning("[Flow_OperateCargoLift]: Failed to remove item " + row->Id() +
                             " from zone MultiInventory!");
                // Nothing was taken, so the room is unchanged and the next row may still use it.
                continue;
            }
            // Adding lowers the stack's count as it places it, so the count is read before.
            for (const Ref<Item>& item : removed) {
                loaded += item->Count();
                cargo->AddItemToInventory(item);
                anything = true;
            }
        }
        return anything;
    }

    bool success = false;
};
REFLECT(Flow_OperateCargoLift, HMCustomFlowNodeWithWgoData) {}

}  // namespace hollowmere
