/*
 * Lets expressions query and change the player: items, tool belt, controls, health, inventory
 * size, overhead stack, customization and phrases. The handlers hold no state; they read their
 * arguments and act on the PlayerData from Player(), on the player controller or on the knowledge
 * system in Progression. Handlers that take an id or an amount often reject an empty or
 * out-of-range value before touching the player. The two overhead functions work together through
 * one named resource of the player, so a change to how one of them stores its value must be made
 * in the other as well.
 */
#include "game/expressions/functions/PlayerFunctions.h"

#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/expressions/functions/FunctionHelpers.h"
#include "game/fights/agents/HPComponent.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/player/customization/PlayerCustomizationData.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/Progression.h"

namespace hollowmere {
namespace {

using namespace expression_functions;

// Fallback for GetEquippedShovelIcon, so that the expression yields an icon id even when no shovel
// can be found.
constexpr const char* DEFAULT_SHOVEL_ICON = "i_shovel_0";
// Resource in which the overhead limit is kept as the amount above 1: SetOverheadStackLimit stores
// the limit minus one, and IncreaseOverheadStackLimit adds to that.
constexpr const char* EXTRA_OVERHEAD = "extra_overhead";

// An inventory that does not exist counts as holding nothing, so callers can pass a null
// reference.
bool InventoryHolds(const Ref<Inventory>& inventory, std::string_view itemId, int count) {
    return inventory && inventory->Data()->HasItemQuantityInInventory(itemId, count);
}

// The full count has to be found in one place, since the main inventory and the tool belt are
// asked separately and their amounts are not added up. With 2 pieces in the inventory and 1 on the
// belt, asking for 3 gives false.
ExpressionValue HasPlayerItemInInv(const Arguments& args) {
    const std::string itemId = args.Text(0);
    const int count = args.Integer(1);
    return InventoryHolds(Player()->GetInventory(), itemId, count) ||
           InventoryHolds(Player()->toolBeltInventory, itemId, count);
}

// Unlike HasPlayerItemInInv, this looks at the tool belt alone; an item carried in the main
// inventory does not count as equipped.
ExpressionValue HasPlayerItemEquip(const Arguments& args) {
    const std::string itemId = args.Text(0);
    return InventoryHolds(Player()->toolBeltInventory, itemId, args.Integer(1));
}

ExpressionValue GetEquippedShovelIcon(const Arguments&) {
    const Ref<PlayerData> player = Player();
    // Each step of the lookup may come up empty: no player, no belt, no shovel on it, an empty
    // item or one without a definition. All of these end in the default icon, which must be ruled
    // out before iconId is read.
    if (!player || !player->toolBeltInventory) return DEFAULT_SHOVEL_ICON;
    const Ref<Item> shovel = player->toolBeltInventory->Data()->GetItemByType(ItemType::Shovel);
    if (!shovel || shovel->IsEmpty() || !shovel->Definition()) return DEFAULT_SHOVEL_ICON;
    return shovel->Definition()->iconId;
}

ExpressionValue IsPlayerControlsEnabled(const Arguments&) {
    return MainGame::GetPlayerController()->IsControlsEnabled();
}

ExpressionValue SetPlayerDamageImmunity(const Arguments& args) {
    Player()->hpComponent->SetIsImmuneToDamage(args.Boolean(0));
    return true;
}

// True means that the sprite was newly unlocked. An empty id or one already in the set gives false
// and leaves the set as it was, so repeating the call is harmless.
ExpressionValue UnlockHudDaySprite(const Arguments& args) {
    const std::string spriteId = args.Text(0);
    KnowledgeSystem::Ids& unlocked = Progression::Knowledge()->unlockedCustomHudDaySprites;
    if (spriteId.empty() || unlocked.Contains(spriteId)) return false;
    unlocked.Add(spriteId);
    return true;
}

ExpressionValue UnlockCustomizationPart(const Arguments& args) {
    const std::string partId = args.Text(0);
    // The part type arrives as the plain number of the enum value. Renumbering
    // CustomizablePartType would change what existing expressions unlock.
    const auto type = static_cast<CustomizablePartType>(args.Integer(1));
    return Player()->customization->UnlockCustomizationPart(partId, type);
}

ExpressionValue UnlockCustomizationColor(const Arguments& args) {
    // As with the part type above, the slot is passed by number, so the values of the Slot enum
    // are part of the contract with the expressions.
    const auto slot = static_cast<PlayerCustomizationData::Slot>(args.Integer(0));
    const std::string paletteName = args.Text(1);
    const int partSkinId = args.Integer(2);
    return Player()->customization->UnlockCustomizationColor(slot, paletteName, partSkinId);
}

// The item in scope is handed on together with the id and the character customization data, so the
// outcome can depend on where the expression is evaluated.
ExpressionValue SuperUnlockBodyCustomization(const Arguments& args) {
    return Player()->customization->SuperUnlockBodyCustomization(
        args.Text(0), PlayerSkinHelper::CharacterCustomizationData(), ScopeItem());
}

// An empty id is refused here, before it can reach the knowledge system. RemovePhraseFromBlackList
// applies the same rule.
ExpressionValue BlackListPhrase(const Arguments& args) {
    const std::string phraseId = args.Text(0);
    if (phraseId.empty()) return false;
    Progression::Knowledge()->AddPhraseToBlackList(phraseId);
    return true;
}

ExpressionValue RemovePhraseFromBlackList(const Arguments& args) {
    const std::string phraseId = args.Text(0);
    if (phraseId.empty()) return false;
    Progression::Knowledge()->RemovePhraseFromBlackList(phraseId);
    return true;
}

// The number is a count of slots to add and must be at least 1; zero and negative values are
// logged and leave the size alone. Shrinking goes through ReducePlayerInventory.
ExpressionValue IncreasePlayerInventory(const Arguments& args) {
    const int slots = args.Integer(0);
    if (slots < 1) {
        Log::Error("Increase inventory value can not be less or equal to 0");
    } else {
        Player()->IncreaseInventorySize(slots);
    }
    return false;
}

ExpressionValue ReducePlayerInventory(const Arguments& args) {
    // Also a positive count: 2 removes two slots, while -2 is rejected rather than treated as
    // growth.
    const int slots = args.Integer(0);
    if (slots < 1) {
        Log::Error("Reduce inventory value can not be less or equal to 0");
    } else {
        Player()->ReduceInventorySize(slots);
    }
    return false;
}

// Relative change: the amount is added to what the resource already holds. After
// SetOverheadStackLimit(4) has stored 3, an increase by 2 brings it to 5, which stands for a limit
// of 6.
ExpressionValue IncreaseOverheadStackLimit(const Arguments& args) {
    const int amount = args.Integer(0);
    if (amount < 1) {
        Log::Error("Increase overhead stack limit value can not be less or equal to 0");
        return false;
    }
    Player()->AddRes(EXTRA_OVERHEAD, static_cast<float>(amount));
    return true;
}

ExpressionValue SetOverheadStackLimit(const Arguments& args) {
    const int limit = args.Integer(0);
    if (limit < 1) {
        Log::Error("Overhead stack limit can not be less than 1");
        return false;
    }
    // The resource counts only what exceeds the base limit of 1, so a limit of 4 is stored as 3
    // and a limit of 1 as 0. Dropping the subtraction would raise each limit set here by one.
    Player()->SetRes(EXTRA_OVERHEAD, static_cast<float>(limit - 1));
    return true;
}

// The sign chooses the path: 5 heals through AddHp(5), while -5 becomes ApplyDamage(5), so a loss
// is handled as damage and not as negative healing. Zero does nothing and gives false.
ExpressionValue AddPlayerHP(const Arguments& args) {
    const int amount = args.Integer(0);
    if (amount == 0) return false;
    const Ref<HPComponent> health = Player()->hpComponent;
    if (amount > 0) {
        health->AddHp(amount);
    } else {
        health->ApplyDamage(-amount);
    }
    return true;
}

}  // namespace

void RegisterPlayerFunctions(FunctionContext& functions) {
    functions.Register("HasPlayerItemInInv", HasPlayerItemInInv);
    functions.Register("HasPlayerItemEquip", HasPlayerItemEquip);
    functions.Register("GetEquippedShovelIcon", GetEquippedShovelIcon);
    functions.Register("IsPlayerControlsEnabled", IsPlayerControlsEnabled);
    functions.Register("SetPlayerDamageImmunity", SetPlayerDamageImmunity);
    functions.Register("UnlockHudDaySprite", UnlockHudDaySprite);
    functions.Register("UnlockCustomizationPart", UnlockCustomizationPart);
    functions.Register("UnlockCustomizationColor", UnlockCustomizationColor);
    functions.Register("SuperUnlockBodyCustomization", SuperUnlockBodyCustomization);
    functions.Register("BlackListPhrase", BlackListPhrase);
    functions.Register("RemovePhraseFromBlackList", RemovePhraseFromBlackList);
    functions.Register("IncreasePlayerInventory", IncreasePlayerInventory);
    functions.Register("IncreaseOverheadStackLimit", IncreaseOverheadStackLimit);
    functions.Register("SetOverheadStackLimit", SetOverheadStackLimit);
    functions.Register("ReducePlayerInventory", ReducePlayerInventory);
    functions.Register("AddPlayerHP", AddPlayerHP);
}

}  // namespace hollowmere
