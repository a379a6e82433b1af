#pragma once

#include <span>

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"

namespace hollowmere {

class GameSave;
class GameSceneData;
class CraftComponent;
class CraftElementBase;
class DropSystem;
class Inventory;
class Item;
class NeedItemData;
class PlayerData;
class QuestSystemData;
class TalentData;
class SaveFixContext;
class TownBuildingObjectConfiguration;
class TownBuildingTierSceneConfiguration;
class WgoData;
class WorldData;
class WsoData;
class ZombieWgoData;
enum class Direction;

namespace SaveCodeFixes_Helper {

// Where the player stands up from the home bed, and the solid body of the bed that the world places in the hut (only
// the size's magnitude counts). They follow the bed's template and its place in the hut's content.
inline constexpr Vector3 HomeBedExitPosition{-96.56f, 0.0f, -79.1f};
inline constexpr Vector3 HomeBedColliderPosition{-95.62f, 0.0f, -78.575f};
inline constexpr Vector3 HomeBedColliderCenter{0.0f, 0.5f, 0.575f};
inline constexpr Vector3 HomeBedColliderSize{0.98f, 1.0f, 1.45f};

inline constexpr float ConfigPositionEpsilonSqr = 0.0001f;  // squared: 0.01 units
inline constexpr float SameSpotWgoRadius = 0.05f;
inline constexpr std::string_view FirstGraveModuleWgoId = "zezovivez_module_grave_1";
inline constexpr std::string_view FirstGraveModuleRemovalQuestId = "5_intro_zezovivez_put_sign";
inline constexpr Vector3 FirstGraveModulePosition{33.92f, 3.6f, 16.5f};
inline constexpr std::string_view RuinedTempleSceneId = "RuinedTemple";
inline constexpr std::string_view StumpsWgoGroup = "stumps";
inline constexpr std::string_view BushesWgoGroup = "bushes";
inline constexpr std::string_view CollectableBushesWgoGroup = "collectable_bushes";
inline constexpr std::string_view PalletCorpse1WgoId = "pallet_corpse_1";
inline constexpr std::string_view PalletCorpse2WgoId = "pallet_corpse_2";
inline constexpr std::string_view ResurrectionTable1WgoId = "resurrection_table_1";
inline constexpr std::string_view AutopsyTable1WgoId = "autopsy_table_1";
inline constexpr std::string_view AutopsyTable2WgoId = "autopsy_table_2";
inline constexpr std::string_view EmbalmTable1WgoId = "embalm_table_1";
inline constexpr std::string_view EmbalmTable2WgoId = "embalm_table_2";
inline constexpr std::string_view PlagueDoctorWgoId = "npc_plague_doctor";
inline constexpr std::string_view PlagueDoctorSpawnQuestId = "18_base_doctor_encounter";
inline constexpr std::string_view PlagueDoctorMeetingPayoffQuestId = "20_doctor_meeting_code";
inline constexpr std::string_view ScienceItemId = "science";
inline constexpr std::string_view GardenWell1WgoId = "well_garden_1";
inline constexpr std::string_view GardenWell2WgoId = "well_garden_2";
inline constexpr std::string_view BrokenDecorIdPrefix = "BrokenDecor_";
inline constexpr Vector3 SurveyWgoPosition{-100.16f, 0.6f, -156.45f};
inline constexpr std::string_view ZombieCarouselWgoId = "zombie_carousel";
inline constexpr std::string_view ZombieCarouselPlaceWgoId = "zombie_carousel_place";

enum class FloraKind : int32_t { Spawner = 0, Stump = 1, Tree = 2, Bush = 3 };

inline constexpr std::string_view MushroomEmptyWgoId = "mushroom_empty";
inline constexpr std::string_view RegularMushroomWgoIds[] = {"mushroom_brown_01", "mushroom_brown_02",
                                                             "mushroom_red_01", "mushroom_red_02"};
inline constexpr std::string_view SurveyWgoId = "survey_wgo";
inline constexpr std::string_view PlagueDoctorSpotId = "RT_spot";
inline constexpr std::string_view MorgueBodySpawnGdPointId = "RT_morgue_body_spawn";

bool IsRegularMushroom(std::string_view wgoId);

// Shared by several repairs.
void AddItemsToInventory(const Ref<Inventory>& inventory, std::string_view itemId, int count);
// The running game's drop system; none outside a game.
Ref<DropSystem> RunningDropSystem();
bool HasBodyItem(const Ref<ZombieWgoData>& zombie);
// Every world object record, scenes in order and each scene's objects in order.
List<Ref<WgoData>> AllWgos(const Ref<GameSave>& save);
bool HasAnyWgoWithId(const Ref<GameSave>& save, std::span<const std::string_view> wgoIds);
bool ContainsWgoId(std::string_view wgoId, std::span<const std::string_view> wgoIds);
void SetResAtLeast(SaveFixContext& ctx, const Ref<PlayerData>& player, std::string_view resId, float target);
bool TryGetGuid(const SGuid& id, Guid& guid);
float DistanceXzSq(Vector3 a, Vector3 b);
bool IsInWgoGroup(const Ref<WgoData>& wgo, std::string_view wgoGroup);
// Clean-up of the lists that may still name an object after it left its scene.
void RemoveDelayedSpawnReferences(SaveFixContext& ctx, SGuid uniqueId);
void RemoveDelayedEventReferences(SaveFixContext& ctx, SGuid uniqueId);
void RemoveDelayedEventReference(SaveFixContext& ctx, SGuid uniqueId);
void RemoveZombieOnSceneReferences(SaveFixContext& ctx, SGuid uniqueId);
// All three of the above, then a warning for each reference still left elsewhere.
void ForgetRemovedWgoReferences(SaveFixContext& ctx, const Ref<WgoData>& wgo);

// Town building places whose tent already stands where one of their tiers puts something.
List<Ref<WgoData>> GetSignboardsWithSpawnedTent(const Ref<GameSave>& save);
bool IsSignboard(const Ref<WgoData>& wgo);
bool IsTent(const Ref<WgoData>& wgo);
bool HasCustomTagPrefix(const Ref<WgoData>& wgo, std::string_view prefix);
List<std::string> GetSignboardsPostfixes(const List<Ref<WgoData>>& signboards);
bool HasTentAtConfigurationCoordinates(const Ref<WgoData>& signboard, const List<Ref<WgoData>>& tents);
bool HasTentAtConfigObject(const List<Ref<WgoData>>& tents, std::string_view worldId,
                           const Ref<TownBuildingTierSceneConfiguration>& tier);
bool HasTentAtConfigPosition(const List<Ref<WgoData>>& tents, std::string_view worldId,
                             const Ref<TownBuildingObjectConfiguration>& config);
bool IsSameWorld(std::string_view a, std::string_view b);

// Groups of objects chained by neighbours at most the distance apart on the ground, each group in list order; an
// object without a close neighbour is a group of its own.
List<List<Ref<WgoData>>> ClusterBySingleLink(const List<Ref<WgoData>>& wgos, float maxDistanceXzSq);

// World objects and flora.
bool TryGetFloraKind(const Ref<WgoData>& wgo, FloraKind& kind);
int RemoveDuplicateFloraClusters(SaveFixContext& ctx, const List<Ref<WgoData>>& flora);
Ref<WgoData> PickFloraZevevu(const List<Ref<WgoData>>& cluster);
int RemoveFloraWgo(SaveFixContext& ctx, const Ref<WgoData>& wgo);
bool IsOnetimeId(std::string_view wgoId);
List<Ref<WgoData>> FindStackedRegularMushrooms(const List<Ref<WgoData>>& wgos, float radius);
void CollectSameIdExtras(const List<Ref<WgoData>>& wgos, float radius, OrderedSet<Ref<WgoData>>& remove);
bool IsBrokenDecorMissingSeparableChunks(const Ref<WsoData>& wso);
int ApplyBrokenDecorSeparableChunks(const List<Ref<WsoData>>& contentWsos, List<Ref<WsoData>>& pending);
Ref<WsoData> FindPendingBrokenDecor(const List<Ref<WsoData>>& pending, const Ref<WsoData>& contentWso);
void CopySerializedBounds(const Ref<WsoData>& saveWso, const Ref<WsoData>& contentWso);
bool IsTownContentPart(std::string_view assetName);
bool TryFindGdPoint(SaveFixContext& ctx, std::string_view pointId, std::string& worldId, Vector3& position,
                    Direction& direction);
bool IsSurveyTable(SaveFixContext& ctx, const Ref<WgoData>& wgo);
bool TryRestoreSurveyTable(SaveFixContext& ctx);

// Crafting stations.
int TryRestartCrematoriumCraft(SaveFixContext& ctx, const Ref<WgoData>& wgo);
bool HasCrematableBody(const Ref<Inventory>& inventory);
int DropForeignItemsFromSurveyTable(SaveFixContext& ctx, const Ref<WgoData>& wgo);
int DropForeignItemsFromGardenWell(SaveFixContext& ctx, const Ref<WgoData>& wgo);
bool TryExpandCraftInventory(const Ref<WgoData>& wgo, int targetSize, std::span<const std::string_view> wgoIds);
bool IsStuckGardenGrowingFinish(const Ref<WgoData>& wgo);
bool IsPanicReductionMachine(const Ref<WgoData>& wgo);
Ref<WgoData> FindPanicReductionMachine(const Ref<GameSave>& save);
int GetInitialPanicMachineZombieCapRaise();
int GetMigratedPanicMachineZombieCapRaise(std::string_view wgoId);
bool TryGetStartedPanicCraftBonus(const Ref<CraftComponent>& craft, int& bonus, std::string& craftId);
bool TryGetPanicCraftQualityBonus(std::string_view craftId, int& bonus);
void SyncExcessiveZombieDebuff(SaveFixContext& ctx);
void RefreshExcessiveZombieDebuff(SaveFixContext& ctx);
int RefreshUnstartedCraftRequirements(SaveFixContext& ctx, const Ref<WgoData>& wgo,
                                      std::span<const std::string_view> craftIds);
bool ShouldRefreshCraftRequirements(const Ref<CraftElementBase>& element, std::span<const std::string_view> craftIds);
bool RequirementsMatch(const List<Ref<NeedItemData>>& current, const List<Ref<NeedItemData>>& balance);
std::string FormatRequirements(const List<Ref<NeedItemData>>& requirements);
void ReplaceRequirements(const Ref<CraftElementBase>& element, const List<Ref<NeedItemData>>& balanceNeeds);

// The zombies of a save, produced one at a time: the stored ones first, then those placed in the scenes (scenes in
// order, objects in order). A zombie in both places comes twice. A walk runs once; ask for another to walk again.
class ZombieWalk {
public:
    explicit ZombieWalk(Ref<GameSave> save) : save(std::move(save)) {}
    // None once every zombie was given.
    Ref<ZombieWgoData> Next();

private:
    Ref<ZombieWgoData> NextStored();
    Ref<ZombieWgoData> NextPlaced();

    Ref<GameSave> save;
    bool storedDone = false;
    int sceneIndex = 0;
    int index = 0;
};

// Zombies and carousels.
ZombieWalk EnumerateZombies(SaveFixContext& ctx);
List<Ref<WgoData>> FindZombieCarouselsInsideEachOther(const List<Ref<WgoData>>& wgos);
bool DropZombiesOnCarouselDocks(SaveFixContext& ctx, const Ref<WgoData>& carousel);
bool RemoveNestedCarousel(SaveFixContext& ctx, const Ref<WgoData>& wgo);
bool IsCarouselStackWgo(std::string_view wgoId);
bool DropCarouselZombie(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, const std::string& dropWorldId,
                        Vector3 dropPosition);
void PlaceGardenCargoOverflow(SaveFixContext& ctx, const Ref<ZombieWgoData>& zombie, const Ref<Item>& item);
// Quests that the balance no longer has would fail at every turn of the quest system.
void RemoveQuestsMissingFromBalance(const Ref<GameSave>& gameSave);
bool IsQuestBalanceLookupReady();
// A queued craft that the balance no longer has would fail at every turn of the craft system.
void RemoveCraftsMissingFromBalance(const Ref<GameSave>& gameSave);

// A player saved lying in the home bed would start the next session stuck in it.
void PushPlayerOutOfBed(const Ref<GameSave>& gameSave);
// Always gives the bed's exit; true when the position is inside the bed (its bounds included).
bool TryGetHomeBedExit(Vector3 playerPosition, Vector3& exitPosition);

// The repairs of the code fix pass, one for each thing an older release left wrong.
void UnlockOrHideTechByQuest(SaveFixContext& ctx, std::string_view techId, std::string_view unlockQuestId);
void CopyUnlockedTutorialsToViewed(SaveFixContext& ctx);
void ResetNpcLifeSimulator(const Ref<GameSave>& gameSave);
void HideInspiration(SaveFixContext& ctx, std::string_view inspirationId);
void UnlockOrHideInspirationByQuest(SaveFixContext& ctx, std::string_view inspirationId,
                                    std::string_view unlockQuestId);
void AddInspirationIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view inspirationId,
                                    int value);
void UnlockTechIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view techId);
void HideTech(SaveFixContext& ctx, std::string_view techId);
void UnlockBuildingIfTechUnlocked(SaveFixContext& ctx, std::string_view techId, std::string_view buildingId);
void ForceHideTalentLevelUp(SaveFixContext& ctx, std::string_view talentLevelUpId);
void RevealTechsFromCompletedQuests(SaveFixContext& ctx);
void RevealHiddenTechsIfParentRevealed(SaveFixContext& ctx);
void RevealHiddenTechsFromWorldObjects(SaveFixContext& ctx);
void RevokeUnlockedCraft(SaveFixContext& ctx, std::string_view craftId);
void ResyncQuestVisualisation(SaveFixContext& ctx, std::string_view questId);
void CompleteVisualQuestIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view visualQuestId);
void CatchUpDarkFinalBattleApproach(SaveFixContext& ctx);
void StartQuestIfAvailable(SaveFixContext& ctx, std::string_view questId);
void RevealTechIfQuestInProgress(SaveFixContext& ctx, std::string_view questId, std::string_view techId);
void HideRevealedKitchenOvenUpgradeUntilRepair(SaveFixContext& ctx);
void RemapPrayerWriterPurchasedGoalSum(SaveFixContext& ctx);
bool TryMapPrayerWriterGoalSum(int purchasedGoalSum, int& updated);
void RebuildTalentInspirations(const Ref<TalentData>& talent);
void UnlockMapDayIconsFromPassedQuests(SaveFixContext& ctx);
void TryUnlockMapDayIcon(SaveFixContext& ctx, std::string_view questId, std::string_view iconId);
void CatchUpCrematoriumTwoAfterBodyPlacesTech(SaveFixContext& ctx);
void EnsureBuildingLocked(SaveFixContext& ctx, std::string_view buildingId);
void EnsureBuildingUnlocked(SaveFixContext& ctx, std::string_view buildingId);
void HideBuildingUntilUnlockedAgain(SaveFixContext& ctx, std::string_view buildingId);
void RevealTechIfAnyWgoPresent(SaveFixContext& ctx, std::string_view techId, std::span<const std::string_view> wgoIds);
// Started: in progress or completed. Run its start: started or canceled.
bool WasQuestStarted(const Ref<QuestSystemData>& quests, std::string_view questId);
bool HasQuestRunStart(const Ref<QuestSystemData>& quests, std::string_view questId);
bool IsQuestCompleted(SaveFixContext& ctx, std::string_view questId);
void GiveItem(SaveFixContext& ctx, std::string_view itemId, int count);
void GiveItemIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view itemId, int count);
void CatchUpVendorTiers(SaveFixContext& ctx, std::string_view vendorId, const List<std::string>& completedQuestIds);
void AddMissingVendorOrders(SaveFixContext& ctx, std::string_view vendorId);
void ApplyActivePerkSetResOnAdd(SaveFixContext& ctx, std::span<const std::string_view> perkIds);
void RecalculateCorpseCount(SaveFixContext& ctx);
int CountBodyCorpses(const Ref<WorldData>& world);
int CountBodyCorpsesInItems(const List<Ref<Item>>& items);
int CountBodyCorpsesInWgos(const List<Ref<WgoData>>& wgos);
int CountBodyCorpsesInInventory(const Ref<Inventory>& inventory);
void TryFixWrongPanicReductionMachineCraftPlayerRes(SaveFixContext& ctx);
void ResetNegativeFoodEnergyBuff(SaveFixContext& ctx);
void RemoveEmptyPlayerOverheadItems(SaveFixContext& ctx);
void SyncVendorOrderSlots(SaveFixContext& ctx);
void CatchUpBodyColorsAndHair(SaveFixContext& ctx);
void TopUpVendorCurrentTierProducts(SaveFixContext& ctx);
void MigrateDelayedSpawnWgoUniqueIds(SaveFixContext& ctx);
void RemoveDuplicateFloraAtSameCoordinates(SaveFixContext& ctx);
void RestoreBrokenDecorSeparableChunks(SaveFixContext& ctx);
int RemoveStackedRegularMushrooms(SaveFixContext& ctx);
void RestoreMissingPlagueDoctor(SaveFixContext& ctx);
void RestoreSurveyTable(SaveFixContext& ctx);
void ClearFirstGraveModuleRemovalLockIfQuestCompleted(SaveFixContext& ctx);
void RestartCrematoriumCraftsWithBody(SaveFixContext& ctx);
void DropForeignItemsFromSurveyTables(SaveFixContext& ctx);
void RecoverInterruptedCraftFinishes(SaveFixContext& ctx);
void ExpandCraftInventory(SaveFixContext& ctx, int targetSize, std::span<const std::string_view> wgoIds);
void DropForeignItemsFromGardenWells(SaveFixContext& ctx);
void RemoveStuckGardenBeds(SaveFixContext& ctx);
void ClearStalePanicReductionMachinePreFinish(SaveFixContext& ctx);
void RefreshExcessiveZombieDebuffIfQuestCompleted(SaveFixContext& ctx, std::string_view questId);
void RefreshUnstartedConveyorCraftRequirements(SaveFixContext& ctx);
// The work sites' zombie crafts took new ids: queued and known crafts under the old ones take the new.
void RenameZombieSiteCrafts(SaveFixContext& ctx);
void RefreshExcessiveZombieDebuffAfterSisterCorpse(SaveFixContext& ctx);
void MigratePanicReductionMachine(SaveFixContext& ctx);
// The machine's days bubble, the map's hint and the rule that finishes its craft find it by its tag.
void TagUntaggedPanicReductionMachines(SaveFixContext& ctx);
// The zone's record, its members and the zones the keeper has walked take the new name.
void RenameWorldZone(SaveFixContext& ctx, std::string_view oldId, std::string_view newId);
void DropOrphanedConveyorTransporters(SaveFixContext& ctx);
void SplitZombieHandIntoToolAndWeapon(SaveFixContext& ctx);
void DropBrokenZombieHPActivities(SaveFixContext& ctx);
void DropOrphanedCarouselZombies(SaveFixContext& ctx);
int RemoveZombieCarouselsInsideEachOther(SaveFixContext& ctx);
// Release 1.012.3 stood the treadwheel's walkers beside the wheel: they go back onto their docks inside it.
void PutTreadwheelWalkersBackIntoTheirWheels(SaveFixContext& ctx);
void MigrateCraftersFromOrderWorkbenchesAndQuarries(SaveFixContext& ctx);
void MoveGardenItemsFromBodiesToGardenerCargo(SaveFixContext& ctx);
void DespawnSewrenaFightingLevelsForCompletedQuests(SaveFixContext& ctx);
void RollBackEarlyFightA4Start(SaveFixContext& ctx);
void RestoreWonFightA4Stage(SaveFixContext& ctx);
void RestoreChainedFightPreBattleStage(SaveFixContext& ctx);
// The payments of the barracks' contracts that the balance no longer has.
void ForgetRemovedMercenaryContracts(SaveFixContext& ctx);
void RestoreChainedFightPreBattleStage(SaveFixContext& ctx, std::string_view openQuestId, std::string_view winQuestId,
                                       std::string_view fightId, std::string_view followUpFightId);
void DespawnFightingLevelIfQuestCompleted(SaveFixContext& ctx, std::string_view questId,
                                          std::string_view fightingLevelId);
bool TryRemoveFightingLevelFromSave(SaveFixContext& ctx, std::string_view fightingLevelId);
Ref<GameSceneData> FindSceneWithFightingLevel(SaveFixContext& ctx, std::string_view fightingLevelId);
void TryUnloadFightingLevelContent(SaveFixContext& ctx, const Ref<GameSceneData>& ownerScene,
                                   std::string_view fightingLevelId);

}  // namespace SaveCodeFixes_Helper

}  // namespace hollowmere
