#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class KnowledgeSystem;
class MireExpression;
class PerkSystemData;
class PlayerData;
class QuestSystemData;
class TalentSystemData;

// How the records of this module reach each other in the running save.
namespace Progression {

// None while there is no game; the others throw then.
Ref<GameSave> Save();
Ref<KnowledgeSystem> Knowledge();
Ref<PerkSystemData> Perks();
Ref<QuestSystemData> Quests();
Ref<TalentSystemData> Talents();
Ref<PlayerData> Player();

bool PlayerHas(std::string_view itemId, int count);
void RunRules(const List<Ref<MireExpression>>& rules);

}  // namespace Progression
}  // namespace hollowmere
