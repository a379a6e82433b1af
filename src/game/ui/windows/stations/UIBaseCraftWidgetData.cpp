/*
 * Fills and updates the record of one recipe entry. Build stores the station and craft, then
 * derives the cost rows, the need cells and the craft parameters in that order, since the
 * parameters are calculated from the items the cells hold. Each cell gets a callback that
 * recalculates the parameters, while a new count rebuilds the cost rows. Costs are worked out with
 * the displayed worker's tool and the linked perks, but whether they can be paid is judged by the
 * player's own resources. A press sends the current state of all this to the callback given at
 * construction.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/ICraftable.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerResSystems.h"
#include "game/progression/PerkData.h"
#include "game/ui/windows/stations/CraftEntryValues.h"
#include "game/ui/windows/stations/UIBaseCraftWidget.h"
#include "game/ui/windows/stations/UICraftItemCellData.h"
#include "game/ui/windows/stations/UICraftRequirementWidget.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

REFLECT(UIBaseCraftWidgetData, MireWidgetDataBase) {}

namespace {

// Slack for float rounding when a resource is compared with a cost. With 5 energy, a cost of
// 5.0005 leaves -0.0005 and still counts as enough, while 5.01 leaves -0.01 and does not.
constexpr float ENOUGH_TOLERANCE = 0.001f;

// Without a player the amount is 0, so a cost above the tolerance shows as not affordable.
float PlayerRes(std::string_view id) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetRes(id) : 0;
}

// The change is passed on with its sign. Without an insanity system the answer is false, so the
// row shows as not affordable.
bool CanInsanityChangeBy(float change) {
    const Ref<PlayerInsanityGameResSystem> insanity = PlayerInsanityGameResSystem::GetSystem();
    return insanity && insanity->CanChangeInsanity(change);
}

}  // namespace

void UIBaseCraftWidgetData::Construct(Ref<hollowmere::WgoData> station, Ref<CraftDef> craft, CraftSetupCallback onPress,
                                      Callback<> onOver, Callback<> onOut) {
    Build(std::move(station), std::move(craft), std::move(onPress), std::move(onOver), std::move(onOut), false);
}

void UIBaseCraftWidgetData::Construct(Ref<hollowmere::WgoData> station, Ref<AlchemyMixDef> mix,
                                      CraftSetupCallback onPress, Callback<> onOver, Callback<> onOut) {
    // The mix is passed on as a CraftDef, so the rest of the record treats it like an ordinary
    // craft.
    Build(std::move(station), std::move(mix), std::move(onPress), std::move(onOver), std::move(onOut), true);
}

void UIBaseCraftWidgetData::Build(Ref<hollowmere::WgoData> station, Ref<CraftDef> craft, CraftSetupCallback onPress,
                                  Callback<> onOver, Callback<> onOut, bool drawRunes) {
    // Set before the next two lines, which read the station from this field and not from the
    // moved-from parameter.
    WgoData = std::move(station);
    DisplayableWorker = CraftEntryValues::DisplayableWorker(WgoData);
    CraftComponent = WgoData ? WgoData->GetCraftComponent() : nullptr;
    CraftsCount = 1;
    CraftDefinition = std::move(craft);
    // The lambda owns the caller's callback and reads the record when pressed, so the press sends
    // the items and count of that moment.
    OnPress = {this, [this, onPress = std::move(onPress)] { OnPressAction(onPress); }};
    OnOver = std::move(onOver);
    OnOut = std::move(onOut);
    OnPressPlusQueue = {this, &UIBaseCraftWidgetData::OnPlus};
    OnPressMinusQueue = {this, &UIBaseCraftWidgetData::OnMinus};
    // Needs the worker, station and craft set above, because the tool is looked up from these
    // three.
    UpdateRequirements();
    FillCraftItemCellsData(drawRunes);
    UpdateCraftParamsData();
}

void UIBaseCraftWidgetData::OnPressAction(const CraftSetupCallback& callback) {
    if (!callback) return;
    // The parameter refers to the copy captured inside OnPress. A local copy keeps the callable
    // alive even if the call leads to OnPress being replaced.
    const CraftSetupCallback confirm = callback;
    confirm(CraftDefinition, GetCurrentNeedItems(), ParamsData, CraftsCount);
}

List<Ref<PerkData>> UIBaseCraftWidgetData::GetLinkedActivePerks() const {
    return CraftEntryValues::LinkedActivePerks(CraftDefinition);
}

// The values are per tick, whatever the count.
void UIBaseCraftWidgetData::UpdateRequirements() {
    // Cleared before the craft check, so a record without a craft keeps no old rows.
    CraftRequirementWidgetData = {};
    if (!CraftDefinition) return;
    const List<Ref<PerkData>> perks = GetLinkedActivePerks();
    const Ref<Item> tool = CraftEntryValues::ToolFor(DisplayableWorker, WgoData, CraftDefinition);
    AddWorkerCostRow("energy", CraftDefinition->energyPerTick, perks, tool);
    AddWorkerCostRow("insanity", CraftDefinition->insanityPerTick, perks, tool);
    if (CraftDefinition->insanityLock && CraftDefinition->insanityLock->HasExpression()) {
        // Evaluated without perks or tool, unlike the two costs above; these are only handed on to
        // the row.
        const float lock = CraftDefinition->insanityLock->EvaluateFloat();
        // The lock is a threshold on the player's insanity, not a payment. With a lock of 20, an
        // insanity of 20 passes and 19 fails.
        const bool isEnough = PlayerRes("insanity") - lock >= -ENOUGH_TOLERANCE;
        CraftRequirementWidgetData.Add(New<UICraftRequirementWidgetData>("insanity_lock", "icon_sanity_lock", lock,
                                                                         perks, CraftDefinition, tool, true, isEnough));
    }
}

// What the worker pays per tick, and whether the player has that much.
void UIBaseCraftWidgetData::AddWorkerCostRow(std::string_view id, const Ref<MireExpression>& perTick,
                                             const List<Ref<PerkData>>& perks, const Ref<Item>& tool) {
    // A craft that sets no expression for this cost gets no row, rather than a row showing zero.
    if (!perTick || !perTick->HasExpression()) return;
    const float cost = CraftEntryValues::CostPerTick(id, perTick, perks, tool);
    // Energy is compared with the player's stock, while the other id asks the insanity system
    // whether the signed change is allowed.
    const bool isEnough = id == "energy" ? PlayerRes("energy") - cost >= -ENOUGH_TOLERANCE : CanInsanityChangeBy(cost);
    CraftRequirementWidgetData.Add(New<UICraftRequirementWidgetData>(
        std::string(id), CraftEntryValues::CostIconId(id, cost), cost, perks, CraftDefinition, tool, true, isEnough));
}

void UIBaseCraftWidgetData::FillCraftItemCellsData(bool drawRunes) {
    CraftItemCellsData = {};
    if (!CraftDefinition) return;
    // The stock comes through the station's component; without one it stays null and the cells are
    // still created.
    const Ref<ICraftable> craftable = CraftComponent ? CraftComponent->Craftable() : nullptr;
    const Ref<MultiInventory> stock = craftable ? craftable->GetCraftableMultiInventory(false) : nullptr;
    const Callback<> onChanged{this, &UIBaseCraftWidgetData::UpdateCraftParamsData};
    for (const Ref<NeedItemData>& need : CraftDefinition->needItems) {
        CraftItemCellsData.Add(New<UICraftItemCellData>(need, stock, onChanged, 0.f, drawRunes, WgoData));
    }
    // Added last and never with runes, even in a mix entry. It gets needItemsDurabilityUse where
    // the ordinary cells get 0.
    if (CraftDefinition->hasDurabilityUseItem && CraftDefinition->durabilityUseItem) {
        CraftItemCellsData.Add(New<UICraftItemCellData>(CraftDefinition->durabilityUseItem, stock, onChanged,
                                                        CraftDefinition->needItemsDurabilityUse, false, WgoData));
    }
}

// Keeps the order of the cells, so the durability item, if there is one, comes last.
List<Ref<NeedItemData>> UIBaseCraftWidgetData::GetCurrentNeedItems() const {
    return CraftItemCellsData.Map([](const Ref<UICraftItemCellData>& cell) { return cell->currentItem; });
}

void UIBaseCraftWidgetData::UpdateCraftParamsData() {
    // Only the first call with a craft creates the object; later calls, such as those from the
    // cells, reuse it.
    if (!ParamsData && CraftDefinition) {
        ParamsData = New<CraftParamsData>(CraftDefinition->id, WgoData, CraftParamsData::CraftParamsType::Common, -1);
    }
    if (ParamsData) ParamsData->RecalculateParams(GetCurrentNeedItems(), DisplayableWorker);
}

void UIBaseCraftWidgetData::AddCraftsCount(int delta) {
    if (delta == 0) return;
    // From a count of 3, a delta of -5 gives -2 and is clamped to 1. Before :: only types and
    // namespaces are looked up, so CraftComponent means the class here and not the field.
    const int count = Math::Clamp(CraftsCount + delta, 1, CraftComponent::MAX_QUEUE_CRAFTS);
    // At a limit the clamped count equals the old one, so the rows are not rebuilt.
    if (count == CraftsCount) return;
    CraftsCount = count;
    UpdateRequirements();
}

}  // namespace hollowmere
