// Why the keeper can't give an answer: the first of its terms that he does not meet, as a thought of his.

#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/foundation/GameRes.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/progression/PhraseData.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/hud/Bubble.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"

namespace hollowmere {
namespace {

constexpr const char* SHORT_OF_MONEY = "answer_why_money";
// The same words as a station's when the keeper holds too little for its work.
constexpr const char* SHORT_OF_GOODS = "player_talk_not_enough_items";
constexpr const char* OTHER_DAY = "answer_why_day";
constexpr const char* ORDER_OPEN = "answer_why_order";
constexpr const char* NOT_NOW = "answer_why_not_now";

// The thought for the first resource, then the first item, of the bundle that the keeper holds too little of.
std::string ShortOf(const Ref<SmartRes>& terms) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!terms || !player) return {};
    for (const GameResAtom& atom : terms->gameRes.GetList()) {
        if (!player->IsEnoughRes(atom)) return atom.type == "money" ? SHORT_OF_MONEY : SHORT_OF_GOODS;
    }
    for (const Ref<ItemCount>& item : terms->items) {
        if (!player->GetInventory()->Data()->HasItemQuantityInInventory(item->itemId, item->count)) {
            return SHORT_OF_GOODS;
        }
    }
    return {};
}

bool IsOtherDay(const std::string& dayNumber) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<ConstDef> day = ConstDef::Get(dayNumber);
    return !game || !game->gameSave || !day || day->IntValue() != game->gameSave->environmentData->CurrentDayNumber();
}

bool IsOrderOpen(const std::string& order) {
    const Ref<MainGame> game = MainGame::Instance();
    return !game || !game->gameSave || !game->gameSave->vendorSystem->IsOrderFinished(order);
}

}  // namespace

std::string UIMultiAnswerOption::RefusalTextId() const {
    if (available) return {};
    const Ref<AnswerData> terms = visualData ? visualData->answerData : nullptr;
    if (!terms) return NOT_NOW;
    std::string shortOf = ShortOf(terms->lockRes);
    if (shortOf.empty()) shortOf = ShortOf(terms->costRes);
    if (!shortOf.empty()) return shortOf;
    if (!terms->dayNumber.empty() && IsOtherDay(terms->dayNumber)) return OTHER_DAY;
    if (!terms->order.empty() && IsOrderOpen(terms->order)) return ORDER_OPEN;
    return NOT_NOW;
}

void UIMultiAnswerOption::TellWhyRefused() const {
    Bubble::Talk(PhraseData{.isPlayer = true, .text = RefusalTextId(), .speechType = SpeechBubbleType::Think});
}

}  // namespace hollowmere
