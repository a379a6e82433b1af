/*
 * Links items with the crafts around them: what a station offers, where an item can be obtained,
 * which crafts use a seed or fertilizer, and which items form a group. CreateCraftGroupsCache has
 * to run before the steps that expand groups, because ItemIdsOf reads its tables. A craft made
 * after the tables were built, such as an alchemy mix, joins the station and item tables through
 * AddCraftDefToCache.
 */
#include "game/definitions/CraftDef.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/WGODef.h"
#include "game/items/OutputItems.h"

namespace hollowmere {
namespace {

// Throws KeyNotFoundException for a group that no item is in.
List<std::string> ItemIdsOf(const GameBalance& balance, const std::string& id, ItemGroup groupType) {
    // A plain id is passed on without a check that such an item exists. A star group with members
    // sword_1 and sword_2 gives both of their ids.
    if (groupType == ItemGroup::None) return {id};
    const auto& groups = groupType == ItemGroup::Star ? balance.starGroupItemsCache : balance.groupItemsCache;
    return groups[id].Map([](const Ref<ItemDef>& item) { return item->id; });
}

// Collects what a craft can yield at its start and at its end, whatever the chance. An id may
// appear twice in the result; AddToObtainableItems sorts that out with AddUnique.
List<std::string> ObtainableItemIds(const GameBalance& balance, const CraftDef& craft) {
    List<std::string> itemIds;
    for (const Ref<OutputItems>& outputs :
         {craft.outputItems, craft.addItemsToWgoOnStart, craft.addItemsToWgoOnFinish}) {
        for (const Ref<ChanceOutputItem>& output : DefinitionQueries::RowsOf(outputs)) {
            itemIds.AddRange(ItemIdsOf(balance, output->id, output->isStarGroup ? ItemGroup::Star : ItemGroup::None));
        }
    }
    for (const auto* drops : {&craft.dropFromWgoItemsEnd, &craft.dropFromWgoItemsStart}) {
        for (const Ref<NeedItemData>& drop : *drops) itemIds.AddRange(ItemIdsOf(balance, drop->id, drop->groupType));
    }
    return itemIds;
}

// A bed gives back, when it is lifted, the seed that was sown in it: the sowing made the bed what it is, and the seed
// is not made there. A seed that some bed yields without being sown in it is made there.
bool IsSownInto(GameBalance& balance, const std::string& bedId, const std::string& itemId) {
    const Ref<ItemDef> item = balance.GetDataOrNull<ItemDef>(itemId);
    // Lets only seeds through to the loop over all crafts, which would be slow to run for each
    // item and station.
    if (!item || !item->isSeed) return false;
    for (const Ref<CraftDef>& craft : balance.craftDefs) {
        if (craft->replaceWgoId != bedId) continue;
        for (const Ref<NeedItemData>& need : craft->needItems) {
            if (ItemIdsOf(balance, need->id, need->groupType).Contains(itemId)) return true;
        }
    }
    return false;
}

}  // namespace

void GameBalance::FillItemsSortingOrder() {
    // The order is the position in itemDefs, so it has to be filled again when the list changes.
    for (int i = 0; i < itemDefs.Count(); ++i) itemDefs[i]->sortOrder = i;
}

void GameBalance::CreateCraftGroupsCache() {
    groupItemsCache.Clear();
    starGroupItemsCache.Clear();
    // An item can be in several common groups but in no more than one star group. The two kinds
    // have separate tables, so one id may name a group of each kind.
    for (const Ref<ItemDef>& item : itemDefs) {
        for (const std::string& groupId : item->itemGroupIds) groupItemsCache.GetOrAdd(groupId).Add(item);
        if (item->qualityType == ItemDef::QualityType::Star)
            starGroupItemsCache.GetOrAdd(item->StarGroupId()).Add(item);
    }
}

// Tool types are found by the number of the item type written as text: type 3 looks for id "3".
// Renumbering the item types without the rows would attach the wrong talents. Items that have no
// matching row keep their talentIds.
void GameBalance::SetTalentIdsForInstruments() {
    for (const Ref<ItemDef>& item : itemDefs) {
        const Ref<ToolTypeDef> toolType = GetDataOrNull<ToolTypeDef>(std::to_string(static_cast<int>(item->type)));
        if (toolType) item->talentIds = toolType->talentIds;
    }
}

void GameBalance::CreateCraftCache() {
    craftsInCache.Clear();
    for (const Ref<CraftDef>& craft : craftDefs) AddToStations(craft);
}

void GameBalance::CreateCraftInItemsCache() {
    for (const Ref<CraftDef>& craft : craftDefs) {
        // Leaves out the crafts that CreateTownBuildingCrafts makes, which are known by this
        // prefix.
        if (!craft->id.starts_with(MireConsts::TOWN_BUILDING_CRAFT_PREFIX)) AddToObtainableItems(craft);
    }
}

// The station lists are not checked for duplicates, so a craft should be passed in once.
void GameBalance::AddCraftDefToCache(const Ref<CraftDef>& craftDef) {
    AddToStations(craftDef);
    AddToObtainableItems(craftDef);
}

void GameBalance::AddToStations(const Ref<CraftDef>& craft) {
    craft->SetIsFuelRelated();
    for (const std::string& stationId : craft->craftsIn) craftsInCache.GetOrAdd(stationId).Add(craft);
}

// Fills two tables: one with all stations that yield the item, the other with those to show in
// tooltips. A bed that merely gives back its sown seed is in the first and not in the second. An
// item can therefore have an empty list in the second table.
void GameBalance::AddToObtainableItems(const Ref<CraftDef>& craft) {
    if (craft->isHidden || craft->id.starts_with("rem_") || craft->id.starts_with("set_")) return;
    for (const std::string& itemId : ObtainableItemIds(*this, *craft)) {
        List<std::string>& stations = craftInItemsCache.GetOrAdd(itemId);
        List<std::string>& shownStations = craftInItemsCacheShownInTooltips.GetOrAdd(itemId);
        for (const std::string& stationId : craft->craftsIn) {
            stations.AddUnique(stationId);
            if (!craft->doNotShowInTooltips && !IsSownInto(*this, stationId, itemId))
                shownStations.AddUnique(stationId);
        }
    }
}

void GameBalance::CreateAutopsyCraftsCache() {
    autopsyCraftsByTypeAndItemCache.Clear();
    for (const Ref<CraftDef>& craft : craftDefs) {
        if (craft->autopsyTypeCraft == AutopsyTypeCraft::None) continue;
        ById<Ref<CraftDef>>& craftsByItem = autopsyCraftsByTypeAndItemCache.GetOrAdd(craft->autopsyTypeCraft);
        // The first craft for an item stays in the table; a later one is only reported.
        if (!craftsByItem.TryAdd(craft->autopsyItemId, craft)) {
            Log::Error("Craft [{0}] duplicates autopsy craft [{1}] of type [{2}] for item [{3}].", craft->id,
                       craftsByItem[craft->autopsyItemId]->id, craft->autopsyTypeCraft, craft->autopsyItemId);
        }
    }
}

Ref<CraftDef> GameBalance::GetAutopsyCraftDef(AutopsyTypeCraft autopsyType, std::string_view itemId) {
    const ById<Ref<CraftDef>>* craftsByItem = Me()->autopsyCraftsByTypeAndItemCache.Find(autopsyType);
    if (!craftsByItem) return {};
    // PocketExtract ignores itemId and takes the first craft of its type. There is one to take,
    // because CreateAutopsyCraftsCache adds a craft as soon as it has made the table for a type.
    return autopsyType == AutopsyTypeCraft::PocketExtract ? craftsByItem->ValueAt(0)
                                                          : craftsByItem->GetOrDefault(itemId);
}

void GameBalance::CreateGardenCraftsPerItemCache() {
    // Makes the keys first, so that the second loop can add crafts to seeds and fertilizers alone.
    // A seed that no craft needs keeps an empty entry, while other items have no entry.
    for (const Ref<ItemDef>& item : itemDefs) {
        if (item->isSeed || item->isFertilizer) gardenCraftsPerItemCache.GetOrAdd(item);
    }
    for (const Ref<CraftDef>& craft : craftDefs) {
        for (const Ref<NeedItemData>& need : craft->needItems) {
            for (const std::string& itemId : ItemIdsOf(*this, need->id, need->groupType)) {
                if (auto* crafts = gardenCraftsPerItemCache.Find(GetDataOrNull<ItemDef>(itemId))) crafts->Add(craft);
            }
        }
    }
}

void GameBalance::CreateGardenGrowingCraftsCache() {
    gardenGrowingCrafts.Clear();
    for (const Ref<CraftDef>& craft : craftDefs) {
        const std::string& id = craft->id;
        if (!id.starts_with(GameConsts::WGOs::GARDEN_PREFIX) || !Strings::Contains(id, "_growing")) continue;
        // These words match anywhere in the id, so a new garden plant whose name contains "hop"
        // would become a vine as well.
        const bool isVine = Strings::Contains(id, "grape") || Strings::Contains(id, "hop");
        gardenGrowingCrafts.TryAdd(id, craft);
        gardenGrowingCraftTypes.TryAdd(id, isVine ? GardenType::Vineyard : GardenType::None);
    }
}

void GameBalance::CreateConveyorCache() {
    conveyorWgosCache.Clear();
    for (const Ref<WGODef>& object : wgoDefs) {
        // Objects without a conveyor type get no entry, so being in this table already tells that
        // an object is a conveyor element.
        if (object->conveyorType != ConveyorElementType::None) conveyorWgosCache.Add(object->id, object);
    }
}

}  // namespace hollowmere
