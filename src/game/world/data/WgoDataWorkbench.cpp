/*
 * Handles what follows from the links between workbenches and their extensions. A link is a pair
 * of ids, one in each record, so cutting it means changing both sides. The ids are resolved
 * through FindWgo when needed, and one that leads to no object is tolerated. Removing an extension
 * along with its workbench drops what it is worth and what it holds before it leaves the scene.
 */
#include "game/world/data/WgoDataWorkbench.h"

#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

using namespace WgoDataHelpers;

namespace {

// The list is taken by value, so callers can cut links while they walk the copy.
List<SGuid> NewestFirst(List<SGuid> links) {
    links.Reverse();
    return links;
}

// What taking the object down yields; without such a row, what building it cost.
List<Ref<ItemCount>> RollBuildValue(const Ref<WgoData>& wgoData) {
    const Ref<GameBalance> balance = GameBalance::Me();
    // A removal row wins over the building row, even if it yields less than the building cost.
    if (const Ref<BuildingDef> removal = balance->removableWgos.GetOrDefault(wgoData->id)) {
        return removal->outputItems->MakePreOutput(wgoData);
    }
    if (const Ref<BuildingDef> building = balance->buildableWgos.GetOrDefault(wgoData->id)) {
        return building->needItems.Map([](const auto& need) { return New<ItemCount>(need->id, need->GetCount()); });
    }
    return {};
}

}  // namespace

namespace WgoWorkbench {

// Serves both roles: the first loop cuts the object loose as an extension, the second as a
// workbench. An empty keepLinked cuts every link.
void UnlinkWorkbenchExtensionsOutside(WgoData& wgoData, const OrderedSet<SGuid>& keepLinked) {
    const SGuid uniqueId = wgoData.UniqueId();
    for (const SGuid& parentId : NewestFirst(wgoData.WorkbenchParents())) {
        if (keepLinked.Contains(parentId)) continue;
        if (const Ref<WgoData> parent = FindWgo(parentId)) parent->RemoveWorkbenchExtension(uniqueId);
        // Runs even if the parent was not found, so that no id of a vanished object stays behind.
        wgoData.RemoveWorkbenchParent(parentId);
    }
    for (const SGuid& extensionId : NewestFirst(wgoData.AttachedWorkbenchExtensions())) {
        if (keepLinked.Contains(extensionId)) continue;
        if (const Ref<WgoData> extension = FindWgo(extensionId)) extension->RemoveWorkbenchParent(uniqueId);
        // Goes through the record's own method, which also raises the change event and clears the
        // garden orders of a bed.
        wgoData.RemoveWorkbenchExtension(extensionId);
    }
}

void RemoveFullCoverSoftSlotExtensions(WgoData& wgoData) {
    for (const SGuid& extensionId : NewestFirst(wgoData.AttachedWorkbenchExtensions())) {
        const Ref<WgoData> extension = FindWgo(extensionId);
        if (!extension || !IsFullCoverSoftSlotExtension(extension)) continue;

        // Drops are made while the extension still stands in the scene.
        DropItemsOnCascadeRemove(*extension);
        RunningWorld()->RemoveWgoDataFromGameScene(extension, true);
    }
}

bool IsFullCoverSoftSlotExtension(const Ref<WgoData>& wgoData) {
    const Ref<BuildingDef> building = GameBalance::Me()->buildableWgos.GetOrDefault(wgoData->id);
    return building && building->chooseCustomBuildAreaType == BuildingDef::BuildAreaChoosingType::FullCoverSoft;
}

void DropItemsOnCascadeRemove(WgoData& wgoData) {
    for (const Ref<Item>& item : OutputItems::MakeOutput(RollBuildValue(&wgoData))) wgoData.MakeDrop(item);
    for (const Ref<Item>& item : wgoData.OwnInventory()->Data()->GetInventory().Snapshot()) wgoData.MakeDrop(item);
}

OrderedMap<std::string, List<Ref<CraftDefBase>>> WorkbenchExtensionsCrafts(const WgoData& wgoData) {
    OrderedMap<std::string, List<Ref<CraftDefBase>>> craftsByExtension;
    for (const SGuid& extensionId : wgoData.AttachedWorkbenchExtensions()) {
        const Ref<WgoData> extension = FindWgo(extensionId);
        if (!extension) continue;

        const Ref<KnowledgeSystem> knowledge = RunningSave()->knowledgeSystem;
        // The crafts are copied into a list of their own, so that the filter below leaves the
        // balance data as it is.
        auto crafts =
            List<Ref<CraftDefBase>>::From(GameBalance::Me()->GetWorkbenchExtensionCrafts(wgoData.id, extension->id));
        crafts.RemoveAll([&](const Ref<CraftDefBase>& craft) { return knowledge->IsOneTimeCraftCompleted(craft); });
        // Two attached extensions of one definition share an entry; the second list would be the
        // same, as it depends only on the two definition ids.
        craftsByExtension.TryAdd(extension->id, std::move(crafts));
    }
    return craftsByExtension;
}

}  // namespace WgoWorkbench
}  // namespace hollowmere
