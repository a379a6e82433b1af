/*
 * Chooses the picture that explains a stalled craft and works out the "×N" label over a station's
 * queue. For the label, TryResolve reduces each queued element to an item and an amount per craft,
 * and TryGetQueueCount adds up the crafts that match the shown element. TryResolve can fail and
 * still name an item, which means the item is made in an unknown number. The queue count relies on
 * that difference to give no number instead of a wrong one.
 */
#include "engine/core/text/Strings.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/CraftParamsData.h"
#include "game/crafting/CraftQueueOutputIndicator.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/ItemType.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/rendering/EasySpritesCollection.h"

namespace hollowmere {

namespace CraftStatusIconHelper {

// The names are sprite keys put together from the arguments: an item type that formats as Shovel
// gives icon_shovel_not_equipped. Only the tool status reads itemType and only the mastery status
// reads talentId, so callers with another status may leave talentId empty.
std::string CraftStatusIconName(CraftStatus status, ItemType itemType, std::string_view talentId) {
    switch (status) {
        case CraftStatus::DoesntHaveRequiredTool:
            return "icon_" + Strings::ToLower(Format("{}", itemType)) + "_not_equipped";
        case CraftStatus::NotEnoughSpaceInWgo:
        case CraftStatus::NotEnoughSpaceInMultiInventory: return "craft_status_not_enough_space";
        case CraftStatus::NotEnoughMastery: return "icon_" + std::string(talentId) + "_not_enough";
        case CraftStatus::NoExtension: return "craft_status_no_extension";
        // Every status without a case of its own shows the missing items picture, including any
        // added to the enum later.
        default: return "craft_status_not_enough_items";
    }
}

Ref<Sprite> GetCraftStatusIcon(CraftStatus status, ItemType itemType, std::string_view talentId) {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    // Without a sprite collection the result is null, so the caller has to cope with having no
    // picture.
    return sprites ? sprites->GetSprite(CraftStatusIconName(status, itemType, talentId)) : nullptr;
}

Ref<Sprite> GetPlantingDigStatusIcon() {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    return sprites ? sprites->GetSprite("icon_shovel_equipped") : nullptr;
}

}  // namespace CraftStatusIconHelper

namespace CraftQueueOutputIndicator {

namespace {

bool HasText(const Ref<MireExpression>& expression) { return expression && !expression->ToUnparsedString().empty(); }

// A yield that depends on chance, quality or a range cannot be summed over the queue.
bool IsCountable(const Ref<CraftDef>& def, const Ref<ChanceOutputItem>& chanceItem, bool isGroup) {
    // These crafts are refused before the chance item is looked at, and the null check further
    // down has to stay ahead of the reads of its expressions.
    if (def->isStarCraft || def->isAutopsyCraft || isGroup) return false;
    if (AlchemyMixDef::IsUnknownMixResult(def->id)) return false;
    if (!chanceItem || chanceItem->isStarGroup) return false;
    if (HasText(chanceItem->chance) || HasText(chanceItem->minValue)) return false;
    return HasText(chanceItem->count);
}

}  // namespace

std::string Format(int count) { return "\u00D7" + std::to_string(count); }

bool IsGardenCraft(const Ref<CraftElementBase>& element) {
    const Ref<CraftParamsData> params = element ? element->ParamsData() : nullptr;
    return params && (params->craftParamsType == CraftParamsData::CraftParamsType::GardenGrowing ||
                      params->craftParamsType == CraftParamsData::CraftParamsType::GardenPlanting);
}

// A fuel craft is judged by what it adds to the station, other crafts by their outputItems. If the
// preferred list has nothing, the station's list is used, and that one may itself be null or
// empty.
Ref<OutputItems> SelectOutputItems(const Ref<CraftDef>& def) {
    const Ref<OutputItems> preferred = def->isFuelCraft ? def->addItemsToWgoOnFinish : def->outputItems;
    if (preferred && preferred->HasOutputItems()) return preferred;
    return def->addItemsToWgoOnFinish;
}

// Only the first output counts, with single items ahead of groups; further outputs are ignored.
// All three results are reset first, so a caller never sees values from an earlier element.
bool TryReadPrimaryOutput(const Ref<CraftDef>& def, std::string& itemId, Ref<ChanceOutputItem>& chanceItem,
                          bool& isGroup) {
    itemId.clear();
    chanceItem = nullptr;
    isGroup = false;
    const Ref<OutputItems> outputs = def ? SelectOutputItems(def) : nullptr;
    if (!outputs) return false;

    if (!outputs->chanceOutputItems.IsEmpty()) {
        chanceItem = outputs->chanceOutputItems[0];
    } else if (!outputs->groupChanceOutputItems.IsEmpty() &&
               !outputs->groupChanceOutputItems[0]->chanceItems.IsEmpty()) {
        chanceItem = outputs->groupChanceOutputItems[0]->chanceItems[0];
        isGroup = true;
    }
    if (chanceItem) itemId = chanceItem->id;
    return !itemId.empty();
}

bool IsPocketExtract(const Ref<CraftDef>& def) {
    return def->isPocketExtractCraft || def->id.starts_with("pocket_extract_item");
}

// A pocket craft takes its item from the element's first custom item, not from the definition. The
// results are written only on success.
bool TryGetPocketOutput(const Ref<CraftElementBase>& element, std::string& itemId, int& amountPerCraft) {
    if (element->CustomItems().IsEmpty()) return false;
    const Ref<Item> first = element->CustomItems()[0];
    if (!first || first->id.empty() || first->Count() <= 0) return false;
    itemId = first->id;
    amountPerCraft = first->Count();
    return true;
}

// The item and its count expression must exist, which IsCountable has checked by the time
// TryResolve calls this. An expression that throws makes the output uncountable instead of
// breaking the label.
bool TryEvaluateCount(const Ref<ChanceOutputItem>& chanceItem, const Ref<WgoData>& station, int& amount) {
    try {
        amount = station ? chanceItem->count->EvaluateInt(station) : chanceItem->count->EvaluateInt();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TryResolve(const Ref<CraftElementBase>& element, const Ref<WgoData>& station, std::string& itemId,
                int& amountPerCraft) {
    itemId.clear();
    amountPerCraft = 0;
    if (!element || Is<CraftElementSurvey>(element)) return false;

    const Ref<CraftDef> def = As<CraftDef>(element->Def());
    Ref<ChanceOutputItem> chanceItem;
    bool isGroup = false;
    if (IsGardenCraft(element)) {
        // The item is still read for a garden craft, though the answer is false, so that
        // TryGetQueueCount sees it makes this item in an unknown number.
        if (def) TryReadPrimaryOutput(def, itemId, chanceItem, isGroup);
        return false;
    }
    if (!def || def->isObjDestroyCraft) return false;
    if (element->HasCustomCraftOutput()) {
        itemId = element->CustomCraftOutputItemId();
        return false;
    }
    // The output is read before IsInfinite is asked, here and in the ordinary case below, so an
    // endless craft still reports its item.
    if (IsPocketExtract(def)) return TryGetPocketOutput(element, itemId, amountPerCraft) && !element->IsInfinite();

    if (!TryReadPrimaryOutput(def, itemId, chanceItem, isGroup) || element->IsInfinite()) return false;
    if (!IsCountable(def, chanceItem, isGroup)) return false;
    return TryEvaluateCount(chanceItem, station, amountPerCraft) && amountPerCraft > 0;
}

// Counts crafts, not items: two entries of 3 and 1 crafts with the same item and amount give 4,
// whether each craft makes one item or five. The shown element adds nothing by itself; it counts
// through its entry in the queue.
bool TryGetQueueCount(const List<Ref<CraftElementBase>>& queue, const Ref<CraftElementBase>& element,
                      const Ref<WgoData>& station, int& count) {
    count = 0;
    std::string shownItemId;
    int shownAmount = 0;
    if (!element || !TryResolve(element, station, shownItemId, shownAmount)) return false;

    int crafts = 0;
    for (const Ref<CraftElementBase>& queued : queue) {
        if (queued->Count() <= 0) continue;
        std::string itemId;
        int amount = 0;
        if (TryResolve(queued, station, itemId, amount)) {
            if (itemId != shownItemId) continue;
            // One number cannot stand for crafts of different yields, so amounts of 2 and 3 for
            // the same item drop the label altogether.
            if (amount != shownAmount) return false;
            crafts += queued->Count();
        } else if (!itemId.empty() && itemId == shownItemId) {
            return false;
        }
    }
    if (crafts <= 1) return false;
    count = crafts;
    return true;
}

}  // namespace CraftQueueOutputIndicator
}  // namespace hollowmere
