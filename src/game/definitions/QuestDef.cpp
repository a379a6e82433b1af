/*
 * Maps balance columns onto the fields of quest, vendor, vendor-order, game-logic and achievement
 * definitions, and adds the few rules that plain column parsing can't express. Values that depend
 * on other fields are worked out in after-load hooks, once those fields have been read. Quests
 * need one more step: `LinkQuests` walks the balance's quest list and connects each quest to its
 * parents, so that list has to be filled first. The sprite getters store nothing and look up the
 * balance and the sprite collection again at each call.
 */
#include "game/definitions/QuestDef.h"

#include "engine/reflect/Document.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/AchievementDefinition.h"
#include "game/definitions/DefinitionQueries.h"
#include "game/definitions/GameLogicDef.h"
#include "game/definitions/VendorDef.h"
#include "game/definitions/WGODef.h"
#include "game/progression/QuestCheck.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/town/VendorTierData.h"

namespace hollowmere {
namespace {

constexpr char DEFAULT_QUEST_ICON[] = "default_quest_icon";

// `hasTrigger` is worked out from `triggerType`, so this has to run after the check's own fields
// are loaded. The copied id tells the check which quest it belongs to.
void Adopt(QuestCheck& check, const std::string& questId) {
    check.questId = questId;
    check.hasTrigger = check.triggerType != GlobalEventsSystem::Event::Type::None;
}

}  // namespace

REFLECT(QuestDef, BalanceBaseObject) {
    FIELD(isHidden);
    FIELD(isUnknown).AUTO_PARSE("is_unknown");
    FIELD(customTriggers).AUTO_PARSE("custom_triggers");
    FIELD(execExpressionsStart).AUTO_PARSE("execute_start");
    FIELD(execExpressionsStartFail).AUTO_PARSE("execute_start_fail");
    FIELD(execExpressionsFinish).AUTO_PARSE("execute_finish");
    FIELD(parents).AUTO_PARSE("parents");
    FIELD(brotherIds).AUTO_PARSE("brother_ids");
    FIELD(phase).AUTO_PARSE("phase");
    FIELD(hasPosInBalance);
    FIELD(iconId).AUTO_PARSE("icon_id");
    FIELD(wgoNpcId).AUTO_PARSE("wgo_npc_id");
    FIELD(repVisualisationRes).AUTO_PARSE("rep_visualisation");
    FIELD(startCheck);
    FIELD(finishCheck);
    FIELD(posX).AUTO_PARSE("xpos");
    FIELD(posY).AUTO_PARSE("ypos");
    READ_WITH(ReadRow);
    AFTER_LOAD(FillDerivedFields);
}

QuestDef::QuestDef() : startCheck(New<QuestCheck>()), finishCheck(New<QuestFinishCheck>()) {}

// A quest without a place in the tree stays hidden unless its row says otherwise.
bool QuestDef::ReadRow(const Document& row, ReadContext&) {
    // The presence of a key decides, not its value, so a quest placed at 0 still counts as placed,
    // and one coordinate is enough.
    hasPosInBalance = row.Contains("posX") || row.Contains("posY");
    isHidden = !hasPosInBalance;
    return false;
}

// Both checks are dereferenced without a test; this relies on the constructor having created them,
// even for a row that describes neither.
void QuestDef::FillDerivedFields() {
    Adopt(*startCheck, id);
    Adopt(*finishCheck, id);
}

// A separate pass over the full list, because a quest may name a parent whose row comes after its
// own.
void QuestDef::LinkQuests() {
    for (const Ref<QuestDef>& quest : GameBalance::Me()->questDefs) quest->InitParentsAndChildren();
}

void QuestDef::InitParentsAndChildren() { DefinitionQueries::LinkToParents(*this, "quest definition"); }

Ref<Sprite> QuestDef::Icon() const { return EasySpritesCollection::Instance()->GetSprite(iconId, DEFAULT_QUEST_ICON); }

// A quest without a character names none; only a named one that is missing is worth a warning.
Ref<WGODef> QuestDef::LinkedWgo() const {
    if (wgoNpcId.empty()) return nullptr;
    return GameBalance::Me()->GetData<WGODef>(wgoNpcId);
}

// Shows the linked character's portrait. With no character, named or found, it gives the default
// quest icon and not the sprite of `iconId`.
Ref<Sprite> QuestDef::Portrait() const {
    const Ref<WGODef> character = LinkedWgo();
    return character ? character->Portrait() : EasySpritesCollection::Instance()->GetSprite(DEFAULT_QUEST_ICON);
}

REFLECT(VendorDef, BalanceBaseObject) {
    FIELD(townVendor).AUTO_PARSE("town_vendor");
    FIELD(startTier).AUTO_PARSE("start_tier");
    FIELD(startMoney).AUTO_PARSE("start_money");
    FIELD(lockedByDefaultInOrdersWindow).AUTO_PARSE("locked_by_default_in_orders_window");
    FIELD(tierDataList);
    FIELD(icon).AUTO_PARSE("icon");
}

REFLECT(VendorOrderDef, BalanceBaseObject) {
    FIELD(itemId).AUTO_PARSE("item_id");
    FIELD(count).AUTO_PARSE("count");
    FIELD(isUrgent).AUTO_PARSE("is_urgent");
    FIELD(isRenewable).AUTO_PARSE("is_renewable");
    FIELD(happinessReward).AUTO_PARSE("happiness_reward");
}

// `icon` is looked up as a world object id, not as a sprite name. There is no fallback sprite
// here, so callers must be ready for null when no such object exists.
Ref<Sprite> VendorDef::Icon() const {
    const Ref<WGODef> character = GameBalance::Me()->GetDataOrNull<WGODef>(icon);
    return character ? character->Portrait() : nullptr;
}

REFLECT_ENUM(GameLogicStartType);

REFLECT(GameLogicDef, BalanceBaseObject) {
    FIELD(gameLogicStartType);
    FIELD(startTime).AUTO_PARSE("start_time");
    FIELD(periodTime).AUTO_PARSE("period_time");
    FIELD(dayNumber).AUTO_PARSE("day_number");
    FIELD(dayTime).AUTO_PARSE("day_time");
    FIELD(condition).AUTO_PARSE("condition");
    FIELD(execExpressions).AUTO_PARSE("exec_expressions");
    FIELD(execFlowscriptName).AUTO_PARSE("exec_fs");
    AFTER_LOAD(FillDerivedFields);
}

// A start type that is already set wins. Otherwise the later test overrides the earlier one: a
// `periodTime` of 30 alone gives Period, but 30 together with a non-empty `dayNumber` gives Day.
// With neither, the type stays None.
void GameLogicDef::FillDerivedFields() {
    if (gameLogicStartType != GameLogicStartType::None) return;
    if (periodTime > 0) gameLogicStartType = GameLogicStartType::Period;
    if (!dayNumber.empty()) gameLogicStartType = GameLogicStartType::Day;
}

REFLECT_ENUM(AchievementType);

REFLECT(AchievementDefinition, BalanceBaseObject) {
    FIELD(countTrigger).AUTO_PARSE("count_trigger");
    FIELD(counter).AUTO_PARSE("counter");
    FIELD(xboxId).AUTO_PARSE("xbox_id");
    FIELD(playStation4Id).AUTO_PARSE("playstation4_id");
    FIELD(playStation5Id).AUTO_PARSE("playstation5_id");
    FIELD(achievementType);
    AFTER_LOAD(FillDerivedFields);
}

// A count trigger makes the achievement Countable whatever type was loaded; without one the loaded
// type is kept.
void AchievementDefinition::FillDerivedFields() {
    if (!countTrigger.empty()) achievementType = AchievementType::Countable;
}

}  // namespace hollowmere
