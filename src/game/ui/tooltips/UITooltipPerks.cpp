/*
 * Builds the content of tooltips for perks, talent level-ups, linked-entity chips, buildings and a
 * few buttons. The Show functions check that there is something to explain, gather records into a
 * local list and, in nearly all cases, move it into ShowRecordsAt with the rectangle the bubble
 * belongs to. The Add functions only append to the caller's list, so one tooltip can be built out
 * of another's parts. ShowLinkedEntity takes the longest path: it writes the header itself, lets a
 * helper chosen by the chip's type append a body without one, then sees to the separator between
 * the two.
 */
#include "engine/ui/RectTransform.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TalentLevelUpDef.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/WGODef.h"
#include "game/items/Item.h"
#include "game/progression/PerkData.h"
#include "game/progression/screens/TalentLevelUpWidget.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/LinkedEntityWidget.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/character/PerkWidget.h"
#include "game/ui/windows/stations/UIGardenBedSlot.h"

namespace hollowmere {

using namespace TooltipLines;

namespace {

// Markers in a craft's id that choose its tooltip in AddLinkedCraftWidgets. The prefix is tested
// before the suffix, so an id such as "fake_x_boost" is handled as a fake craft and gets no boost
// lines.
constexpr char FAKE_CRAFT_PREFIX[] = "fake_";
constexpr char BOOST_CRAFT_SUFFIX[] = "_boost";

// A null item is no sermon, so a craft without a resulting item still lists what it needs.
bool IsSermon(const Ref<ItemDef>& item) { return item && item->type == ItemType::Preach; }

// Appends the body for a craft in one of three ways picked by its id: fake, boost or ordinary. The
// first two return early, so just one way runs for a craft. No header is written here, as
// ShowLinkedEntity has already added it.
void AddLinkedCraftWidgets(UITooltip::Records& records, const LinkedEntityWidgetData& chip) {
    const Ref<CraftDef> craft = chip.craftDef;
    if (!craft) return;
    if (craft->id.starts_with(FAKE_CRAFT_PREFIX)) {
        // A fake craft is explained by where it is made, the extension it requires and the items
        // it needs; its resulting item is never looked up.
        AddCraftedAtLine(records, craft->craftsIn);
        UITooltip::TryAddRequiredExtensionWidget(records, craft, nullptr);
        UITooltip::TryAddNeedItemsWidget(records, craft->needItems);
        return;
    }
    if (craft->id.ends_with(BOOST_CRAFT_SUFFIX)) {
        UITooltip::AddBoostCraftWidgets(records, craft, {});
        UITooltip::TryAddRequiredExtensionWidget(records, craft, nullptr);
        UITooltip::TryAddNeedItemsWidget(records, craft->needItems);
        return;
    }
    const Ref<ItemDef> result = craft->TryGetResultingItemDef(true);
    if (result) {
        // The item's own study and crafted-at parts follow the chip's flags. When the crafted-at
        // flag is set, the place comes from the craft's list further down, so that it isn't told
        // twice.
        UITooltip::AddItemWidgets(records, result, false, {}, chip.notShowStudyWidgetInItemTooltips,
                                  chip.showCraftedAtFromCraftDefInsteadOfItem, craft->GetPossibleResultingItemDefs());
    } else if (HasText(craft->id + "_d")) {
        // With no resulting item, the craft's own description stands in, found under its id plus
        // "_d": a craft "x" uses the text "x_d". Without such a text no line is added.
        AddLine(records, L(craft->id + "_d"), &UITooltip::smallDescriptionTextStyle);
    }
    if (chip.showCraftedAtFromCraftDefInsteadOfItem && !craft->craftsIn.IsEmpty()) {
        AddCraftedAtLine(records, craft->craftsIn);
    }
    UITooltip::TryAddRequiredExtensionWidget(records, craft, nullptr);
    // A sermon's needed items are left out; any other ordinary craft lists them last.
    if (!IsSermon(result)) UITooltip::TryAddNeedItemsWidget(records, craft->needItems);
}

// Names the workbenches that a building extends. A building whose object isn't found, or isn't a
// workbench extension, gets no line.
void AddExtensionForLine(UITooltip::Records& records, const Ref<BuildingDef>& building) {
    const Ref<GameBalance> balance = GameBalance::Me();
    const Ref<WGODef> object = balance->GetData<WGODef>(building->wgoId);
    if (!object || !balance->IsWorkbenchExtensionId(object->id)) return;
    List<std::string> parents;
    for (const Ref<WGODef>& workbench : balance->workbenchParentsByExtensionCache.GetOrDefault(object->id)) {
        parents.Add(L(workbench->id));
    }
    // The list may already end with a separator, and a second one in a row would leave an empty
    // section.
    AddSeparatorUnlessEndsWithOne(records);
    // The label and the names form one line in two styles: parents A and B read as the label
    // followed by "A, B".
    AddLine(records,
            Styled(&UITooltip::selectedSmallDescriptionTextStyle, L("ui_hint_extention_for") + " ") +
                Strings::Join(", ", parents),
            &UITooltip::smallDescriptionTextStyle);
}

// Whether the tooltip knows the type. A value outside the list can only come from a damaged or foreign record.
bool IsListedType(LinkedEntityType type) {
    // There is no default case, so a compiler that warns of unhandled enumerators points here when
    // a type is added. A new type needs a case both here and in AddLinkedEntityWidgets; left out
    // here, it is shown by its name alone and logged as an error.
    switch (type) {
        case LinkedEntityType::CraftDef:
        case LinkedEntityType::ItemDef:
        case LinkedEntityType::Order:
        case LinkedEntityType::Item:
        case LinkedEntityType::BuildingDef:
        case LinkedEntityType::PerkDef:
        case LinkedEntityType::AlchemyFormula:
        case LinkedEntityType::TownBuildingDef:
        case LinkedEntityType::GameRes:
        case LinkedEntityType::DayNumber: return true;
    }
    return false;
}

// Appends the body for the chip's type beneath a header that is already in the list, which is why
// the perk and building calls pass false for addHeader.
void AddLinkedEntityWidgets(UITooltip::Records& records, const LinkedEntityWidgetData& chip) {
    const bool hideStudy = chip.notShowStudyWidgetInItemTooltips;
    const bool hideCraftedAt = chip.showCraftedAtFromCraftDefInsteadOfItem;
    switch (chip.linkedEntityType) {
        case LinkedEntityType::CraftDef: AddLinkedCraftWidgets(records, chip); return;
        case LinkedEntityType::ItemDef:
        case LinkedEntityType::Order:
            UITooltip::AddItemWidgets(records, chip.itemDef, false, {}, hideStudy, hideCraftedAt);
            return;
        case LinkedEntityType::Item:
            // An item instance is explained through its definition, the same way as a chip that
            // links the definition directly.
            UITooltip::AddItemWidgets(records, chip.item ? chip.item->Definition() : nullptr, false, {}, hideStudy,
                                      hideCraftedAt);
            return;
        case LinkedEntityType::BuildingDef:
            if (!chip.buildingDef) return;
            UITooltip::AddBuildingWidgets(records, chip.buildingDef, false, {});
            AddExtensionForLine(records, chip.buildingDef);
            UITooltip::TryAddNeedItemsWidget(records, chip.buildingDef->needItems);
            return;
        case LinkedEntityType::PerkDef: UITooltip::AddPerkWidgets(records, chip.perkDef, false); return;
        case LinkedEntityType::AlchemyFormula: {
            const Ref<AlchemyFormulaDef> formula = chip.alchemyFormulaDef;
            if (!formula) return;
            // The item's crafted-at part is turned off here whatever the chip's flag says, because
            // the formula's own places are added next.
            UITooltip::AddItemWidgets(records, formula->GetItemDef(), false, {}, hideStudy, true);
            if (!formula->craftsIn.IsEmpty()) AddCraftedAtLine(records, formula->craftsIn);
            return;
        }
        case LinkedEntityType::TownBuildingDef:
            if (!chip.townBuildingDef) return;
            UITooltip::AddTownBuildingWidgets(records, chip.townBuildingDef, false);
            UITooltip::TryAddNeedItemsWidget(records, chip.townBuildingDef->needItems);
            return;
        // Resource amounts and day numbers have no tooltip: the chip never asks for one.
        case LinkedEntityType::GameRes:
        case LinkedEntityType::DayNumber: return;
    }
}

// The name of whatever the record links, whichever of its fields holds it.
std::string NameOfLinkedThing(const LinkedEntityWidgetData& chip) {
    // Both are resolved before the checks, so an item or formula that yields no definition falls
    // through to the next field instead of ending the search.
    const Ref<ItemDef> itemOfItem = chip.item ? chip.item->Definition() : nullptr;
    const Ref<ItemDef> itemOfFormula = chip.alchemyFormulaDef ? chip.alchemyFormulaDef->GetItemDef() : nullptr;
    if (chip.perkDef) return chip.perkDef->GetHeader();
    if (chip.itemDef) return chip.itemDef->GetHeader();
    if (itemOfItem) return itemOfItem->GetHeader();
    if (itemOfFormula) return itemOfFormula->GetHeader();
    // A craft's name is the localized text of its id, whereas the definitions around it supply a
    // header of their own.
    if (chip.craftDef) return L(chip.craftDef->id);
    if (chip.buildingDef) return chip.buildingDef->GetHeader();
    if (chip.townBuildingDef) return chip.townBuildingDef->GetHeader();
    // The last resort may be empty; ShowLinkedEntity then shows no tooltip.
    return chip.labelText;
}

}  // namespace

// Appends the perk's description, preceded by its header and a separator if asked. The separator
// comes only with the header, so a caller that writes its own header must also part it from the
// description.
void UITooltip::AddPerkWidgets(Records& records, const Ref<PerkDef>& perk, bool addHeader,
                               const std::string& headerPrefix) {
    if (!perk) return;
    if (addHeader) {
        AddHeader(records, TryConstructHeaderWithPrefix(perk->GetHeader(), headerPrefix));
        AddSeparator(records);
    }
    TryAddDescriptionWidget(records, perk->id);
}

void UITooltip::ShowPerk(const Ref<PerkDef>& perk, const Ref<RectTransform>& target, Vector2 appearOffset) {
    if (!perk || !target) return;
    Records records;
    AddPerkWidgets(records, perk);
    ShowRecordsAt(std::move(records), target, appearOffset);
}

// The perk is reached through the widget's record; a null at any link up to the perk data leaves
// no tooltip shown.
void UITooltip::ShowPerkWidget(const Ref<PerkWidget>& widget) {
    const Ref<PerkWidgetData> record = widget ? widget->Data() : nullptr;
    const Ref<PerkData> perk = record ? record->perkData : nullptr;
    if (!perk) return;
    Records records;
    AddPerkWidgets(records, perk->Definition());
    ShowRecordsAt(std::move(records), widget->GetRectTransform());
}

// A slot with a fertilizer tells what it does; an empty one that can be filled tells what it takes.
void UITooltip::ShowGardenFertilizerSlot(const Ref<UIGardenBedSlot>& slot) {
    // A null slot and an empty slot both give a null perk, so the slot is tested again before its
    // hint is shown. Past this block the slot can't be null, since the perk came from it.
    const Ref<PerkData> perk = slot ? slot->PerkData() : nullptr;
    if (!perk) {
        if (slot && slot->TakesPress()) ShowSimpleInfo(slot, L("tt_garden_fertilizer_slot"));
        return;
    }
    Records records;
    AddPerkWidgets(records, perk->Definition());
    ShowRecordsAt(std::move(records), slot->GetRectTransform());
}

// A level-up that links a perk is explained wholly by that perk, and its talent value isn't
// mentioned. Otherwise a single header tells the gain: with a talentValueAdd of 2 it ends in the
// talent's icon and "+2".
void UITooltip::AddTalentLevelUpWidgets(Records& records, const Ref<TalentLevelUpDef>& levelUp) {
    if (!levelUp) return;
    if (!levelUp->linkedPerk.empty()) {
        AddPerkWidgets(records, GameBalance::Me()->GetData<PerkDef>(levelUp->linkedPerk));
        return;
    }
    AddHeader(records, Format("{0}: {1} +{2}", L("ui_add_mastery"), Icon(levelUp->talentId), levelUp->talentValueAdd));
}

void UITooltip::ShowTalentLevelUpWidget(const Ref<TalentLevelUpWidget>& widget) {
    const Ref<TalentLevelUpWidgetData> data = widget ? widget->Data() : nullptr;
    if (!data) return;
    Records records;
    AddTalentLevelUpWidgets(records, data->Def);
    ShowRecordsAt(std::move(records), widget->GetRectTransform());
}

void UITooltip::ShowLinkedEntity(const Ref<LinkedEntityWidget>& chip) {
    const Ref<LinkedEntityWidgetData> data = chip ? chip->WidgetData() : nullptr;
    if (!data) return;
    const LinkedEntityType type = data->linkedEntityType;
    // These types must leave before the header is added, or a bubble holding nothing but a header
    // would appear.
    if (type == LinkedEntityType::GameRes || type == LinkedEntityType::DayNumber) return;

    Records records;
    if (!IsListedType(type)) {
        // Shown by the name of what it links alone.
        Log::Error("Type:[LinkedEntityType] is not implemented for tooltip!!!");
        const std::string name = NameOfLinkedThing(*data);
        if (name.empty()) return;
        AddHeader(records, name);
        ShowRecordsAt(std::move(records), chip->GetRectTransform());
        return;
    }
    AddHeader(records, TryConstructHeaderWithPrefix(data->GetLinkedEntityHeader(), data->GetLinkedEntityPrefix()));
    AddLinkedEntityWidgets(records, *data);
    // Record 0 is the header, and the count is checked first so that record 1 exists. A header
    // followed by a description becomes header, separator, description. A header alone stays as it
    // is, and so does a body that already opens with a separator, as AddExtensionForLine's does
    // when it follows the header directly.
    if (records.Count() > 1 && !Is<UITooltipSeparatorWidgetData>(records[1])) {
        records.Insert(1, New<UITooltipSeparatorWidgetData>());
    }
    ShowRecordsAt(std::move(records), chip->GetRectTransform());
}

// The header is the one record this can add, so with addHeader false the list stays unchanged.
void UITooltip::AddBuildingWidgets(Records& records, const Ref<BuildingDef>& building, bool addHeader,
                                   const std::string& headerPrefix) {
    if (building && addHeader) AddHeader(records, TryConstructHeaderWithPrefix(building->GetHeader(), headerPrefix));
}

// The header's prefix comes from the town building itself, while AddBuildingWidgets takes it from
// the caller.
void UITooltip::AddTownBuildingWidgets(Records& records, const Ref<TownBuildingDef>& townBuilding, bool addHeader) {
    if (!townBuilding) return;
    if (addHeader) {
        AddHeader(records, TryConstructHeaderWithPrefix(townBuilding->GetHeader(), townBuilding->GetHeaderPrefix()));
    }
    if (HasText(townBuilding->id + "_d")) {
        AddLine(records, L(townBuilding->id + "_d"), &UITooltip::smallDescriptionTextStyle);
    }
}

// Says that exhuming isn't possible for any button it is given, without checking the state; the
// caller decides when that holds.
void UITooltip::ShowExhumeButtonWidget(const Ref<MireButton>& button) {
    if (!button) return;
    Records records;
    AddLine(records, L("ui_cant_exhume"), &UITooltip::descriptionTextStyle);
    ShowRecordsAt(std::move(records), button->GetRectTransform());
}

// The ids are text keys, shown one line each in the order given. An empty list means there is
// nothing to explain, so no bubble opens.
void UITooltip::ShowResurrectionPrepareButtonWidget(const Ref<MireButton>& button, const List<std::string>& reasonIds) {
    if (!button || reasonIds.IsEmpty()) return;
    Records records;
    for (const std::string& reasonId : reasonIds) AddLine(records, L(reasonId), &UITooltip::descriptionTextStyle);
    ShowRecordsAt(std::move(records), button->GetRectTransform());
}

}  // namespace hollowmere
