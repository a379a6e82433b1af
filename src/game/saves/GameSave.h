#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"
#include "game/saves/GameSaveVersion.h"
#include "game/saves/ISerializableData.h"

namespace hollowmere {

class AchievementsSystem;
class ConveyorSystemData;
class CraftSystemData;
class EnvironmentData;
class GameLogicsSystemData;
class GlobalEventsSystem;
class KnowledgeSystem;
class MilitaryBaseData;
class MovementSystemData;
class NPCLifeSimulatorData;
class NetworkPlayer;
class PerkSystemData;
class PlayerData;
class QuestSystemData;
class RiverDropSystemData;
class SaveSlotData;
class TalentSystemData;
class TownSystem;
class VendorSystem;
class WeatherData;
class WgoCustomDeathSystemData;
class WgoDelayedEventSystemData;
class WgoDelayedSpawnSystemData;
class WorldData;
class ZombieSystemData;

// The root of everything that a save slot stores.
class GameSave : public Object, public ISerializableData {
public:
    bool isDemoSaveLoadedInReleaseCustomActionsApplied = false;
    Ref<WorldData> worldData;
    Ref<EnvironmentData> environmentData;
    Ref<GameLogicsSystemData> gameLogicSystemData;
    Ref<PlayerData> playerData;
    Ref<TalentSystemData> talentSystemData;  // none until SetupNewGameSave
    Ref<PerkSystemData> perkSystemData;
    Ref<KnowledgeSystem> knowledgeSystem;
    Ref<GlobalEventsSystem> globalEventsSystem;
    Ref<QuestSystemData> questSystemData;
    Ref<VendorSystem> vendorSystem;
    Ref<TownSystem> townSystem;
    Ref<WeatherData> weatherData;
    Ref<CraftSystemData> craftSystemData;
    Ref<MovementSystemData> movementSystemData;
    Ref<ZombieSystemData> zombieSystemData;
    Ref<ConveyorSystemData> conveyorSystemData;
    Ref<RiverDropSystemData> riverDropSystemData;
    Ref<MilitaryBaseData> militaryBaseData;
    Ref<WgoCustomDeathSystemData> wgoCustomDeathSystemData;
    Ref<NPCLifeSimulatorData> npcLifeSimulatorData;
    Ref<WgoDelayedEventSystemData> wgoDelayedEventSystemData;
    Ref<WgoDelayedSpawnSystemData> wgoDelayedSpawnSystemData;
    Ref<AchievementsSystem> achievementsSystem;
    Ref<NetworkPlayer> hostPlayer;           // none outside a networked game
    List<Ref<NetworkPlayer>> clientPlayers;  // in the order of joining

    GameSave();

    // The version of the game that last prepared this save. Setting a text that does not parse throws.
    const std::string& GameSaveVer() const { return gameSaveVersion; }
    void SetGameSaveVer(std::string version);
    GameSaveVersion SaveVersion() const { return saveVersion; }
    Ref<WorldData> GetWorldData() const { return worldData; }

    void SetupNewGameSave();
    void PrepareForGame();
    void UnPrepareFromGame();
    // Fills the slot's summary just before a write.
    void PrepareToSave(const Ref<SaveSlotData>& slotData);
    // What the summary tells of the save, all but its date and demo flag; the save stays as it is.
    void DescribeIn(SaveSlotData& slotData) const;

    // The parts that a game started from this save reads, and that it lacks: each reference of the save and of its
    // parts but those a start does without. A save that reads without one of them is damaged, however whole its bytes
    // are.
    List<std::string> MissingParts() const;

    void OnBeforeSerialize() override {}
    void OnAfterSerialize() override;

    Ref<NetworkPlayer> CreateClient(int clientId);
    bool GetClient(int clientId, Ref<NetworkPlayer>& clientPlayer, bool considerHost = false) const;

private:
    REFLECTED(GameSave);

    std::string gameSaveVersion;
    GameSaveVersion saveVersion;  // parsed from the text; not saved
};

}  // namespace hollowmere
