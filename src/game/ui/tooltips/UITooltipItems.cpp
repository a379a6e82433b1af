/*
 * Turns an item, a craft's output, an answer icon or a vendor order into lines of tooltip text and
 * shows them beside the element they explain. Each entry point finds the definition behind its
 * cell, icon or card, returns without showing anything if there is none, then fills a local list
 * of records and hands it to ShowRecordsAt. AddItemWidgets builds the common part, and the entry
 * points put their own lines before or after it. Lines are read in the order they are added, so
 * the order of the calls is the layout. Helpers that find nothing to say add no record, which lets
 * callers put separators only where text stands.
 */
#include "engine/ui/RectTransform.h"
#include "game/definitions/AlchemyMixDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/SermonDef.h"
#include "game/definitions/SurveyDef.h"
#include "game/definitions/VendorDef.h"
#include "game/gameflow/MainGame.h"
#include "game/items/CorpseSkullQuality.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/Progression.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSave.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/tooltips/GameResDisplayConfig.h"
#include "game/ui/tooltips/ItemEffectRanges.h"
#include "game/ui/tooltips/TooltipLines.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/inventory/UIVendorOrderWidget.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerIcon.h"

namespace hollowmere {

using namespace TooltipLines;

namespace {

constexpr char BODY_PART_GROUP[] = "bodypart";

// Without a save each survey counts as not completed, and the knowledge system isn't asked at all.
bool IsSurveyCompleted(const Ref<SurveyDef>& survey) {
    return Progression::Save() && Progression::Knowledge()->IsSurveyCompleted(survey);
}

// An item with no listed stations gets no line, rather than a label with nothing after it.
void AddItemCraftedAtLine(UITooltip::Records& records, const Ref<ItemDef>& item, bool hidden) {
    if (hidden) return;
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return;
    const List<std::string> stations = balance->craftInItemsCacheShownInTooltips.GetOrDefault(item->id);
    if (!stations.IsEmpty()) AddCraftedAtLine(records, stations);
}

// A star item without a description of its own borrows its group's.
std::string DescriptionOwnerId(const Ref<ItemDef>& item) {
    // The ending is cut because the callers add it again: "berry_d" becomes "berry", and the
    // description is then looked up as "berry_d". A locale key without that ending can't be turned
    // back into an owner, so the item's own id is used.
    const std::string descriptionId = item->GetDescriptionLocale();
    return descriptionId.ends_with("_d") ? descriptionId.substr(0, descriptionId.size() - 2) : item->id;
}

// An item whose words send the keeper to the survey table says, once it is studied there, what that taught him.
bool TryAddItemDescription(UITooltip::Records& records, const Ref<ItemDef>& item) {
    const std::string owner = DescriptionOwnerId(item);
    const std::string studied = owner + "_d_studied";
    // The survey is found by the item's own id, while the text comes from the owner's, which may
    // differ for a star item. The studied text replaces the usual description and needs all three:
    // a survey, its completion and a translated text. Otherwise the usual description is tried.
    const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(item->id);
    if (survey && IsSurveyCompleted(survey) && HasText(studied)) {
        AddLine(records, L(studied), &UITooltip::descriptionTextStyle);
        return true;
    }
    // The result tells the caller whether a line was added, and so whether a separator is due.
    return UITooltip::TryAddDescriptionWidget(records, owner);
}

std::string Money(float value) { return Trading::FormatMoney(Math::ToInt(value), false, " "); }

// ---- Sermons ----

std::string SermonLabel(std::string_view id) { return Styled(&UITooltip::prayDescriptionSelectedTextStyle, L(id)); }

// Joins the rewards that come out above zero, each written as an amount per icon. The result is
// empty if none does, and AddSermonWidgets then leaves out the heading too.
std::string SuccessRewards(const Ref<SermonDef>& sermon) {
    const std::string faith = Icon("faith");
    std::string rewards;
    const auto faithReward = [&](const Ref<MireExpression>& value, std::string_view pattern, std::string_view per) {
        const float amount = value->EvaluateFloat();
        if (amount > 0) rewards += Format(pattern, faith, amount, Icon(per));
    };
    const auto moneyReward = [&](const Ref<MireExpression>& value, std::string_view per) {
        const float amount = value->EvaluateFloat();
        if (amount > 0) rewards += " + " + Money(amount) + "/" + Icon(per);
    };
    // Only this first part is written without a leading " + ", as nothing can stand before it. The
    // five after it bring their own.
    faithReward(sermon->successRewardSmileFaith, "{0}{1:0.#}/{2}", "happiness");
    faithReward(sermon->successRewardCemeteryFaith, " + {0}{1:0.#}/{2}", "wskull");
    faithReward(sermon->successRewardChurchFaith, " + {0}{1:0.#}/{2}", "cross");
    moneyReward(sermon->successRewardSmileMoney, "happiness");
    moneyReward(sermon->successRewardCemeteryMoney, "wskull");
    moneyReward(sermon->successRewardChurchMoney, "cross");
    // If the first part was left out, the text starts with a joining sign. With no happiness faith
    // and 0.5 cemetery faith it reads " + (faith)0.5/(wskull)", and cutting three characters
    // leaves "(faith)0.5/(wskull)".
    if (rewards.starts_with(" +")) rewards.erase(0, 3);
    return rewards;
}

// Writes a line for each plain output and one for each group that isn't empty. A sermon without
// reward items adds nothing.
void AddSermonRewardItems(UITooltip::Records& records, const Ref<OutputItems>& rewards) {
    if (!rewards) return;
    const auto addItem = [&](const Ref<ChanceOutputItem>& output) {
        // The count stands apart from the name: "Berries x3", not "Berries3".
        const std::string countText = output->count ? output->count->ToString() : std::string();
        // With no count, or one that prints as nothing, the " x" is dropped too, so the line ends
        // with the name.
        const std::string count = countText.empty() ? countText : " x" + countText;
        AddLine(records, Format("{0} {1}{2}", SermonLabel("ui_sermon_tooltip_item"), L(output->id), count),
                &UITooltip::descriptionTextStyle);
    };
    for (const Ref<ChanceOutputItem>& output : rewards->chanceOutputItems) addItem(output);
    // A group is told by its first item alone, however many it holds. The check for an empty group
    // must come before First().
    for (const Ref<GroupChanceOutputItem>& group : rewards->groupChanceOutputItems) {
        if (!group->chanceItems.IsEmpty()) addItem(group->chanceItems.First());
    }
}

// The two needs and the base reward are written for each sermon. The success reward, the items and
// the buff follow only where there is something to name.
void AddSermonWidgets(UITooltip::Records& records, const Ref<SermonDef>& sermon) {
    const std::string crowd = Icon("happiness_cross");
    const StyleField body = &UITooltip::descriptionTextStyle;
    AddLine(records, SermonLabel("ui_sermon_tooltip_need_start") + " " + crowd + Format("{0}", sermon->minParishioners),
            body);
    AddLine(records,
            SermonLabel("ui_sermon_tooltip_need_success") + " " + crowd + Format("{0}", sermon->sermonDifficulty),
            body);
    // The base rewards are rates, so faith and money are each followed by a slash and the crowd
    // icon, as in "(faith)0.5/(crowd) + money/(crowd)".
    const std::string baseFaith = Format("{0}{1:0.#}/", Icon("faith"), sermon->baseFaithReward->EvaluateFloat());
    AddLine(records,
            SermonLabel("ui_sermon_tooltip_base_reward") + "\n" + baseFaith + crowd + " + " +
                Money(sermon->baseMoneyReward->EvaluateFloat()) + "/" + crowd,
            body);

    const std::string success = SuccessRewards(sermon);
    if (!success.empty()) AddLine(records, SermonLabel("ui_sermon_tooltip_success_reward") + "\n" + success, body);
    AddSermonRewardItems(records, sermon->successRewardItem);

    // A buff id that leads to no perk simply leaves the line out.
    if (const Ref<PerkDef> buff = GameBalance::Me()->GetData<PerkDef>(sermon->successRewardBuff)) {
        AddLine(records,
                SermonLabel("ui_sermon_tooltip_buff") + " " + L(buff->id) + "(" +
                    PerkSystemData::GetFormattedDuration(buff->duration) + ")",
                body);
    }
}

// ---- Survey ----

void AddSurveyWidgets(UITooltip::Records& records, const Ref<ItemDef>& item, const Ref<SurveyDef>& survey,
                      bool hideStudyWidget) {
    const bool completed = IsSurveyCompleted(survey);
    const std::string runes = item->GetRunesAsString();
    const StyleField small = &UITooltip::smallDescriptionTextStyle;
    // The runes themselves are shown only after the survey is completed. Before that, question
    // marks tell that the item has some without giving them away, and an item without runes gets
    // neither line.
    if (!runes.empty() && completed) {
        AddLine(records, L("item_runes") + ": \n" + Styled(&UITooltip::descriptionTextStyle, runes), small);
    } else if (!runes.empty()) {
        AddLine(records, L("tut_survey_runes") + "???", small);
    }

    // Science fuel is told by the count of its first output. Missing outputs or a missing count
    // make it 0, and the line is left out.
    if (survey->isScienceFuelCraft) {
        const Ref<OutputItems> outputs = survey->outputItems;
        const bool hasOutput = outputs && !outputs->chanceOutputItems.IsEmpty();
        const Ref<MireExpression> count = hasOutput ? outputs->chanceOutputItems.First()->count : nullptr;
        const int science = count ? count->EvaluateInt() : 0;
        if (science > 0) {
            AddLine(records,
                    L("hint_science_decompose") + " " + Icon("science") +
                        Styled(&UITooltip::descriptionTextStyle, Format("{0}", science)),
                    small);
        }
        // This return stands outside the check on the count, so the study hint below is not
        // reached for science fuel even when no science line was written.
        return;
    }
    if (completed || hideStudyWidget) return;
    std::string techIcons;
    if (survey->techRed > 0) techIcons += Icon("tech_red");
    if (survey->techGreen > 0) techIcons += Icon("tech_green");
    if (survey->techBlue > 0) techIcons += Icon("tech_blue");
    // Tested before the separator is added, so a survey that gives no tech points doesn't leave a
    // separator with nothing under it.
    if (techIcons.empty()) return;
    AddSeparatorUnlessEndsWithOne(records);
    AddLine(records, L("hint_survey_noun") + ":\n" + L("survey_not_complete") + " (" + techIcons + ")", small);
}

// ---- Effects ----

std::string PerkText(const Ref<PerkDef>& perk) {
    // The name gets its own style only when a description in brackets follows it. Alone, it takes
    // the style of the line around it.
    if (!HasText(perk->id + "_d")) return L(perk->id);
    return Styled(&UITooltip::perkDescriptionTextStyle, L(perk->id)) + " (" + L(perk->id + "_d") + ")";
}

// A resource without a display entry uses its own type name as the name of the icon.
std::string ResIcon(const std::string& type) {
    const std::optional<GameResIconConfig> display =
        GameResDisplayConfig::GetConfigForRes(type, GameResIconType::Common);
    return Icon(display ? display->iconName : type);
}

// Any weapon type other than the bow and the pike is drawn with the sword.
std::string AttackIcon(ItemType type) {
    if (type == ItemType::Bow) return Icon("equip_icon_arrow");
    if (type == ItemType::Pike) return Icon("squad_equip_icon-spear");
    return Icon("equip_icon_sword");
}

// Writes the label, then resources parted by spaces, then perks parted by commas, such as "On use:
// +5 +3, Perk (what it does)". The caller checks beforehand that the item can be used and has a
// resource or a perk to name.
std::string OnUseLine(const ItemEffectRanges& ranges, const Ref<ItemDef>& first) {
    std::string line = L("ui_effect_on_use");
    // A tool's resources are kept out of this line. Its energy has a line of its own in
    // AddItemEffectWidgets.
    const bool writesResources = first->HasAnyGameResOnUse() && !first->isTool;
    if (writesResources) {
        line += ": ";
        List<std::string> values;
        // The first variant decides which resources are listed and in what order, while the
        // numbers come from the ranges over the variants.
        for (const std::string& type : ItemEffectRanges::OnUseTypes(first)) {
            const IntRange range = ranges.onUse.GetOrDefault(type);
            values.Add(UITooltip::FormatOnUseResRange(ResIcon(type), range.min, range.max, type == "insanity"));
        }
        line += Strings::Join(" ", values);
    }
    const List<Ref<PerkDef>>& perks = first->GetPerksOnUse();
    if (!perks.IsEmpty()) {
        // The colon has already been written if resources stand before the perks, so a comma joins
        // them. Without resources the colon is still due.
        line += writesResources ? ", " : ": ";
        List<std::string> names;
        for (const Ref<PerkDef>& perk : perks) names.Add(PerkText(perk));
        line += Strings::Join(", ", names);
    }
    return line;
}

std::string SkullsText(const ItemEffectRanges& ranges) {
    return ItemDef::GetSkullsRangeAsString(ranges.redSkulls.min, ranges.redSkulls.max, ranges.whiteSkulls.min,
                                           ranges.whiteSkulls.max, Style(&UITooltip::redEffectTextStyle),
                                           Style(&UITooltip::descriptionTextStyle));
}

// "(skull) 1", counted as the runes and a body's own skulls are, where a lone skull would leave the reader guessing.
// Organs and embalming goods both name their skulls this way.
std::string SkullCountsText(const ItemEffectRanges& ranges) {
    std::string text;
    for (const auto& [range, icon] : {std::pair{ranges.redSkulls, "rskull"}, std::pair{ranges.whiteSkulls, "skull"}}) {
        // A colour that is zero throughout is skipped, and the gap is added only after earlier
        // text. Red 1 to 1 and white 2 to 3 give "(rskull) 1  (skull) 2-3", while red 0 to 0
        // leaves just the white part.
        if (range.min == 0 && range.max == 0) continue;
        if (!text.empty()) text += "  ";
        text += Icon(icon) + " " + UITooltip::FormatStyledIntRange(range.min, range.max);
    }
    return text;
}

// A filled order's reward is taken from its card on the board. Once taken, an order that is not wanted again leaves
// the board with its tick, and the traders' lists, where no card pays, send the keeper back to the board.
bool IsOnTheBoard(const VendorOrderData& order) {
    // With no running save or no vendor system, no order counts as being on the board.
    const Ref<GameSave> save = TownSave::Running();
    return save && save->vendorSystem && save->vendorSystem->IsOnTheBoard(order.guid);
}

std::string FilledOrderLine(const UIVendorOrderWidgetData& card, const VendorOrderData& order) {
    // The order of the tests matters. An order gone from the board is told as paid wherever its
    // card is shown, and only then does a negative index pick out a card of the traders' lists. A
    // card on the board itself names the key that takes the reward.
    if (!IsOnTheBoard(order)) return L("ui_vendor_order_done_paid");
    if (card.IndexInOrders < 0) return L("ui_vendor_order_done_on_board");
    return MireLocBase::L("ui_vendor_order_done_mark", MireGameKeyTip::KeyName(GameKey::Select));
}

}  // namespace

// ---- Entry points ----

void UITooltip::AddItemWidgets(Records& records, const Ref<ItemDef>& item, bool addHeader,
                               const std::string& headerPrefix, bool hideStudyWidget, bool hideCraftedAtWidget,
                               const List<Ref<ItemDef>>& qualityVariants, bool showUseHint) {
    // A null item adds nothing, not even a header, so the caller's records stay as they were.
    if (!item) return;
    if (addHeader) {
        AddHeader(records, TryConstructHeaderWithPrefix(item->GetHeader(), headerPrefix));
        AddSeparator(records);
    }
    // A sermon takes its own path and leaves out the description, effects, survey and use hint. If
    // its definition is missing, the error is logged and the item goes on to the common tooltip
    // instead of showing only a header.
    if (item->type == ItemType::Preach) {
        if (const Ref<SermonDef> sermon = GameBalance::GetSermonDef(item->id)) {
            AddSermonWidgets(records, sermon);
            AddItemCraftedAtLine(records, item, hideCraftedAtWidget);
            TryAddPrMachineLoadDaysWidget(records, item);
            return;
        }
        Log::Error("SermonDef is null for itemDef: " + item->id + ". Show common tooltip");
    }
    // The separator depends on the description, so an item without one doesn't get two separators
    // in a row after its header.
    if (TryAddItemDescription(records, item)) AddSeparator(records);
    AddItemEffectWidgets(records, item, qualityVariants);
    if (const Ref<SurveyDef> survey = GameBalance::GetSurveyDefForItemOrNull(item->id)) {
        AddSurveyWidgets(records, item, survey, hideStudyWidget);
    }
    AddItemCraftedAtLine(records, item, hideCraftedAtWidget);
    if (showUseHint) TryAddItemUseHintWidget(records, item);
    TryAddPrMachineLoadDaysWidget(records, item);
}

void UITooltip::AddItemEffectWidgets(Records& records, const Ref<ItemDef>& item,
                                     const List<Ref<ItemDef>>& qualityVariants) {
    if (!item) return;
    // The first variant decides which lines appear and gives their icons and labels, while the
    // numbers span the variants. The list must therefore hold at least one definition, and the
    // variants should be of one kind.
    const List<Ref<ItemDef>> variants = ItemEffectRanges::ResolveItemEffectVariants(item, qualityVariants);
    const ItemEffectRanges ranges = ItemEffectRanges::Over(variants);
    const Ref<ItemDef> first = variants.First();
    const StyleField small = &UITooltip::smallDescriptionTextStyle;
    const auto add = [&](std::string text) { AddLine(records, std::move(text), small); };
    const auto styledRange = [](const IntRange& range) { return FormatStyledIntRange(range.min, range.max); };

    const bool isBodyPart = first->IsInGroup(BODY_PART_GROUP);
    // Here it only matters whether this text is empty. The visible counts are written by
    // SkullCountsText, for body parts and embalming goods alike.
    const std::string skulls = SkullsText(ranges);
    if (isBodyPart && !skulls.empty()) add(L("ui_skulls") + ": " + SkullCountsText(ranges));
    if (!first->qualityIcon.empty() && ranges.quality.max != 0) {
        add(L("icon_" + first->qualityIcon) + ": " + Icon(first->qualityIcon) + " " + styledRange(ranges.quality));
    }
    if (first->isTool && first->HasGameResOnUse("energy")) {
        // Icon and number are held together, so a line break can't part them.
        add(L("ui_energy_cons") + ": " + NoBreak(ResIcon("energy") + styledRange(ranges.energy)));
    }
    if (first->isTool && ranges.talentBonus.max > 0 && !first->talentIds.IsEmpty()) {
        add(L("ui_mastery") + ": +" + Icon(first->talentIds.First()) + " " + styledRange(ranges.talentBonus));
    }
    // Damage is hidden only when both ends are zero, so a range from 0 to 3 is still shown.
    if (first->isWeapon && (ranges.damage.min != 0 || ranges.damage.max != 0)) {
        add(L("ui_attack") + ": " + AttackIcon(first->type) + styledRange(ranges.damage));
    }
    // Armour has no defence value of its own here: its quality range is shown as the defence.
    if (first->type == ItemType::BodyArmor && ranges.quality.max != 0) {
        add(L("ui_defence") + ": " + Icon("equip_icon_armor") + styledRange(ranges.quality));
    }
    if (first->CanBeUsed() && (first->HasAnyGameResOnUse() || !first->GetPerksOnUse().IsEmpty())) {
        add(OnUseLine(ranges, first));
    }
    if (!first->bodyLinkedPerk.empty()) {
        if (const Ref<PerkDef> perk = GameBalance::Me()->GetData<PerkDef>(first->bodyLinkedPerk)) {
            add(L("ui_body_linked_perk") + ": " + PerkText(perk));
        }
    }
    // The red range is looked at only inside this check, so a collar without a white range shows
    // neither line.
    if (first->type == ItemType::Collar && ranges.whiteCollar.has) {
        const std::string range = FormatIntRange(ranges.whiteCollar.min, ranges.whiteCollar.max);
        add(L("ui_skulls_white") + ": " + Styled(&UITooltip::descriptionTextStyle, Icon("skull") + range));
        if (ranges.redCollar.has) {
            const std::string red = FormatIntRange(ranges.redCollar.min, ranges.redCollar.max);
            add(L("ui_skulls_red") + ": " + Styled(&UITooltip::descriptionTextStyle, Icon("rskull") + red));
        }
    }
    if (first->type == ItemType::Embalm && !skulls.empty()) {
        add(L("ui_embalming_effect") + ":\n" + SkullCountsText(ranges));
    }
    if (first->type == ItemType::Bag) {
        // Each side is a range of its own: a width of 3 and a height of 2 to 3 read "3x2-3".
        add(L("ui_bag_size") + ": " + styledRange(ranges.bagSizeX) + "x" + styledRange(ranges.bagSizeY));
    }
    if (ranges.talentValue.max >= 1 && !first->talentType.empty()) {
        // The label brings its own ending, a space for seeds and a colon for the rest, so the icon
        // can follow directly.
        const std::string label = first->isSeed ? L("item_tooltip_required_mastery") + " " : L("ui_mastery") + ": ";
        add(label + Icon(first->talentType) + " " + styledRange(ranges.talentValue));
    }
}

bool UITooltip::TryAddDescriptionWidget(Records& records, const std::string& id) {
    const std::string key = id + "_d";
    // The text is checked first, so a missing translation adds no line and the caller learns of it
    // from the result.
    if (!HasText(key)) return false;
    AddLine(records, L(key), &UITooltip::descriptionTextStyle);
    return true;
}

// The first match wins: an item that opens the notes window and can also be equipped gets the
// reading hint. An empty result means that there is no hint.
std::string UITooltip::GetItemUseHintLocId(const Ref<ItemDef>& item) {
    if (item->HasOnUseFunction("SuperUnlockBodyCustomization")) return "hint_use_clothes";
    if (item->isSeed) return "hint_use_seeds";
    if (item->HasOnUseFunction("OpenNotesWindow")) return "hint_use_read";
    if (item->CanItemBeEquipped()) return "hint_use_tool_belt";
    return {};
}

bool UITooltip::TryAddItemUseHintWidget(Records& records, const Ref<ItemDef>& item) {
    const std::string id = GetItemUseHintLocId(item);
    // Must come before the separator, or items without a hint would end with an empty group.
    if (id.empty()) return false;
    AddSeparatorBeforeGroup(records);
    // A hint that names where it works names the key that opens that window, for the keyboard or the pad in hand.
    AddLine(records, MireLocBase::L(id, ControllerIconLibrary::GetIconId(GameKey::CharacterWindow)),
            &UITooltip::smallDescriptionTextStyle);
    return true;
}

void UITooltip::TryAddPrMachineLoadDaysWidget(Records& records, const Ref<ItemDef>& item) {
    const Ref<GameBalance> balance = GameBalance::Me();
    // An item that isn't in the cache can't be loaded for any days and leaves here, before the
    // separator. The lookup below relies on this check.
    if (!balance || !balance->prMachineLoadItemDaysCache.Contains(item->id)) return;
    AddSeparatorBeforeGroup(records);
    const int days = balance->prMachineLoadItemDaysCache[item->id];
    // One day has a sentence of its own that takes no number. Other counts are filled into the
    // common one.
    const std::string text =
        days == 1 ? L("pr_machine_tooltip_item_one") : MireLocBase::L("pr_machine_tooltip_item", days);
    AddLine(records, text, &UITooltip::smallDescriptionTextStyle);
}

// Equal ends are written once: 2 and 2 give "2", 1 and 3 give "1-3".
std::string UITooltip::FormatIntRange(int min, int max) {
    return min == max ? Format("{0}", min) : Format("{0}-{1}", min, max);
}

std::string UITooltip::FormatStyledIntRange(int min, int max) {
    return Styled(&UITooltip::descriptionTextStyle, FormatIntRange(min, max));
}

// Sign and colour follow the range: 5 to 5 gives a green "+5", 3 to 5 a green "+3-5", and -4 to -4
// a red "-4". Zero to zero counts as a gain and gives a green "+0".
std::string UITooltip::FormatOnUseResRange(const std::string& icon, int min, int max, bool isInsanity) {
    StyleField style = &UITooltip::redEffectTextStyle;
    std::string text = min == max ? Format("{0}", min) : Format("{0}-{1}", min, max);
    if (min >= 0 && max >= 0) {
        style = &UITooltip::greenEffectTextStyle;
        text = min == max ? Format("+{0}", min) : Format("+{0}-{1}", min, max);
    } else if (max > 0) {
        // Reached only with a minimum below zero and a maximum above it. The gain gets a plus of
        // its own, so -2 to 3 reads "-2-+3" in the neutral style.
        style = &UITooltip::descriptionTextStyle;
        text = Format("{0}-{1}", min, max >= 1 ? Format("+{0}", max) : Format("{0}", max));
    }
    // Comes last to override the colour chosen above. The signs stay as they are.
    if (isInsanity) style = &UITooltip::blackEffectTextStyle;
    return NoBreak(icon + Styled(style, text));
}

namespace {

// An item in a slot of its own (the belt's, a zombie's hand) or on the keeper's belt, wherever it is shown, is already
// where it works, so the hint of how to put it on is left out.
bool IsWornAlready(const Ref<UIItemCell>& cell, const Ref<Item>& item) {
    // A cell with a text for its empty state is a slot of its own, so the keeper's belt needn't be
    // looked at.
    if (!cell->EmptySlotTooltip().empty()) return true;
    const Ref<PlayerData> keeper = MainGame::GetPlayerData();
    // A cell that shows only a count has no item, so the definition stays null, the answer is no
    // and the hint is kept.
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    return keeper && definition && keeper->EquippedItemOfType(definition->type) == item;
}

}  // namespace

void UITooltip::ShowItemCell(const Ref<UIItemCell>& cell) {
    if (!cell) return;
    // The first case that fits wins: the cell's own action, an output preview, the text of an
    // empty slot, and last the item. The cell's own action replaces the whole tooltip, so nothing
    // below is added to it.
    if (const Callback<void(Ref<UIItemCell>)> custom = cell->CustomTooltipShowAction) {
        custom(cell);
        return;
    }
    if (cell->DisplayingOutputPreview()) {
        ShowCraftOutputCell(cell);
        return;
    }
    if (!cell->ShowsSomething() && !cell->EmptySlotTooltip().empty()) {
        ShowSimpleInfo(cell, MireLocBase::L(cell->EmptySlotTooltip()));
        return;
    }
    const Ref<Item> item = cell->DisplayingItem();
    Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    // An item's own definition goes before that of a bare count, which is asked only when the
    // first is missing.
    if (!definition && cell->DisplayingItemCount()) definition = cell->DisplayingItemCount()->Def();
    if (!definition || definition->id.empty() || definition->id == ItemDef::EMPTY_ITEM_ID) return;

    Records records;
    AddItemWidgets(records, definition, true, {}, false, false, {}, !IsWornAlready(cell, item));
    int red = 0;
    int white = 0;
    // These counts belong to this one item and not to its definition. AddItemWidgets sees only the
    // definition, so they are added here.
    if (CorpseSkullQuality::TryRead(item, red, white)) {
        AddLine(
            records,
            L("ui_skulls") + ": " + Icon("rskull") + Format("{0}", red) + "  " + Icon("skull") + Format("{0}", white),
            &UITooltip::smallDescriptionTextStyle);
    }
    if (!cell->ExtraRedTooltipLocId.empty()) {
        AddSeparatorBeforeGroup(records);
        AddLine(records, L(cell->ExtraRedTooltipLocId), &UITooltip::redEffectTextStyle);
    }
    ShowRecordsAt(std::move(records), cell->GetRectTransform(), {}, ResolvePlacementPriority(cell));
}

namespace {

// The item that stands for a craft's result: its first output, else the first item of its last output group.
Ref<ItemDef> ShownOutputItem(const Ref<CraftDefBase>& craft) {
    const Ref<OutputItems> outputs = craft->outputItems;
    if (!outputs) return nullptr;
    const Ref<GameBalance> balance = GameBalance::Me();
    const auto definitionOf = [&](const Ref<ChanceOutputItem>& output) -> Ref<ItemDef> {
        // The id of a star group names a list of items, so it is looked up in the cache instead of
        // among the definitions. Its first item stands for the group, and an empty group gives
        // null.
        if (!output->isStarGroup) return balance->GetData<ItemDef>(output->id);
        const List<Ref<ItemDef>> stars = balance->starGroupItemsCache.GetOrDefault(output->id);
        return stars.IsEmpty() ? nullptr : stars.First();
    };
    if (!outputs->chanceOutputItems.IsEmpty()) {
        // A first output whose definition can't be found doesn't end the search. The groups are
        // tried next.
        if (const Ref<ItemDef> first = definitionOf(outputs->chanceOutputItems.First())) return first;
    }
    Ref<ItemDef> found;
    for (const Ref<GroupChanceOutputItem>& group : outputs->groupChanceOutputItems) {
        if (group->chanceItems.IsEmpty()) continue;
        // Later groups overwrite earlier ones, but only with an item that was found. Groups giving
        // A, B and nothing end with B.
        if (const Ref<ItemDef> item = definitionOf(group->chanceItems.First())) found = item;
    }
    return found;
}

}  // namespace

void UITooltip::ShowCraftOutputCell(const Ref<UIItemCell>& cell) {
    if (!cell) return;
    const Ref<OutputPreview> preview = cell->DisplayingOutputPreview();
    // A mix whose result is still unknown gets no tooltip, since that would name the item.
    if (!preview || AlchemyMixDef::IsUnknownMixResult(preview->craftId)) return;
    const Ref<CraftDef> craft = GameBalance::GetCraftDef(preview->craftId);
    // One id may belong to a craft or to an alchemy mix. The craft is tried first and the mix only
    // if there is none.
    const Ref<CraftDefBase> definition =
        craft ? Ref<CraftDefBase>(craft) : Ref<CraftDefBase>(GameBalance::GetAlchemyMixDef(preview->craftId));
    if (!definition) return;
    const Ref<ItemDef> item = ShownOutputItem(definition);
    if (!item) {
        ShowCraftWithoutItem(cell, definition);
        return;
    }

    Records records;
    // Only a craft lists its possible results, which widen the numbers into ranges. An alchemy mix
    // passes an empty list.
    const List<Ref<ItemDef>> variants = craft ? craft->GetPossibleResultingItemDefs() : List<Ref<ItemDef>>{};
    AddItemWidgets(records, item, true, {}, false, false, variants);
    ShowRecordsAt(std::move(records), cell->GetRectTransform(), {}, ResolvePlacementPriority(cell));
}

void UITooltip::ShowMultiAnswerIcon(const Ref<UIMultiAnswerIcon>& icon) {
    if (!icon) return;
    Records records;
    // An order goes before an item count. If the ordered item can't be found, nothing is shown and
    // the count isn't tried instead.
    if (const Ref<VendorOrderDef> order = icon->GetVendorOrderDef()) {
        const Ref<ItemDef> ordered = GameBalance::Me()->GetData<ItemDef>(order->itemId);
        if (!ordered) return;
        const std::string header = Format("[{0}]x{1}", ordered->GetHeader(), order->count);
        AddHeader(records, TryConstructHeaderWithPrefix(header, L("ui_order_header_tooltip")));
        // The header with the ordered count, such as "[Berries]x3", is already written, so the
        // item's own is turned off. The study hint is hidden as well, while the stations that
        // craft the item are kept.
        AddItemWidgets(records, ordered, false, {}, true, false);
    } else {
        const Ref<ItemCount> count = icon->GetItemCount();
        const Ref<ItemDef> definition = count ? count->Def() : nullptr;
        if (!definition) return;
        AddItemWidgets(records, definition);
    }
    ShowRecordsAt(std::move(records), RectTransform::Of(icon));
}

void UITooltip::ShowOrderWidget(const Ref<UIVendorOrderWidget>& card) {
    const Ref<UIVendorOrderWidgetData> record = card ? card->Data() : nullptr;
    const Ref<VendorOrderData> order = record ? record->VendorOrderData : nullptr;
    const Ref<VendorOrderDef> definition = order ? order->Definition() : nullptr;
    const Ref<ItemDef> ordered = definition ? GameBalance::Me()->GetData<ItemDef>(definition->itemId) : nullptr;
    // Each step above gives null when the one before it did, so this one check covers them all.
    // Below it, the record, the order and its definition can be used without further checks.
    if (!ordered) return;
    Records records;
    AddItemWidgets(records, ordered);
    AddLine(records,
            Format("{0}: {1}+{2}", L("ui_vendor_order_reward_tooltip"), Icon("happiness"),
                   definition->happinessReward->EvaluateInt()),
            &UITooltip::descriptionTextStyle);
    // The card's marks are explained in words: the tick of a filled order, the warning mark of an urgent one and the
    // arrows of one wanted every week.
    if (order->state == VendorOrderState::Finished) {
        AddLine(records, FilledOrderLine(*record, *order), &UITooltip::descriptionTextStyle);
    } else if (order->IsFinishedThisWeek()) {
        AddLine(records, L("ui_vendor_order_done_this_week"), &UITooltip::descriptionTextStyle);
    } else if (definition->isUrgent) {
        AddLine(records, L("ui_vendor_order_urgent_tooltip") + ": " + Icon("day_pride"),
                &UITooltip::descriptionTextStyle);
        AddLine(records, L("ui_vendor_order_urgent_mark"), &UITooltip::descriptionTextStyle);
    }
    // An open order is neither finished for good nor finished this week. The weekly mark and the
    // note about the board are added apart from the states above, so an urgent order can show them
    // too.
    const bool isOpen = order->state != VendorOrderState::Finished && !order->IsFinishedThisWeek();
    if (definition->isRenewable && isOpen) {
        AddLine(records, L("ui_vendor_order_renewable_mark"), &UITooltip::descriptionTextStyle);
    }
    // In the traders' lists an order that a place on the board holds can't be picked a second time.
    if (isOpen && record->IndexInOrders < 0 && IsOnTheBoard(*order)) {
        AddLine(records, L("ui_vendor_order_already_on_board"), &UITooltip::descriptionTextStyle);
    }
    ShowRecordsAt(std::move(records), card->GetRectTransform());
}

// A work that makes no item, such as an organ cut out of a body, is told by its name and what it does.
void UITooltip::ShowCraftWithoutItem(const Ref<UIItemCell>& cell, const Ref<CraftDefBase>& craft) {
    // Cell and craft must both be set. ShowCraftOutputCell checks them before calling. The craft's
    // id serves as the key of its name, and the description is added only if it has been
    // translated.
    Records records;
    AddHeader(records, L(craft->id));
    if (HasText(craft->id + "_d")) AddLine(records, L(craft->id + "_d"), &UITooltip::smallDescriptionTextStyle);
    ShowRecordsAt(std::move(records), cell->GetRectTransform(), {}, ResolvePlacementPriority(cell));
}

}  // namespace hollowmere
