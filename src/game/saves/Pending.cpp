#include "game/conveyors/ConveyorSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/environment/EnvironmentData.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveFixer.h"
#include "game/saves/SaveSystem.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {

GameSave::GameSave() {
    PENDING();
    worldData = New<WorldData>();
    environmentData = New<EnvironmentData>();
    playerData = New<PlayerData>();
    perkSystemData = New<PerkSystemData>();
    knowledgeSystem = New<KnowledgeSystem>();
    globalEventsSystem = New<GlobalEventsSystem>();
    questSystemData = New<QuestSystemData>();
    vendorSystem = New<VendorSystem>();
    townSystem = New<TownSystem>();
    zombieSystemData = New<ZombieSystemData>();
    conveyorSystemData = New<ConveyorSystemData>();
    militaryBaseData = New<MilitaryBaseData>();
    wgoCustomDeathSystemData = New<WgoCustomDeathSystemData>();
    npcLifeSimulatorData = New<NPCLifeSimulatorData>();
    wgoDelayedEventSystemData = New<WgoDelayedEventSystemData>();
    wgoDelayedSpawnSystemData = New<WgoDelayedSpawnSystemData>();
    achievementsSystem = New<AchievementsSystem>();
}

void GameSave::SetGameSaveVer(std::string version) {
    PENDING();
    gameSaveVersion = std::move(version);
    GameSaveVersion::TryParse(gameSaveVersion, saveVersion);
}

void GameSave::SetupNewGameSave() {
    PENDING();
    playerData = PlayerData::CreatePlayerData();
    talentSystemData = New<TalentSystemData>(GameBalance::Me()->talentDefs);
    knowledgeSystem->SetupNewGame();
    worldData->InitFromSceneConfigs(MainGame::Instance()->gameSceneConfigs);
    questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
}

void GameSave::PrepareForGame() {
    PENDING();
    globalEventsSystem->PrepareForGame();
    questSystemData->PrepareForGame();
    worldData->PrepareForGame();
    talentSystemData->PrepareForGame();
    playerData->PrepareForGame();
    knowledgeSystem->PrepareForGame();
    achievementsSystem->PrepareForGame();
}

void GameSave::UnPrepareFromGame() {
    PENDING();
    playerData->UnPrepareFromGame();
    worldData->UnPrepareFromGame();
    knowledgeSystem->UnPrepareForGame();
    if (talentSystemData) talentSystemData->UnPrepareFromGame();
}

void GameSave::PrepareToSave(const Ref<SaveSlotData>&) { PENDING(); }

void GameSave::OnAfterSerialize() { PENDING(); }

void SaveSystem::ShowNotEnoughDiskSpaceDialog() { PENDING(); }

void SaveSystem::ApplyCustomActionsForDemoSaveLoadedInRelease(const Ref<SaveSlotData>&, const Ref<GameSave>&) {
    PENDING();
}

bool SaveFixer::Apply(const Ref<GameSave>&, const List<Ref<GameSceneConfig>>&) {
    PENDING();
    return {};
}

void SaveCodeFixes_Helper::PushPlayerOutOfBed(const Ref<GameSave>&) { PENDING(); }

}  // namespace hollowmere
