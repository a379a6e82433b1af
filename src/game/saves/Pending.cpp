#include "game/crafting/CraftSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/MovementSystemData.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"
#include "game/saves/SaveSystem.h"
#include "game/saves/WgoCustomComponentSerializer.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

void SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(const Ref<SaveSlotData>&, const Ref<GameSave>&) {
    PENDING();
}

bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return {};
}

void WgoCustomComponentSerializer::RestoreComponents(const Ref<Wgo>&, const Ref<WgoData>&) { PENDING(); }

void WgoCustomComponentSerializer::ResetComponents(const Ref<Wgo>&) { PENDING(); }

}  // namespace hollowmere
