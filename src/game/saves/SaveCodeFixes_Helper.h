#pragma once

#include <span>

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;
class GameSceneData;
class SaveFixContext;

namespace SaveCodeFixes_Helper {

// Where the player stands up from the home bed, and the bed's collider in world space.
inline constexpr Vector3 HomeBedExitPosition{-96.56f, 0.0f, -79.1f};
inline constexpr Vector3 HomeBedColliderPosition{-95.62f, 0.0f, -78.8f};
inline constexpr Vector3 HomeBedColliderCenter{0.0f, 0.3f, 0.0f};
inline constexpr Vector3 HomeBedColliderSize{0.92f, 0.6f, 1.7f};

inline constexpr std::string_view MushroomEmptyWgoId = "mushroom_empty";
inline constexpr std::string_view RegularMushroomWgoIds[] = {"mushroom_brown_01", "mushroom_brown_02",
                                                             "mushroom_red_01", "mushroom_red_02"};
inline constexpr std::string_view SurveyWgoId = "survey_wgo";
inline constexpr std::string_view PlagueDoctorSpotId = "RT_spot";
inline constexpr std::string_view MorgueBodySpawnGdPointId = "RT_morgue_body_spawn";

bool IsRegularMushroom(std::string_view wgoId);
// Quests that the balance no longer has would fail at every turn of the quest system.
void RemoveQuestsMissingFromBalance(const Ref<GameSave>& gameSave);
bool IsQuestBalanceLookupReady();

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
void UnlockMapDayIconsFromPassedQuests(SaveFixContext& ctx);
void CatchUpCrematoriumTwoAfterBodyPlacesTech(SaveFixContext& ctx);
void GiveItem(SaveFixContext& ctx, std::string_view itemId, int count);
void GiveItemIfQuestCompleted(SaveFixContext& ctx, std::string_view questId, std::string_view itemId, int count);
void CatchUpVendorTiers(SaveFixContext& ctx, std::string_view vendorId, const List<std::string>& completedQuestIds);
void AddMissingVendorOrders(SaveFixContext& ctx, std::string_view vendorId);
void ApplyActivePerkSetResOnAdd(SaveFixContext& ctx, std::span<const std::string_view> perkIds);
void RecalculateCorpseCount(SaveFixContext& ctx);
void TryFixWrongPanicReductionMachineCraftPlayerRes(SaveFixContext& ctx);
void ResetNegativeFoodEnergyBuff(SaveFixContext& ctx);
void RemoveEmptyPlayerOverheadItems(SaveFixContext& ctx);
void SyncVendorOrderSlots(SaveFixContext& ctx);
void CatchUpBodyColorsAndHair(SaveFixContext& ctx);
void TopUpVendorCurrentTierProducts(SaveFixContext& ctx);
void MigrateDelayedSpawnWgoUniqueIds(SaveFixContext& ctx);
void RemoveDuplicateFloraAtSameCoordinates(SaveFixContext& ctx);
void RestoreBrokenDecorSeparableChunks(SaveFixContext& ctx);
void RemoveStackedRegularMushrooms(SaveFixContext& ctx);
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
void RefreshExcessiveZombieDebuffAfterSisterCorpse(SaveFixContext& ctx);
void MigratePanicReductionMachine(SaveFixContext& ctx);
void DropOrphanedConveyorTransporters(SaveFixContext& ctx);
void SplitZombieHandIntoToolAndWeapon(SaveFixContext& ctx);
void DropBrokenZombieHPActivities(SaveFixContext& ctx);
void DropOrphanedCarouselZombies(SaveFixContext& ctx);
void RemoveZombieCarouselsInsideEachOther(SaveFixContext& ctx);
void MigrateCraftersFromOrderWorkbenchesAndQuarries(SaveFixContext& ctx);
void MoveGardenItemsFromBodiesToGardenerCargo(SaveFixContext& ctx);
void DespawnSewrenaFightingLevelsForCompletedQuests(SaveFixContext& ctx);
void RollBackEarlyFightA4Start(SaveFixContext& ctx);
void RestoreWonFightA4Stage(SaveFixContext& ctx);
void RestoreChainedFightPreBattleStage(SaveFixContext& ctx);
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
