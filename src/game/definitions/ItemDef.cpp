/*
 * Loads item definitions, works out their derived fields and answers questions about use,
 * equipment, runes, skulls and texts. The REFLECT block ties fields to data columns and runs
 * FillDerivedFields after loading, which sets the flags, icon and star quality that the other
 * methods read. Conditions and amounts are expressions evaluated when asked for, while perks and
 * runes are also cached in the item. The text methods build strings out of font icons and
 * localized texts, where a star item can borrow the texts of its star group.
 */
#include "game/definitions/ItemDef.h"

#include "engine/reflect/Reflect.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/GameConsts.h"
#include "game/definitions/MireConsts.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TechDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/controls/UIExtensions.h"

namespace hollowmere {
namespace {

// An empty word adds nothing, not even a space, so callers can pass parts that may be missing.
void AppendWord(std::string& text, std::string_view word) {
    if (word.empty()) return;
    if (!text.empty()) text += ' ';
    text += word;
}

// A null style leaves the text plain, which is why GetSkullsRangeAsString can default its value
// style to null.
std::string Styled(const Ref<TextStyle>& style, const std::string& text) {
    return style ? style->ApplyStyleToString(text) : text;
}

// Equal ends are drawn as that many icons: -2 to -2 gives a minus and two skulls. Different ends
// give one icon and numbers: 1 to 3 gives the icon and "1-3". Zero to zero gives an empty string,
// which AppendWord then skips.
std::string SkullRange(int min, int max, std::string_view iconId, const Ref<TextStyle>& minusStyle,
                       const Ref<TextStyle>& valueStyle) {
    if (min == 0 && max == 0) return {};
    // A maximum of 0 counts as negative too, so -2 to 0 is shown as a minus, the icon and "0-2".
    const bool isNegative = max < 1;
    const std::string sign = isNegative ? Styled(minusStyle, "-") : "";
    const std::string icon = UIExtensions::FontIcon(iconId);
    if (min == max) return sign + Strings::Repeat(icon, std::abs(min));

    // The minus is already drawn in front, so the ends lose their sign and swap places to keep the
    // smaller number first: -3 to -1 becomes "1-3".
    const int from = isNegative ? std::min(std::abs(min), -max) : min;
    const int to = isNegative ? std::max(std::abs(min), -max) : max;
    return sign + icon + Styled(valueStyle, Format("{0}-{1}", from, to));
}

// Both ends are included: 2 to 4 accepts 4 and rejects 5. The collar fields start as 0 and 0, so a
// border that was never set accepts any count.
bool IsWithinBorders(int count, int min, int max) { return min >= max || (min <= count && count <= max); }

bool IsOneOf(ItemType type, std::initializer_list<ItemType> types) { return std::ranges::count(types, type) > 0; }

// Items with stars fall back on the texts of their group.
std::string TextId(const ItemDef& item, const std::string& suffix) {
    // A text of the item's own wins. For "carrot:2" with suffix "_d", "carrot:2_d" is tried first,
    // then "carrot_d" is used without a check that it exists.
    const bool usesGroup = item.qualityType == ItemDef::QualityType::Star && !MireLocBase::HasL(item.id + suffix);
    return (usesGroup ? item.StarGroupId() : item.id) + suffix;
}

}  // namespace

REFLECT_ENUM_RANGE(ItemType, 0, 666);
REFLECT_ENUM(ItemSize);
REFLECT_ENUM(DockPointTag);
REFLECT_ENUM(ItemDef::QualityType);

REFLECT(ToolTypeDef, BalanceBaseObject) { FIELD(talentIds).AUTO_PARSE("talent_ids"); }

// AUTO_PARSE names the source column, which often differs from the field name. Fields without it
// are registered but have no column here; FillDerivedFields sets many of them.
REFLECT(ItemDef, BalanceBaseObject) {
    FIELD(itemGroupIds).AUTO_PARSE("group");
    FIELD(stackCount).AUTO_PARSE("stack_count");
    FIELD(type).AUTO_PARSE("type");
    FIELD(itemSize);
    FIELD(inventorySize).AUTO_PARSE("inventory_size");
    FIELD(quality).AUTO_PARSE("quality");
    FIELD(qualityType).AUTO_PARSE("quality_type");
    FIELD(qualityIcon).AUTO_PARSE("quality_icon");
    FIELD(talentBonus).AUTO_PARSE("talent_bonus");
    FIELD(talentType).AUTO_PARSE("talent_type");
    FIELD(talentValue).AUTO_PARSE("talent_value");
    FIELD(canBeUsed).AUTO_PARSE("can_be_used").PURE_VALUE(Bool);
    FIELD(stayOnUse).AUTO_PARSE("stay_on_use");
    FIELD(gameResOnUse).AUTO_PARSE("add_res_on_use");
    FIELD(onUseExpressions).AUTO_PARSE("exp_on_use");
    FIELD(onUseSound).AUTO_PARSE("on_use_sound");
    FIELD(canNotBeDestroyed).AUTO_PARSE("cannot_be_destr").PURE_VALUE(Bool);
    FIELD(isQuestItem).AUTO_PARSE("is_quest_item");
    FIELD(hasDurability).AUTO_PARSE("has_durability");
    FIELD(durDecreaseOnUse).AUTO_PARSE("dur_decrease_on_use");
    FIELD(canBeUsedInAlchemy).AUTO_PARSE("can_be_used_in_alchemy");
    FIELD(runesRed).AUTO_PARSE("runes_r");
    FIELD(runesGreen).AUTO_PARSE("runes_g");
    FIELD(runesBlue).AUTO_PARSE("runes_b");
    FIELD(onDropCollected).AUTO_PARSE("on_drop_collected");
    FIELD(isLinkedToWgo).AUTO_PARSE("is_linked_to_wgo");
    FIELD(redSkulls).AUTO_PARSE("red_skulls");
    FIELD(whiteSkulls).AUTO_PARSE("white_skulls");
    FIELD(bodyLinkedPerk).AUTO_PARSE("body_linked_perk");
    FIELD(redSkullsMinCollar);
    FIELD(redSkullsMaxCollar);
    FIELD(whiteSkullsMinCollar);
    FIELD(whiteSkullsMaxCollar);
    FIELD(isProduct).AUTO_PARSE("is_product");
    FIELD(basePrice).AUTO_PARSE("base_price");
    FIELD(isStaticCost).AUTO_PARSE("is_static_cost");
    FIELD(bagItemGroups).AUTO_PARSE("bag_item_groups");
    FIELD(bagSizeX).AUTO_PARSE("bag_size_x");
    FIELD(bagSizeY).AUTO_PARSE("bag_size_y");
    FIELD(staminaCost).AUTO_PARSE("stamina_cost").PURE_VALUE(Float);
    FIELD(damage).AUTO_PARSE("damage");
    FIELD(atkRange).AUTO_PARSE("atk_range");
    FIELD(atkPause).AUTO_PARSE("atk_pause");
    FIELD(knockbackForce).AUTO_PARSE("knockback_force");
    FIELD(dockPointTag).AUTO_PARSE("target_filter_dock_point_tag");
    FIELD(expressionsOnSell).AUTO_PARSE("expr_on_sell");
    FIELD(expressionsOnBuy).AUTO_PARSE("expr_on_buy");
    FIELD(isBag);
    FIELD(isSeed);
    FIELD(isFertilizer);
    FIELD(isBattlePotion);
    FIELD(isTechPoint);
    FIELD(isTool);
    FIELD(isWeapon);
    FIELD(isFuel);
    FIELD(isMainOrgan);
    FIELD(isOrganMistake);
    FIELD(iconId);
    FIELD(bagSize);
    FIELD(sortOrder);
    FIELD(talentIds);
    FIELD(customIcon).AUTO_PARSE("custom_icon");
    AFTER_LOAD(FillDerivedFields);
}

void ItemDef::FillDerivedFields() {
    using namespace GameConsts::Groups;
    using enum ItemType;

    int stars = 0;
    // "carrot:2" leaves "2" and becomes a star item of quality 2. The second test keeps out an id
    // that is just a number, such as "12", which would parse although it has no star part.
    if (Strings::TryParse(Strings::RemovePrefix(id, StarGroupId() + ":"), stars) && id != StarGroupId()) {
        qualityType = QualityType::Star;
        // A quality given in the data wins over the number in the id.
        if (quality == 0) quality = stars;
    }
    if (stackCount < 1) stackCount = 1;
    // The default uses the star group, so "carrot:1" and "carrot:2" share "i_carrot". An icon that
    // is already set stays.
    if (iconId.empty()) iconId = customIcon.empty() ? "i_" + StarGroupId() : customIcon;
    if (bagSize == 0) bagSize = bagSizeX * bagSizeY;

    // The flags are combined with |=, so one that is already true stays true and running this
    // again changes nothing.
    isBag |= type == Bag;
    isSeed |= IsInGroup(SEED_ITEM_GROUP);
    isFertilizer |= IsInGroup(FERTILIZER_ITEM_GROUP);
    isBattlePotion |= IsInGroup(BATTLE_POTION_ITEM_GROUP);
    // Items that stand for a game resource carry a prefix in their id, which has to come off
    // before the lookup among the tech resources.
    isTechPoint |= TechDef::FlyingReses.Contains(Strings::RemovePrefix(id, MireConsts::ITEM_FROM_GAME_RES_ATOM_PREFIX));
    isTool |= IsInGroup(TOOL_ITEM_GROUP) || IsOneOf(type, {Axe, Shovel, Pickaxe, Hammer});
    isWeapon |= IsInGroup(WEAPON_ITEM_GROUP) || IsOneOf(type, {Sword, Bow, Pike});
    isFuel |= IsInGroup(FUEL_ITEM_GROUP);
    isOrganMistake |= IsInGroup(ORGAN_MISTAKE_ITEM_GROUP);
    isMainOrgan |= MireConsts::MAIN_ORGANS_TYPES.Contains(type);
}

// Fills a new item field by field, so a new field reaches copies only if it is added here.
// FillDerivedFields does not run, so derived values such as iconId are copied as they are.
// Expressions held by Ref are shared with the original, and the perk and rune caches start out
// empty.
Ref<ItemDef> ItemDef::Copy() const {
    const Ref<ItemDef> copy = New<ItemDef>();
    copy->itemGroupIds = itemGroupIds;
    copy->stackCount = stackCount;
    copy->customIcon = customIcon;
    copy->type = type;
    copy->itemSize = itemSize;
    copy->inventorySize = inventorySize;
    copy->quality = quality;
    copy->qualityType = qualityType;
    copy->talentBonus = talentBonus;
    copy->talentType = talentType;
    copy->talentValue = talentValue;
    copy->canBeUsed = canBeUsed;
    copy->gameResOnUse = gameResOnUse;
    copy->onUseExpressions = onUseExpressions;
    copy->canNotBeDestroyed = canNotBeDestroyed;
    copy->isQuestItem = isQuestItem;
    copy->hasDurability = hasDurability;
    copy->durDecreaseOnUse = durDecreaseOnUse;
    copy->canBeUsedInAlchemy = canBeUsedInAlchemy;
    copy->runesRed = runesRed;
    copy->runesGreen = runesGreen;
    copy->runesBlue = runesBlue;
    copy->onDropCollected = onDropCollected;
    copy->isLinkedToWgo = isLinkedToWgo;
    copy->redSkulls = redSkulls;
    copy->whiteSkulls = whiteSkulls;
    copy->isProduct = isProduct;
    copy->basePrice = basePrice;
    copy->isStaticCost = isStaticCost;
    copy->bagItemGroups = bagItemGroups;
    copy->bagSizeX = bagSizeX;
    copy->bagSizeY = bagSizeY;
    copy->isBag = isBag;
    copy->isSeed = isSeed;
    copy->isFertilizer = isFertilizer;
    copy->isTechPoint = isTechPoint;
    copy->isTool = isTool;
    copy->isWeapon = isWeapon;
    copy->isFuel = isFuel;
    copy->isMainOrgan = isMainOrgan;
    copy->isOrganMistake = isOrganMistake;
    copy->iconId = iconId;
    copy->sortOrder = sortOrder;
    copy->talentIds = talentIds;
    return copy;
}

// Evaluated anew on each call, so the answer can change when the expression depends on something
// that changes.
bool ItemDef::CanBeUsed() const { return canBeUsed->EvaluateBool(); }

bool ItemDef::CanBePinnedToHotBar() const { return CanBeUsed() || isSeed || isFertilizer || isBattlePotion; }

bool ItemDef::CanNotBeDestroyed() const { return canNotBeDestroyed->EvaluateBool(); }

bool ItemDef::IsGardenItem() const {
    using namespace GameConsts::Groups;
    return IsInGroup(SEED_ITEM_GROUP) || IsInGroup(SEEDABLE_ITEM_GROUP) || IsInGroup(CROP_ITEM_GROUP);
}

bool ItemDef::IsInGroup(std::string_view groupId) const {
    return itemGroupIds.Any([&](const std::string& own) { return own == groupId; });
}

// Without a colon, find returns npos and substr gives the whole id.
std::string ItemDef::StarGroupId() const { return id.substr(0, id.find(':')); }

// Bags never go into bags. One shared group is enough, and a bag that lists no groups accepts
// nothing. The bag must not be null.
bool ItemDef::CanBeInsertedInBag(const Ref<ItemDef>& bag) const {
    return !isBag && bag->bagItemGroups.Any([this](const std::string& groupId) { return IsInGroup(groupId); });
}

bool ItemDef::CanItemBeEquipped() const {
    using enum ItemType;
    return IsFightingEquipment() ||
           IsOneOf(type, {Axe, Shovel, Pickaxe, Hammer, FishingRod, SurgicalKit, Reagents, SmallTools, Book, Talisman});
}

// Narrower than isWeapon in one way and wider in another: a Pike is a weapon but not in this list,
// while BodyArmor is in it without its type making it a weapon.
bool ItemDef::IsFightingEquipment() const {
    return IsOneOf(type, {ItemType::Sword, ItemType::BodyArmor, ItemType::Bow});
}

GameRes ItemDef::GetGameResOnUse() const {
    GameRes gains;
    for (const ExpressionGameRes& gain : gameResOnUse.Items()) gains.Add(gain.name, gain.expression->EvaluateFloat());
    return gains;
}

// Several entries for one resource add up, so 2 and 3 give 5. A resource that is not listed gives
// 0.
float ItemDef::GetGameResOnUse(std::string_view resId) const {
    return gameResOnUse.Sum(
        [&](const ExpressionGameRes& gain) { return gain.name == resId ? gain.expression->EvaluateFloat() : 0.0f; });
}

// Looks at names only, so it is true even if the amount evaluates to 0.
bool ItemDef::HasGameResOnUse(std::string_view resId) const {
    return gameResOnUse.Any([&](const ExpressionGameRes& gain) { return gain.name == resId; });
}

bool ItemDef::HasAnyGameResOnUse() const { return !GetGameResOnUse().IsEmpty(); }

const List<Ref<PerkDef>>& ItemDef::GetPerksOnUse() {
    // exchange sets the flag and returns its old value, so only the first call searches and an
    // empty result is remembered too. The perk definitions must be loaded by then, as later calls
    // return the same list.
    if (std::exchange(perksCached, true)) return perksOnUseCache;
    for (const Ref<MireExpression>& rule : onUseExpressions) {
        const std::string& text = rule->GetRawExpressionString();
        // AddPerk("x") splits at the quotes into AddPerk(, x and the closing bracket, so part 1 is
        // the perk id. Fewer than three parts means there is no closed pair of quotes.
        const List<std::string> betweenQuotes = Strings::Split(text, '"');
        if (!text.starts_with("AddPerk") || betweenQuotes.Count() < 3) continue;
        // Ids without a perk definition are skipped, so the list holds no null entries.
        if (const Ref<PerkDef> perk = GameBalance::Me()->GetData<PerkDef>(betweenQuotes[1])) perksOnUseCache.Add(perk);
    }
    return perksOnUseCache;
}

bool ItemDef::HasOnUseFunction(std::string_view functionName) const {
    return DefinitionQueries::MentionsFunction(onUseExpressions, functionName);
}

// Red, green and blue go to x, y and z; FormatRunes relies on this order.
Vector3Int ItemDef::EvaluateRunes() const {
    return {runesRed->EvaluateInt(), runesGreen->EvaluateInt(), runesBlue->EvaluateInt()};
}

Vector3Int ItemDef::GetRunesAsVector3Int() {
    // Zero doubles as "not known yet", so an item without runes is evaluated on every call. Any
    // other result is kept for good, whereas GetRunesAsString always evaluates afresh.
    if (cachedBoostRunesAsVector3Int == Vector3Int()) cachedBoostRunesAsVector3Int = EvaluateRunes();
    return cachedBoostRunesAsVector3Int;
}

std::string ItemDef::GetRunesAsString() const { return FormatRunes(EvaluateRunes()); }

std::string ItemDef::FormatRunes(Vector3Int runes) {
    std::string text;
    const auto append = [&text](std::string_view runeIcon, int count) {
        // Colours with a count of 0 or less are left out: 2, 0, 1 gives the red icon with 2, a
        // space and the blue icon with 1.
        if (count > 0) AppendWord(text, Format("{0}{1}", UIExtensions::FontIcon(runeIcon), count));
    };
    append(MireConsts::RUNE_RED, runes.x);
    append(MireConsts::RUNE_GREEN, runes.y);
    append(MireConsts::RUNE_BLUE, runes.z);
    return text;
}

std::string ItemDef::GetSkullsAsString(const Ref<TextStyle>& minusStyle) const {
    // Passing each count as both ends makes SkullRange repeat the icon instead of printing a
    // number, so no value style is needed.
    return GetSkullsRangeAsString(redSkulls, redSkulls, whiteSkulls, whiteSkulls, minusStyle);
}

std::string ItemDef::GetSkullsRangeAsString(int redMin, int redMax, int whiteMin, int whiteMax,
                                            const Ref<TextStyle>& minusStyle, const Ref<TextStyle>& valueStyle) {
    std::string text = SkullRange(redMin, redMax, GameConsts::Icons::RED_SKULL_ICON, minusStyle, valueStyle);
    AppendWord(text, SkullRange(whiteMin, whiteMax, GameConsts::Icons::WHITE_SKULL_ICON, minusStyle, valueStyle));
    return text;
}

std::string ItemDef::GetItemCraftPrefix() const {
    // Checked first, so a body part of type Embalm still gets the extract wording.
    if (IsInGroup(GameConsts::Groups::BODY_PART_ITEM_GROUP)) return MireLocBase::L("ui_extract");
    return MireLocBase::L(type == ItemType::Embalm ? "ui_insert" : "ui_create");
}

std::string ItemDef::GetHeader() const { return MireLocBase::L(TextId(*this, "")); }

// Returns the localization id, not the text; GetDescription looks it up.
std::string ItemDef::GetDescriptionLocale() const { return TextId(*this, "_d"); }

std::string ItemDef::GetDescription() const {
    const std::string textId = GetDescriptionLocale();
    if (!MireLocBase::HasL(textId)) return {};
    const std::string text = MireLocBase::L(textId);
    // A text equal to its own id counts as missing, so players do not see a raw id.
    return text == textId ? "" : text;
}

Ref<ItemDef> ItemDef::GetMistakeForThisItem() const {
    if (!MireConsts::MAIN_ORGANS_TYPES.Contains(type)) return {};
    // Built from the enum name in lower case, so a type named Abc gives "surgeon_mistake_abc" and
    // all organs of one type share a mistake. Renaming an enumerator changes the id that is looked
    // up.
    return GameBalance::Me()->GetData<ItemDef>("surgeon_mistake_" + Strings::ToLower(EnumName(type)));
}

// White comes before red in the parameters. Both are plain ints, so the compiler does not notice
// swapped arguments. Items other than collars log an error and get false.
bool ItemDef::SkullsInBorders(int white, int red) const {
    if (type != ItemType::Collar) {
        Log::Error("Do not check skull borders on not collar items!!!");
        return false;
    }
    return IsWithinBorders(red, redSkullsMinCollar, redSkullsMaxCollar) &&
           IsWithinBorders(white, whiteSkullsMinCollar, whiteSkullsMaxCollar);
}

}  // namespace hollowmere
