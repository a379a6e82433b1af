/*
 * Builds the lists of records for craft tooltips and passes them to ShowRecordsAt with the
 * rectangle they belong to. The Show functions start a list of their own, while the Add and TryAdd
 * functions append to the caller's, so the order of the calls is the order of the rows. A
 * separator goes in only once it is known that something stands below it, or as part of a fixed
 * header. Nothing is kept here between calls: definitions, station, worker and stock are read anew
 * each time a list is built.
 */
#include "engine/ui/RectTransform.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/IWorker.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/WGODef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/items/NeedItemData.h"
#include "game/items/OutputItems.h"
#include "game/player/PlayerController.h"
#include "game/progression/PerkData.h"
#include "game/ui/tooltips/ProgressCell.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/tooltips/widgets/UITooltipNeedsItemWidget.h"
#include "game/ui/tooltips/widgets/UITooltipProgressTicksWidget.h"
#include "game/ui/tooltips/widgets/UITooltipTextWidget.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/stations/UICraftStatusInfoWidget.h"
#include "game/ui/windows/stations/UIMixInfoWidget.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {

using namespace TooltipLines;

namespace {

// Compared with the start of the id only, so any craft whose id begins with these letters takes
// the mix layout.
constexpr char MIX_PREFIX[] = "mix";
constexpr char FLASK_ITEM_ID[] = "alchemy_flask";
constexpr float NO_SPENDING = 1e-5f;

// The station's worker, or the player at a station that has none.
Ref<IWorker> WorkerAt(const Ref<WgoData>& wgo) {
    // Both a missing station and a station without a worker end at the player. LockHeader still
    // tests the result for null before asking it for a mastery level.
    if (wgo) {
        if (const Ref<IWorker> worker = wgo->Worker()) return worker;
    }
    return MainGame::GetPlayerController();
}

// Empty when there is no station or it has no definition.
std::string StationTalent(const Ref<WgoData>& wgo) {
    return wgo && wgo->Definition() ? wgo->Definition()->talent : std::string();
}

// Looks at the first chance output only; later ones have no say. The craft itself must not be
// null, which ShowCraftInfo checks beforehand.
Ref<ChanceOutputItem> FirstFinishOutput(const Ref<CraftDef>& craft) {
    const Ref<OutputItems> outputs = craft->addItemsToWgoOnFinish;
    if (!outputs || outputs->chanceOutputItems.IsEmpty()) return nullptr;
    return outputs->chanceOutputItems.First();
}

// An output without a count expression counts as one.
int CountFor(const Ref<MireExpression>& count, const Ref<WgoData>& wgo) {
    return count ? count->EvaluateInt(MireExpressionContext::From(wgo.Get())) : 1;
}

// With a talentLock of 3, a star craft reads "1-3" in gold whatever the worker's level. Any other
// craft reads "3", in the plain bold style from mastery 3 up and in the not-enough style at 2.
// Without a worker to compare with, the plain bold style stays.
std::string LockHeader(const Ref<CraftDef>& craft, const Ref<WgoData>& wgo) {
    const std::string talent = StationTalent(wgo);
    std::string lock = Format("{0}", craft->talentLock);
    StyleField style = &UITooltip::headerBoldTextStyle;
    if (craft->isStarCraft) {
        lock = Format("1-{0}", craft->talentLock);
        style = &UITooltip::headerBoldTextStyleGold;
    } else if (const Ref<IWorker> worker = WorkerAt(wgo);
               worker && worker->GetMasteryLevelForTalentBranch(talent, craft) < craft->talentLock) {
        style = &UITooltip::headerBoldTextStyleNotEnough;
    }
    return L(craft->id) + " " + NoBreak(Icon(talent) + " " + Styled(style, lock));
}

// A missing item is not a sermon, so a craft that yields no item passes this test as an ordinary
// one.
bool IsSermonResult(const Ref<ItemDef>& item) { return item && item->type == ItemType::Preach; }

// A spending that is not worth a line.
bool IsNone(float value) { return Math::Abs(value) < NO_SPENDING; }

// Pointers to members let AddCraftRequirementWidgets run the same steps for either resource: the
// kind says which field of the craft and of the perk to read.
struct RequirementKind {
    std::string headerId;
    std::string icon;
    Ref<MireExpression> CraftDef::* perTick;
    float PerkDef::* perkAdd;
    // Flips the sign of the tool's share for display: with it set, a tool value of -2 is printed
    // as 2.
    bool negateTool;
};

// An id other than these two gives nullopt, and the caller then adds no records at all.
std::optional<RequirementKind> RequirementKindOf(const std::string& requirementId) {
    if (requirementId == "energy") {
        return RequirementKind{"tt_energy_spendings", "energy", &CraftDef::energyPerTick, &PerkDef::energyAdd, true};
    }
    if (requirementId == "insanity") {
        return RequirementKind{"tt_insanity_spendings", "insanity", &CraftDef::insanityPerTick, &PerkDef::insanityAdd,
                               false};
    }
    return std::nullopt;
}

}  // namespace

void UITooltip::ShowCraftInfo(const Ref<UIItemCell>& cell, const Ref<WgoData>& wgo, const Ref<CraftDef>& craft,
                              const List<Ref<NeedItemData>>& customNeeds, const Ref<RectTransform>& customTarget,
                              const Ref<UICraftStatusInfoWidgetData>& statusInfo,
                              std::optional<TooltipPlacementPriority> placementPriority) {
    if (!cell || !cell->DisplayingOutputPreview() || !craft) return;
    if (craft->id.starts_with(MIX_PREFIX)) {
        // The return below runs either way, so a mix never falls through to the ordinary layout,
        // and one with an unknown result shows nothing.
        if (!AlchemyMixDef::IsUnknownMixResult(craft->id)) ShowMixCraftInfo(cell, wgo, craft, customTarget);
        return;
    }

    Records records;
    const Ref<ChanceOutputItem> finish = FirstFinishOutput(craft);
    // A craft that fills flasks gets a single header with the flask icon and the count, in place
    // of the lock header and the result's effects.
    const bool fillsFlasks = finish && finish->id == FLASK_ITEM_ID;
    if (fillsFlasks) {
        AddHeader(records, Format("{0} {1}{2}", L("ui_place"), Icon(FLASK_ITEM_ID), CountFor(finish->count, wgo)));
    } else {
        AddHeader(records, LockHeader(craft, wgo));
        const Ref<ItemDef> result = craft->TryGetResultingItemDef(true);
        if (result && !IsSermonResult(result)) {
            // Remembers where the header stops, because only after the effects are added is it
            // clear whether there are any. If the list grows from 1 record to 4, the separator
            // goes in at index 1 and the effects move to 2 to 4; if it stays at 1, no separator is
            // left hanging.
            const int headerEnd = records.Count();
            AddItemEffectWidgets(records, result, craft->GetPossibleResultingItemDefs());
            if (records.Count() > headerEnd) records.Insert(headerEnd, New<UITooltipSeparatorWidgetData>());
        }
    }
    TryAddRequiredExtensionWidget(records, craft, wgo);

    const Ref<CraftComponent> component = wgo ? wgo->GetCraftComponent() : nullptr;
    // The record is built before the separator, since only its cell list tells whether there is a
    // row to show.
    const Ref<UITooltipNeedsItemWidgetData> needs = New<UITooltipNeedsItemWidgetData>(craft, component, customNeeds);
    if (!needs->CraftItemCellsData.IsEmpty()) {
        AddSeparatorUnlessEndsWithOne(records);
        records.Add(needs);
    }
    if (statusInfo) records.Add(statusInfo);
    ShowRecordsAt(std::move(records), customTarget ? customTarget : cell->GetRectTransform(), {}, placementPriority);
}

void UITooltip::ShowMixCraftInfo(const Ref<UIItemCell>& cell, const Ref<WgoData>& wgo, const Ref<CraftDef>& craft,
                                 const Ref<RectTransform>& customTarget) {
    if (!cell || !cell->DisplayingOutputPreview() || !craft) return;
    Records records;
    // Unlike LockHeader, this compares the lock with no worker, so its style is the same at every
    // mastery level.
    AddHeader(records, L(craft->id) + " " + Icon(StationTalent(wgo)) + " " +
                           Styled(&UITooltip::headerBoldTextStyle, Format("{0}", craft->talentLock)));
    records.Add(New<UIMixInfoWidgetData>(GameBalance::GetAlchemyMixDef(craft->id)));

    std::string fuels;
    for (const Ref<NeedItemData>& need : craft->needItems) {
        if (need->IsGroup()) continue;
        const Ref<ItemDef> item = need->GetItemDef();
        if (item && item->isFuel) fuels += Format("{0}{1}, ", Icon(need->id), need->GetCount(wgo));
    }
    if (!fuels.empty()) {
        // Each fuel was added with a trailing ", ", so two characters come off the end: "A2, B1, "
        // becomes "A2, B1". The test for empty text keeps the unsigned subtraction from wrapping
        // round.
        fuels.resize(fuels.size() - 2);
        AddLine(records, fuels, &UITooltip::descriptionTextStyle);
    }
    ShowRecordsAt(std::move(records), customTarget ? customTarget : cell->GetRectTransform());
}

// Reads the boost unchecked, so callers pass one that exists, as ShowAlchemyBoostInfo does.
void UITooltip::AddBoostCraftWidgets(Records& records, const Ref<CraftDef>& boost, const std::string& headerPrefix) {
    AddHeader(records, TryConstructHeaderWithPrefix(L(boost->id), headerPrefix));
    AddSeparator(records);
    AddLine(records, boost->Description(), &UITooltip::descriptionTextStyle);
}

void UITooltip::ShowAlchemyBoostInfo(const Ref<RectTransform>& target, const Ref<CraftDef>& boost) {
    if (!boost) return;
    Records records;
    AddBoostCraftWidgets(records, boost, {});
    ShowRecordsAt(std::move(records), target);
}

void UITooltip::TryAddRequiredExtensionWidget(Records& records, const Ref<CraftDef>& craft, const Ref<WgoData>& wgo) {
    if (!craft || craft->extensionNeedId.empty()) return;
    const Ref<CraftComponent> component = wgo ? wgo->GetCraftComponent() : nullptr;
    // The line appears only while the requirement is unmet. Without a craft component there is
    // nothing to ask, and it is shown as well.
    if (component && component->IsCraftAllowedByAttachedExtensions(craft)) return;

    const std::string extension = Styled(&UITooltip::selectedSmallDescriptionTextStyle, L("required_extension") + " ") +
                                  L(craft->extensionNeedId);
    // Beside a crafted-at line the extension joins it, as one more line of the same block.
    const Ref<UITooltipTextWidgetData> last = records.IsEmpty() ? nullptr : As<UITooltipTextWidgetData>(records.Last());
    if (last && last->Text.find(L("ui_crafted_at")) != std::string::npos) {
        // A new record takes the last one's place and keeps its alignment and style, so the joined
        // text follows the crafted-at line's look instead of the small description style used
        // below.
        records[records.Count() - 1] =
            New<UITooltipTextWidgetData>(last->Text + "\n" + extension, last->TextAlignment, last->TextStyle);
        return;
    }
    AddSeparatorBeforeGroup(records);
    AddLine(records, extension, &UITooltip::smallDescriptionTextStyle);
}

void UITooltip::TryAddNeedItemsWidget(Records& records, const List<Ref<NeedItemData>>& needs) {
    if (needs.IsEmpty()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    const Ref<MultiInventory> stock = player ? player->WorkerMultiInventory() : nullptr;
    const Ref<UITooltipNeedsItemWidgetData> row = New<UITooltipNeedsItemWidgetData>(needs, stock, Ref<WgoData>());
    // Needs that produce no cells leave the list untouched, without a stray separator.
    if (row->CraftItemCellsData.IsEmpty()) return;
    AddSeparatorBeforeGroup(records);
    records.Add(row);
}

void UITooltip::TryAddCraftNeedsWidgets(Records& records, const Ref<CraftDef>& craft) {
    // Sermon crafts get no needs row here, just as ShowCraftInfo leaves out their effects.
    if (!craft || IsSermonResult(craft->TryGetResultingItemDef(true))) return;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    const Ref<MultiInventory> stock = player ? New<MultiInventory>(player, true) : nullptr;
    const Ref<UITooltipNeedsItemWidgetData> row =
        New<UITooltipNeedsItemWidgetData>(craft, stock, List<Ref<NeedItemData>>{});
    if (row->CraftItemCellsData.IsEmpty()) return;
    AddSeparatorUnlessEndsWithOne(records);
    records.Add(row);
}

void UITooltip::AddCraftRequirementWidgets(Records& records, const std::string& requirementId,
                                           const Ref<CraftDef>& craft, const List<Ref<PerkData>>& perks,
                                           const Ref<Item>& toolForWork) {
    const std::optional<RequirementKind> kind = RequirementKindOf(requirementId);
    if (!kind || !craft) return;
    AddHeader(records, L(kind->headerId));
    AddSeparator(records);
    const StyleField body = &UITooltip::descriptionTextStyle;
    const std::string icon = Icon(kind->icon);

    // The cost per tick, the tool's share and each perk's share are separate lines; they are not
    // summed, and a share close to zero is dropped.
    const float perTick = ((*craft).*(kind->perTick))->EvaluateFloat();
    if (!IsNone(perTick)) AddLine(records, icon + Format("{0}", perTick) + "\n", body);
    if (toolForWork && !toolForWork->IsEmpty() && toolForWork->Definition()) {
        const float toolValue = toolForWork->Definition()->GetGameResOnUse(requirementId);
        if (!IsNone(toolValue))
            AddLine(records, icon + Format("{0}", kind->negateTool ? -toolValue : toolValue) + "\n", body);
    }
    for (const Ref<PerkData>& perk : perks) {
        const Ref<PerkDef> definition = perk ? perk->Definition() : nullptr;
        if (!definition) continue;
        const float added = (*definition).*(kind->perkAdd);
        if (!IsNone(added)) AddLine(records, L(definition->id) + ": " + icon + Format("{0}", added) + "\n", body);
    }
}

void UITooltip::ShowCraftRequirementDescription(const Ref<Component>& row, const std::string& requirementId,
                                                const Ref<CraftDef>& craft, const List<Ref<PerkData>>& perks,
                                                const Ref<Item>& toolForWork) {
    Records records;
    AddCraftRequirementWidgets(records, requirementId, craft, perks, toolForWork);
    ShowRecordsAt(std::move(records), row ? RectTransform::Of(row) : nullptr);
}

void UITooltip::ShowExtensionInfo(const Ref<Component>& tile, const std::string& extensionId) {
    ShowSimpleInfo(tile, L("tt_extension"), {}, L(extensionId));
}

void UITooltip::ShowProgressTicksInfo(const Ref<Component>& masteryWidget, int masteryValue, int masteryLock,
                                      bool isStarCraft, const Ref<TalentDef>& talent) {
    Records records;
    records.Add(New<UITooltipProgressTicksWidgetData>(masteryValue, masteryLock, isStarCraft, talent));
    ShowRecordsAt(std::move(records), masteryWidget ? RectTransform::Of(masteryWidget) : nullptr);
}

void UITooltip::ShowProgressTickBonus(const Ref<ProgressCell>& cell, const Ref<PerkDef>& perkDef,
                                      const Ref<ItemDef>& itemDef) {
    // One of the two is enough; the record takes both and either may be null.
    if (!perkDef && !itemDef) return;
    Records records;
    records.Add(New<UITooltipProgressCellWidgetData>(perkDef, itemDef));
    ShowRecordsAt(std::move(records), cell ? RectTransform::Of(cell) : nullptr);
}

}  // namespace hollowmere
