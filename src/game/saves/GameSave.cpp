/*
 * Holds the state of one game as separate parts and takes it through its life. The constructor
 * makes empty parts, which SetupNewGameSave fills from the game's definitions or a load replaces
 * through the reflected fields. PrepareForGame ties the parts to the running game,
 * UnPrepareFromGame releases them, and PrepareToSave writes the slot's summary. MissingParts walks
 * the same reflected fields to find absent parts; it belongs before PrepareForGame, which uses
 * many of them without a null check.
 */
#include "game/saves/GameSave.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/reflect/TypeInfo.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/crafting/CraftSystemData.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherData.h"
#include "game/fights/FightLeftovers.h"
#include "game/fights/MilitaryBaseData.h"
#include "game/fights/flow/FightingLevelSystem.h"
#include "game/foundation/platform/IMirePlatform.h"
#include "game/foundation/platform/MireAPI.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/CrowNest.h"
#include "game/items/drops/RiverDropSystem.h"
#include "game/items/drops/RiverDropSystemData.h"
#include "game/navigation/movement/MovementSystemData.h"
#include "game/net/NetworkPlayer.h"
#include "game/player/PlayerData.h"
#include "game/progression/AchievementsSystem.h"
#include "game/progression/GlobalEventsSystem.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/progression/PerkSystemData.h"
#include "game/progression/QuestSystemData.h"
#include "game/progression/TalentSystemData.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/SaveSlotData.h"
#include "game/scripting/GameLogicsSystemData.h"
#include "game/town/NPCLifeSimulatorConfiguration.h"
#include "game/town/NPCLifeSimulatorData.h"
#include "game/town/TownSystem.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/WgoCustomDeathSystem.h"
#include "game/world/data/WgoDelayedEventsSystem.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "game/zombies/ZombieSystemData.h"

namespace hollowmere {
namespace {

// A world without the zone leaves the figure as it was.
// Counted over the save's own world, which may be a save listed in the menu while another game, or none, runs.
void ReadZoneQuality(WorldData& world, std::string_view zoneId, int& quality) {
    if (const Ref<WorldZoneData> zone = world.GetWorldZoneDataById(zoneId))
        quality = Math::ToInt(zone->SavedQualityIn(world));
}

// The constant is read again before every slot, as a designer may tune it while the game runs.
void AddStartOrderSlots(VendorSystem& vendorSystem) {
    while (true) {
        const Ref<ConstDef> slotCount = ConstDef::Get("start_orders_count");
        // With a constant of 3 and an empty list, three empty slots are added. A missing constant
        // ends the loop at once, and a list that is already longer is not cut.
        if (!slotCount || vendorSystem.currentOrders.Count() >= slotCount->IntValue()) return;
        vendorSystem.currentOrders.Add(SGuid::Empty());
    }
}

void AddStartVendors(VendorSystem& vendorSystem, KnowledgeSystem& knowledge) {
    // Appends without looking for vendors already there, so it belongs to a save that has none
    // yet.
    for (const Ref<VendorDef>& vendorDef : GameBalance::Me()->vendorDefs) {
        const Ref<Vendor> vendor = New<Vendor>();
        vendor->Construct(vendorDef->id, 0);
        vendorSystem.vendors.Add(vendor);
        // A vendor marked as locked by default is still added, but gets no unlock here.
        if (!vendorDef->lockedByDefaultInOrdersWindow) knowledge.UnlockVendorForOrders(vendorDef->id);
    }
}

void BuildKnownMixCrafts(const KnowledgeSystem& knowledge) {
    // The returned definition is dropped: the call counts just for what it does on the way.
    for (const std::string& mixCraftId : knowledge.knownMixCrafts) GameBalance::GetAlchemyMixCraftDef(mixCraftId);
}

}  // namespace

// These names are what MissingParts reports and what PARTS_A_START_MAY_LACK is matched against, so
// a renamed field must be renamed there too. saveVersion is not listed, as OnAfterSerialize
// derives it again from gameSaveVersion.
REFLECT(GameSave, Object) {
    FIELD(gameSaveVersion);
    FIELD(isDemoSaveLoadedInReleaseCustomActionsApplied);
    FIELD(worldData);
    FIELD(environmentData);
    FIELD(gameLogicSystemData);
    FIELD(playerData);
    FIELD(talentSystemData);
    FIELD(perkSystemData);
    FIELD(knowledgeSystem);
    FIELD(globalEventsSystem);
    FIELD(questSystemData);
    FIELD(vendorSystem);
    FIELD(townSystem);
    FIELD(weatherData);
    FIELD(craftSystemData);
    FIELD(movementSystemData);
    FIELD(zombieSystemData);
    FIELD(conveyorSystemData);
    FIELD(riverDropSystemData);
    FIELD(militaryBaseData);
    FIELD(wgoCustomDeathSystemData);
    FIELD(npcLifeSimulatorData);
    FIELD(wgoDelayedEventSystemData);
    FIELD(wgoDelayedSpawnSystemData);
    FIELD(achievementsSystem);
    FIELD(hostPlayer);
    FIELD(clientPlayers);
}

// talentSystemData is not made here, because it is built from the talent definitions.
// SetupNewGameSave or a load has to supply it before PrepareForGame, which uses it unchecked.
GameSave::GameSave() {
    worldData = New<WorldData>();
    environmentData = New<EnvironmentData>();
    gameLogicSystemData = New<GameLogicsSystemData>();
    playerData = New<PlayerData>();
    perkSystemData = New<PerkSystemData>();
    knowledgeSystem = New<KnowledgeSystem>();
    globalEventsSystem = New<GlobalEventsSystem>();
    questSystemData = New<QuestSystemData>();
    vendorSystem = New<VendorSystem>();
    townSystem = New<TownSystem>();
    weatherData = New<WeatherData>();
    craftSystemData = New<CraftSystemData>();
    movementSystemData = New<MovementSystemData>();
    zombieSystemData = New<ZombieSystemData>();
    conveyorSystemData = New<ConveyorSystemData>();
    riverDropSystemData = New<RiverDropSystemData>();
    militaryBaseData = New<MilitaryBaseData>();
    wgoCustomDeathSystemData = New<WgoCustomDeathSystemData>();
    npcLifeSimulatorData = New<NPCLifeSimulatorData>();
    wgoDelayedEventSystemData = New<WgoDelayedEventSystemData>();
    wgoDelayedSpawnSystemData = New<WgoDelayedSpawnSystemData>();
    achievementsSystem = New<AchievementsSystem>();
}

void GameSave::SetGameSaveVer(std::string version) {
    // Parsed before the move below, which gives the string's content away. A blank version selects
    // the default GameSaveVersion instead of being parsed.
    saveVersion = Strings::IsBlank(version) ? GameSaveVersion() : GameSaveVersion::Parse(version);
    gameSaveVersion = std::move(version);
}

// Needs the definitions in GameBalance and a running MainGame, whose instance is used here without
// a check.
void GameSave::SetupNewGameSave() {
    playerData = PlayerData::CreatePlayerData();
    talentSystemData = New<TalentSystemData>(GameBalance::Me()->talentDefs);
    knowledgeSystem->SetupNewGame();
    // Follows the knowledge system's own setup, as it adds vendor unlocks to that system.
    AddStartVendors(*vendorSystem, *knowledgeSystem);
    AddStartOrderSlots(*vendorSystem);
    npcLifeSimulatorData->SetupNewGame(NPCLifeSimulatorConfiguration::Instance());
    worldData->InitFromSceneConfigs(MainGame::Instance()->gameSceneConfigs);
    // Gets the world only after the scene configs have filled it.
    CrowNest::TrySpawn(worldData);
    questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
}

void GameSave::PrepareForGame() {
    // May be null; the steps for the fighting and river drop systems are then skipped.
    const Ref<MainGame> mainGame = MainGame::Instance();
    if (const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance())
        environmentData->PrepareForGame(clock->gameplayDayInMinutes);
    globalEventsSystem->PrepareForGame();
    questSystemData->PrepareForGame();
    // Movement is restored before the world prepares itself, and crafts after it; keep that order
    // when adding steps.
    movementSystemData->RestoreMovingObjects(worldData);
    worldData->PrepareForGame();
    craftSystemData->RestoreActiveCrafts(worldData);
    if (mainGame && mainGame->fightingLevelSystem) mainGame->fightingLevelSystem->PrepareForGame();
    talentSystemData->PrepareForGame();
    gameLogicSystemData->PrepareForGame();
    playerData->PrepareForGame();
    knowledgeSystem->PrepareForGame();
    vendorSystem->PrepareForGame();
    zombieSystemData->PrepareForGame();
    militaryBaseData->PrepareForGame();
    npcLifeSimulatorData->PrepareForGame();
    conveyorSystemData->PrepareForGame(worldData);
    // A save may come without this part, which is why PARTS_A_START_MAY_LACK names it.
    if (!riverDropSystemData) riverDropSystemData = New<RiverDropSystemData>();
    if (mainGame && mainGame->riverDropSystem) mainGame->riverDropSystem->ClearRuntimeState();
    // Reads the known mixes, so it runs after the knowledge system has been prepared.
    BuildKnownMixCrafts(*knowledgeSystem);
    if (!achievementsSystem) achievementsSystem = New<AchievementsSystem>();
    achievementsSystem->PrepareForGame();
    // Works on the whole save and therefore comes last, once the parts above are prepared.
    FightLeftovers::Clear(this);
}

void GameSave::UnPrepareFromGame() {
    const Ref<MainGame> mainGame = MainGame::Instance();
    // The fight and river systems are wound down first, while player and world are still prepared.
    if (mainGame && mainGame->fightingLevelSystem) mainGame->fightingLevelSystem->UnPrepareFromGame();
    if (mainGame && mainGame->riverDropSystem) mainGame->riverDropSystem->ClearRuntimeState();
    playerData->UnPrepareFromGame();
    worldData->UnPrepareFromGame();
    knowledgeSystem->UnPrepareForGame();
    // Checked, since a save that was neither set up nor loaded has no talents.
    if (talentSystemData) talentSystemData->UnPrepareFromGame();
}

void GameSave::PrepareToSave(const Ref<SaveSlotData>& slotData) {
    // Changes the save itself, so it comes before the summary is taken from it.
    SaveCodeFixes_Helper::PushPlayerOutOfBed(this);
    DescribeIn(*slotData);
    slotData->serializedCulture.clear();
    slotData->saveDateTime = DateTime::Now().ToString();
    slotData->isDemoSave = false;
}

void GameSave::DescribeIn(SaveSlotData& slotData) const {
    slotData.gameSaveVersion = gameSaveVersion;
    slotData.day = environmentData->Day();
    slotData.platform = MireAPI::GetPlatform()->GetPlatformName();
    ReadZoneQuality(*worldData, "zezovivez", slotData.zezovivezQuality);
    ReadZoneQuality(*worldData, "church", slotData.churchQuality);
    slotData.villageRep = playerData->GetNPCRep("village_REP");
    // A save with no town reports 0 citizens, and the flag below still marks the figure as given.
    slotData.townCitizens = townSystem ? townSystem->Quality() : 0;
    slotData.hasTownCitizens = true;
}

namespace {

// The references of the save and of its parts that a start does without: none in a sound save, or made by the start
// itself when a save lacks them. Every other one is read by the start.
constexpr std::string_view PARTS_A_START_MAY_LACK[] = {
    "hostPlayer",
    "riverDropSystemData",
    "achievementsSystem",
    "wgoDelayedEventSystemData",
    "playerData.overheadItemLegacy",
    "playerData.interactingItem",
    "playerData.currentSermon",
};

bool MayLack(std::string_view part) {
    // Compares the whole dotted path, so "playerData.currentSermon" does not excuse a field of the
    // same name in another part.
    return std::ranges::find(PARTS_A_START_MAY_LACK, part) != std::end(PARTS_A_START_MAY_LACK);
}

// Calls `visit(name, target)` for each saved reference that `owner` holds; the target is null for none.
template <class Visit>
void ForEachSavedReference(const Object& owner, Visit visit) {
    const ConstValueView view(owner);
    for (const FieldInfo& field : view.Type().Class().Fields()) {
        // Plain values and fields not marked as saved are passed over.
        if (field.isSaved && field.type->kind == ValueKind::Ref) visit(field.name, field.In(view.Address()).Target());
    }
}

}  // namespace

// Follows the save's own description, so that a part added to the save is checked without being listed here.
List<std::string> GameSave::MissingParts() const {
    List<std::string> missing;
    const auto note = [&](const std::string& part, const Object* target) {
        if (!target && !MayLack(part)) missing.Add(part);
    };
    ForEachSavedReference(*this, [&](std::string_view name, const Object* part) {
        note(std::string(name), part);
        // An absent part is noted once under its own name, as there is nothing inside it to visit.
        if (!part) return;
        // Goes one level down and no further. A null currentSermon is visited as
        // "playerData.currentSermon" and excused by the list; a null reference deeper inside is
        // not seen.
        ForEachSavedReference(*part, [&](std::string_view inner, const Object* target) {
            note(std::string(name) + "." + std::string(inner), target);
        });
    });
    return missing;
}

void GameSave::OnAfterSerialize() {
    // Gives a save that lacks this part an empty one, so that later code finds it set.
    if (!wgoDelayedEventSystemData) wgoDelayedEventSystemData = New<WgoDelayedEventSystemData>();
    // A blank version leaves saveVersion as it was.
    if (!Strings::IsBlank(gameSaveVersion)) saveVersion = GameSaveVersion::Parse(gameSaveVersion);
}

Ref<NetworkPlayer> GameSave::CreateClient(int clientId) {
    const Ref<NetworkPlayer> client = New<NetworkPlayer>();
    client->clientId = clientId;
    client->playerData = PlayerData::CreatePlayerData();
    // The start state goes into the client's own new player data; the save's playerData is not
    // touched.
    client->playerData->TryApplyStartState();
    clientPlayers.Add(client);
    return client;
}

bool GameSave::GetClient(int clientId, Ref<NetworkPlayer>& clientPlayer, bool considerHost) const {
    // Null entries, such as an absent host, match no id.
    const auto hasId = [clientId](const Ref<NetworkPlayer>& player) { return player && player->clientId == clientId; };
    // With considerHost set, the host wins over a client with the same id; otherwise it is passed
    // over. When nobody matches, clientPlayer ends up null, whatever it held before.
    clientPlayer = considerHost && hasId(hostPlayer) ? hostPlayer : clientPlayers.Find(hasId);
    if (clientPlayer) return true;
    Log::Error("Client with clientId [{0}] not found", clientId);
    return false;
}

}  // namespace hollowmere
