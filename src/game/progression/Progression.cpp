/*
 * Finds the running save and its records afresh on each call, so callers get those of the current
 * game and nothing here holds on to an old save.
 */
#include "game/progression/Progression.h"

#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/saves/GameSave.h"

namespace hollowmere::Progression {

Ref<GameSave> Save() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->gameSave : nullptr;
}

Ref<KnowledgeSystem> Knowledge() { return Save()->knowledgeSystem; }

Ref<PerkSystemData> Perks() { return Save()->perkSystemData; }

Ref<QuestSystemData> Quests() { return Save()->questSystemData; }

Ref<TalentSystemData> Talents() { return Save()->talentSystemData; }

// Asks the game rather than the save, and the two can differ while a new game is being set up.
Ref<PlayerData> Player() { return MainGame::GetPlayerData(); }

bool PlayerHas(std::string_view itemId, int count) {
    return Player()->inventory->Data()->HasItemQuantityInInventory(itemId, count);
}

// Runs the rules in list order and ignores their results.
void RunRules(const List<Ref<MireExpression>>& rules) {
    for (const Ref<MireExpression>& rule : rules) rule->Evaluate();
}

}  // namespace hollowmere::Progression
