// The garden steps that the bed window, the gardeners and the bed records share with the bed's handler.
#include <algorithm>

#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/crafting/GardenTabletWorldIconLogic.h"
#include "game/crafting/Orders.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PerkDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/PerkData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoDataHelpers.h"
#include "game/world/data/WorldZoneData.h"

namespace hollowmere {

namespace {

constexpr std::string_view GARDEN_EMPTY = "garden_empty";
constexpr std::string_view VINEYARD_EMPTY = "vineyard_empty";
constexpr std::string_view VINEYARD_SEED_GROUP = "vineyard_seed";
// The highest slot number that can be handed out. How many fertilizers a bed may take is a
// separate limit, read from the player's resources in HasFreeFertilizerPerkSlot; a limit above 3
// would let in perks that find no number.
constexpr int FERTILIZER_SLOT_COUNT = 3;

bool IsFertilizerPerk(const Ref<PerkData>& perk) {
    return perk && perk->id.starts_with(MireConsts::GARDEN_FERTILIZER_PERK_PREFIX);
}

// The perk id already starts with the prefix, so the key carries it twice. Reading and writing
// both go through this function and must keep the same form, or slots already given out would look
// free.
std::string PerkSlotKey(const Ref<PerkData>& perk) { return MireConsts::GARDEN_FERTILIZER_PERK_PREFIX + perk->id; }

// Perks of other kinds may sit on the same bed and do not use up fertilizer room.
int FertilizerPerkCount(const Ref<WgoData>& bed) {
    int count = 0;
    for (const Ref<PerkData>& perk : bed->ActivePerksIfMade().Snapshot()) count += IsFertilizerPerk(perk) ? 1 : 0;
    return count;
}

bool CanBeMadeIn(const Ref<CraftDef>& craft, std::string_view bedId) {
    // Only the two exact empty ids pass, so a planted bed gets no craft even if a craft lists its
    // id.
    if (bedId != GARDEN_EMPTY && bedId != VINEYARD_EMPTY) return false;
    return craft->craftsIn.Contains(std::string(bedId));
}

// Builds the element for one run of the craft. The same needs go into the parameters and the
// element, so the calculated values belong to the items that the craft asks for. An item without a
// definition gets a mastery lock of -1.
Ref<CraftElement> MakeGardenElement(const Ref<Item>& item, const Ref<CraftDefBase>& craft, const Ref<WgoData>& bed,
                                    CraftParamsData::CraftParamsType type) {
    const List<Ref<NeedItemData>> needs = GardenInteractionHandler::FormNeedItems(craft, item);
    const int masteryLock = item->Definition() ? item->Definition()->talentValue : -1;
    const auto params = New<CraftParamsData>(craft->id, bed, type, masteryLock);
    // The bed's own worker counts first, so a gardener's work is calculated from the gardener. The
    // player stands in only when the bed has no worker.
    Ref<IWorker> worker = bed->Worker();
    if (!worker) worker = MainGame::GetPlayerController();
    params->RecalculateParams(needs, worker);
    return New<CraftElement>(craft->id, 1, needs, params);
}

// The tablet on the bed and the crop it asks for; none when the bed's first extension is not a tablet.
Ref<WgoData> FirstAttachedTablet(const Ref<WgoData>& bed) {
    const List<SGuid>& extensions = bed->AttachedWorkbenchExtensions();
    if (extensions.IsEmpty()) return nullptr;
    const Ref<WgoData> extension = WgoDataHelpers::FindWgo(extensions[0]);
    // Only the first extension is looked at, so a tablet attached behind another extension does
    // not lead to orders.
    return GardenTabletWorldIconLogic::IsGardenTablet(extension) ? extension : nullptr;
}

// The type narrows the search to one kind of order, so a waiting gather order does not block a
// plant order for the same bed, nor the other way round.
bool HasOrderOfKind(const Ref<WorldZoneData>& zone, const Ref<WgoData>& bed, const std::type_info& kind) {
    return !zone->FindOrdersByTarget(bed->UniqueId(), &kind).IsEmpty();
}

}  // namespace

Ref<CraftDef> GardenInteractionHandler::TryFindGardenCraft(const Ref<Item>& item, const Ref<WgoData>& bed,
                                                           bool logWarnings) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    // The crafts are cached by item definition, so an item whose id has no definition ends here as
    // well.
    if (!balance || !definition || !balance->gardenCraftsPerItemCache.Contains(definition)) {
        if (logWarnings) Log::Warning("Can not find garden crafts for item [{0}]", item ? item->id : "");
        return nullptr;
    }
    for (const Ref<CraftDef>& craft : balance->gardenCraftsPerItemCache[definition]) {
        // The first craft in the cached list that fits the bed is taken, so the list order decides
        // when several fit. For a bed "garden_empty", a craft made only in "vineyard_empty" is
        // passed over.
        if (bed && CanBeMadeIn(craft, bed->id)) return craft;
    }
    if (logWarnings) Log::Warning("Can not find garden craft for item [{0}]", item->id);
    return nullptr;
}

bool GardenInteractionHandler::HasAssignedGardenOrder(const Ref<WgoData>& bed) {
    const Ref<WorldZoneData> zone = bed ? bed->GetWorldZoneData() : nullptr;
    // A bed outside any zone has nowhere to hold orders and counts as unassigned.
    return zone && zone->HasAssignedGardenOrder(bed->UniqueId());
}

bool GardenInteractionHandler::HasFreeFertilizerPerkSlot(const Ref<WgoData>& bed) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!bed || !player) return false;
    // The limit belongs to the player, whoever does the work. With a limit of 2, one perk leaves
    // room (1 < 2) and two do not (2 < 2).
    return FertilizerPerkCount(bed) < player->GetResInt(MireConsts::GARDEN_FERTILIZERS_SLOTS_KEY);
}

List<Ref<NeedItemData>> GardenInteractionHandler::FormNeedItems(const Ref<CraftDefBase>& craft, const Ref<Item>& seed) {
    // The count is handed on as an expression and not evaluated here. It is null when the craft
    // has no needs. The id comes from the given item, not from the craft's own need, so the need
    // names exactly the item that was offered.
    const Ref<MireExpression> count = craft->needItems.IsEmpty() ? nullptr : craft->needItems[0]->count;
    return {New<NeedItemData>(seed->id, count)};
}

// The status is asked before anything starts, and a refusal returns before the mastery lock is
// written. The caller must pass a bed with a craft component and a craft that is not null.
bool GardenInteractionHandler::TryApplySeed(const Ref<Item>& seed, const Ref<CraftDefBase>& craft,
                                            const Ref<WgoData>& bed) {
    const Ref<CraftElement> element =
        MakeGardenElement(seed, craft, bed, CraftParamsData::CraftParamsType::GardenPlanting);
    const Ref<CraftComponent> component = bed->GetCraftComponent();
    if (component->GetStartCraftStatus(element, nullptr) != CraftStatus::OK) return false;
    component->TryStartCraft(element);
    const int talentValue = seed->Definition() ? seed->Definition()->talentValue : 0;
    // The seed's talent value is stored on the bed itself, where it can be read without the seed.
    // A seed without a definition stores 0, unlike the -1 used for the craft parameters.
    bed->SetGameRes(MireConsts::GARDEN_SEED_MASTERY_LOCK_KEY, static_cast<float>(talentValue));
    return true;
}

bool GardenInteractionHandler::TryApplyFertilizer(const Ref<Item>& fertilizer, const Ref<CraftDefBase>& craft,
                                                  const Ref<WgoData>& bed) {
    const Ref<CraftElement> element =
        MakeGardenElement(fertilizer, craft, bed, CraftParamsData::CraftParamsType::Common);
    const Ref<CraftComponent> component = bed->GetCraftComponent();
    if (component->GetStartCraftStatus(element, nullptr) != CraftStatus::OK) return false;
    // Fertilizing is carried out at once instead of being started as a running craft. Slot numbers
    // are not given here; the caller does that afterwards.
    component->ProcessInstantCraft(bed, element);
    return true;
}

// Every numbered perk strikes its number from the list 1, 2, 3, and what is left is free. With
// slots 1 and 3 in use, only 2 remains and the new perk gets 2.
void GardenInteractionHandler::TryAssignPerkSlotForNewestAddedPerk() {
    const Ref<WgoData> bed = Data();
    if (!bed) return;
    List<int> freeSlots;
    for (int slot = 1; slot <= FERTILIZER_SLOT_COUNT; ++slot) freeSlots.Add(slot);
    Ref<PerkData> candidate;
    for (const Ref<PerkData>& perk : bed->ActivePerksIfMade().Snapshot()) {
        if (!IsFertilizerPerk(perk)) continue;
        const int slot = bed->GetGameResInt(PerkSlotKey(perk));
        // Valid slots begin at 1, so a value of 0 means that the perk has no number yet.
        if (slot >= 1) {
            freeSlots.Remove(slot);
        } else {
            // If several perks lack a number, the last one in the list wins and the others stay
            // without one.
            candidate = perk;
        }
    }
    if (!candidate) return Log::Error("Gardening: Can not assign perk slot for newest added perk: No new perk");
    if (freeSlots.IsEmpty())
        return Log::Error("Gardening: Can not assign perk slot for newest added perk: No free slots");
    // The list was filled in rising order, so its first entry is the lowest free number.
    bed->SetGameRes(PerkSlotKey(candidate), static_cast<float>(freeSlots[0]));
}

bool GardenInteractionHandler::IsSeedableSeed(std::string_view bedId, const Ref<Item>& item) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    if (!definition) return false;
    const bool isVineyardSeed = definition->itemGroupIds.Contains(std::string(VINEYARD_SEED_GROUP));
    // Only the prefix is compared, so the bed need not be empty: "garden_empty" and
    // "garden_carrot" are treated alike.
    if (bedId.starts_with("garden_")) return !isVineyardSeed;
    if (bedId.starts_with("vineyard_")) return isVineyardSeed;
    return false;
}

// The crop in the tablet's id leads to the seed id, the seed to its craft, and the craft to the
// number of seeds: a tablet for "carrot" asks for "carrot_seed". The bed must be empty, since
// TryFindGardenCraft finds no craft for any other.
bool GardenInteractionHandler::TryPlacePlantOrder(const Ref<WgoData>& bed) {
    const Ref<WgoData> tablet = bed ? FirstAttachedTablet(bed) : nullptr;
    std::string crop;
    if (!tablet || !GardenTabletWorldIconLogic::TryGetCropIdFromTabletWgoId(tablet->id, crop)) return false;
    const std::string seedId = crop + "_seed";
    const Ref<GameBalance> balance = GameBalance::Me();
    const bool isStarGroup =
        balance && balance->starGroupItemsCache.Contains(seedId) && !balance->starGroupItemsCache[seedId].IsEmpty();
    // A seed id can name a star group instead of a single item. The group's first item then serves
    // only to find the craft, while the order below keeps the group id and is marked as a group
    // order.
    const std::string lookupId = isStarGroup ? balance->starGroupItemsCache[seedId][0]->id : seedId;
    const Ref<CraftDef> craft = TryFindGardenCraft(New<Item>(lookupId), bed, true);
    if (!craft || craft->needItems.IsEmpty()) return false;
    const Ref<WorldZoneData> zone = bed->GetWorldZoneData();
    // A bed holds at most one plant order placed this way, so repeated calls do not pile up
    // orders.
    if (!zone || HasOrderOfKind(zone, bed, typeid(PlantOrder))) return false;
    Log::Message("Placed PLANT garden order for seed [{0}]", seedId);
    // The need list was checked for entries above, which makes the first one valid here. The count
    // is evaluated for this bed.
    const int count = craft->needItems[0]->GetCount(bed);
    zone->PlaceNewOrder(New<PlantOrder>(bed->UniqueId(), New<Item>(seedId, count), isStarGroup));
    return true;
}

// Any tablet in first place is enough here. Its crop is not read, and the order carries an empty
// item because the bed alone says what to gather.
bool GardenInteractionHandler::TryPlaceGatherOrder(const Ref<WgoData>& bed) {
    if (!bed || !FirstAttachedTablet(bed)) return false;
    const Ref<WorldZoneData> zone = bed->GetWorldZoneData();
    if (!zone || HasOrderOfKind(zone, bed, typeid(GatherOrder))) return false;
    Log::Message("Placed GATHER garden order");
    zone->PlaceNewOrder(New<GatherOrder>(bed->UniqueId(), Item::Empty()));
    return true;
}

}  // namespace hollowmere
