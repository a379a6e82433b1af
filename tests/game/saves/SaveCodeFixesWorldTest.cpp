/*
 * Runs the fixes for objects in the world against a single scene, RuinedTemple, and checks what is
 * left there and what was logged. SetUp loads the rows and the scene, builds the quest data and
 * makes a first SaveFixContext. Most tests then place objects, make the context anew so that it is
 * built over the finished scene, and call the fix. Some fixes are run again on a save they have
 * already mended, which must leave it as it is. A few helpers take plain lists or the save itself
 * and need no context.
 */
#include <gmock/gmock.h>

#include "game/definitions/WSODef.h"
#include "game/foundation/Direction.h"
#include "game/gameflow/GameSceneConfig.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/progression/QuestSystemData.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveCodeFixes_Helper.h"
#include "game/saves/fixes/SaveFixContext.h"
#include "game/streaming/chunks/BakedChunkableObjectComponentData.h"
#include "game/town/TownBuildingWgoComponent.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WsoSeparableChunksData.h"
#include "game/world/data/spawns/WgoDelayedSpawnSystem.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

using namespace SaveCodeFixes_Helper;
using testing::ElementsAre;

// The world of a save an older release wrote: flora and mushrooms spawned twice at one spot, delayed spawns that held
// the whole spawner, broken decor without its clutter, and the plague doctor and the study table gone missing.
class SaveCodeFixesWorldTest : public WorldDataTest {
protected:
    // tree_onetime and tree share the group trees, so the group alone cannot decide which of the
    // two survives at one spot.
    static constexpr const char* BALANCE = R"(
wgoDefs:
  - {id: tree_onetime, wgoGroup: trees}
  - {id: tree, wgoGroup: trees}
  - {id: stump, wgoGroup: stumps}
  - {id: bush, wgoGroup: bushes}
  - {id: mushroom_brown_01}
  - {id: mushroom_red_02}
  - {id: mushroom_empty}
  - {id: survey_wgo}
  - {id: npc_plague_doctor}
  - {id: zezovivez_module_grave_1}
  - {id: town_place, interactionType: TownBuildingPlace}
  - {id: tent}
wsoDefs:
  - {id: BrokenDecor_fence}
questDefs:
  - {id: 18_base_doctor_encounter}
  - {id: 20_doctor_meeting_code}
  - {id: 5_intro_zezovivez_put_sign}
)";

    void SetUp() override {
        StartWorld(BALANCE, "{id: RuinedTemple}");
        // StartWorld has to come first, because the quest data is built from the rows it loads
        // into GameBalance. Without this step the tests would have no quests to complete.
        Save()->questSystemData = New<QuestSystemData>(GameBalance::Me()->questDefs);
        Save()->questSystemData->PrepareForGame();
        MakeContext();
    }

    // Replaces the context made before. By default it carries no scene configs, so a fix that
    // looks up a GD point in them finds nothing unless the test passes some.
    void MakeContext(List<Ref<GameSceneConfig>> configs = {}) { context.emplace(Save(), std::move(configs)); }

    Ref<GameSave> Save() const { return game->gameSave; }
    Ref<GameSceneData> Temple() const { return World()->GetGameSceneDataById("RuinedTemple"); }

    Ref<WgoData> Place(std::string id, Vector3 position) const { return Temple()->AddWgoData(std::move(id), position); }

    // Keeps the order of the scene's list, so the ElementsAre checks on it also prove that the
    // survivors were not reordered.
    List<std::string> IdsInTemple() const {
        return Temple()->wgoDataList.Map([](const Ref<WgoData>& wgo) { return wgo->id; });
    }

    // An empty id makes a twin that can't be matched by id; without chunks the decor is in the
    // state that the fix looks for.
    static Ref<WsoData> BrokenDecor(SGuid uniqueId, bool withChunks) {
        const Ref<WsoData> wso = New<WsoData>(GameBalance::Me()->GetData<WSODef>("BrokenDecor_fence"), uniqueId);
        if (withChunks) {
            const Ref<WsoSeparableChunksData> chunks = New<WsoSeparableChunksData>();
            chunks->AddBaked(New<BakedChunkableObjectComponentData>());
            wso->AddComponentData(chunks);
        }
        return wso;
    }

    std::optional<SaveFixContext> context;
};

TEST_F(SaveCodeFixesWorldTest, FloraAtOneSpotKeepsOneByKindAndChainsThroughNeighbours) {
    // Three trees in a row, 0.008 apart, with 0.016 between the outer two. They count as one stack
    // because the middle one links its neighbours.
    Place("tree_onetime", {0, 0, 0});
    Place("tree", {0.008f, 0, 0});
    Place("tree", {0.016f, 0, 0});
    // In this stack the stump is placed last and still wins over the bush and the tree, so the
    // kind decides before the order does.
    Place("bush", {5, 0, 0});
    Place("tree", {5, 0, 0});
    Place("stump", {5.005f, 0, 0});
    Place("tree", {9, 0, 0});
    MakeContext();

    RemoveDuplicateFloraAtSameCoordinates(*context);

    EXPECT_THAT(IdsInTemple(), ElementsAre("tree", "stump", "tree"));
    // Of the two plain trees the earlier one, at 0.008, is kept, and it is not moved to the middle
    // of the stack. Two objects go from each of the two stacks, which gives the 4 in the log; the
    // tree at 9 has no neighbour.
    EXPECT_EQ(Temple()->wgoDataList[0]->Position().x, 0.008f);
    EXPECT_TRUE(log.Contains("[SaveFixer] Removed 4 stacked flora WGO(s) at duplicate coordinates"));
}

TEST_F(SaveCodeFixesWorldTest, AStackedMushroomGoesAndOneAPaceAwayStays) {
    const Ref<WgoData> first = Place("mushroom_brown_01", {0, 0, 0});
    const Ref<WgoData> stacked = Place("mushroom_brown_01", {0.04f, 0, 0});
    Place("mushroom_brown_01", {10, 0, 0});
    // 0.06 away is far enough to stay, while 0.04 above is not, so SameSpotWgoRadius has to lie
    // between the two.
    Place("mushroom_brown_01", {10.06f, 0, 0});
    Place("mushroom_red_02", {20, 0, 0});
    // The ids differ here, so mushrooms need not be of one sort to count as stacked. The one
    // placed later is the one that goes.
    const Ref<WgoData> picked = Place("mushroom_empty", {20.03f, 0, 0});
    MakeContext();

    // The search only reports and removes nothing, which is why the removal after it still finds
    // both.
    EXPECT_THAT(FindStackedRegularMushrooms(Temple()->wgoDataList, SameSpotWgoRadius), ElementsAre(stacked, picked));
    EXPECT_EQ(RemoveStackedRegularMushrooms(*context), 2);
    EXPECT_THAT(IdsInTemple(),
                ElementsAre("mushroom_brown_01", "mushroom_brown_01", "mushroom_brown_01", "mushroom_red_02"));
    EXPECT_TRUE(Temple()->wgoDataList.Contains(first));
    EXPECT_TRUE(log.Contains(Format("[SaveFixer] Removed stacked [mushroom_empty] [{0}]", picked->UniqueId())));
}

TEST_F(SaveCodeFixesWorldTest, DelayedSpawnsKeepOnlyTheIdOfASpawnerStillInTheWorld) {
    const Ref<WgoData> spawner = Place("tree", {1, 0, 1});
    MakeContext();
    const Ref<WgoDelayedSpawnSystemData> delayed = New<WgoDelayedSpawnSystemData>();
    // Set on the save after the context was made; the fix reads it through the save.
    Save()->wgoDelayedSpawnSystemData = delayed;
    const Ref<SpawnDelayedObject> old = New<SpawnDelayedObject>();
    old->wgoData = spawner;
    // One entry holds its whole spawner, one names no spawner at all and one is null. Only the
    // first can be carried over.
    delayed->spawnDelayedObjects = {old, New<SpawnDelayedObject>(), nullptr};

    MigrateDelayedSpawnWgoUniqueIds(*context);

    EXPECT_THAT(delayed->spawnDelayedObjects, ElementsAre(old));
    EXPECT_EQ(old->wgoUniqueId, spawner->UniqueId());
    // The object itself is let go once its id is stored, so the entry no longer holds the spawner.
    EXPECT_FALSE(old->wgoData);
    // The brackets are empty because the second entry had no id to print.
    EXPECT_TRUE(log.Contains("[SaveFixer] Dropped delayed spawn, WGO [] not found in save"));
    EXPECT_TRUE(log.Contains("[SaveFixer] Migrated 1 delayed spawn SGuid(s)"));
}

TEST_F(SaveCodeFixesWorldTest, BrokenDecorTakesItsClutterFromItsAuthoredTwinOnlyWhenTheMatchIsSure) {
    const SGuid named = SGuid::NewGuid();
    List<Ref<WsoData>> pending = {BrokenDecor(named, false), BrokenDecor(SGuid::NewGuid(), false),
                                  BrokenDecor(SGuid::NewGuid(), false)};
    // Kept aside because the fix takes a mended decor out of the pending list, after which
    // pending[0] is another one.
    const Ref<WsoData> restored = pending[0];
    // The second twin shares its id with the first pending decor, which makes that match sure. The
    // twin without an id could belong to either of the two others, so neither receives its clutter
    // and both stay pending.
    const List<Ref<WsoData>> authored = {BrokenDecor({}, true), BrokenDecor(named, true)};

    EXPECT_EQ(ApplyBrokenDecorSeparableChunks(authored, pending), 1);
    EXPECT_EQ(pending.Count(), 2);
    EXPECT_FALSE(IsBrokenDecorMissingSeparableChunks(restored));
    // The decor gets a component of its own and does not share the twin's, so a later change to
    // one can't reach the other.
    EXPECT_NE(restored->GetComponentData<WsoSeparableChunksData>(),
              authored[1]->GetComponentData<WsoSeparableChunksData>());
    EXPECT_TRUE(IsBrokenDecorMissingSeparableChunks(pending[0]));
}

TEST_F(SaveCodeFixesWorldTest, TheStudyTableAndThePlagueDoctorComeBackOnce) {
    const Ref<GameSceneConfig> temple = New<GameSceneConfig>();
    temple->SetName("RuinedTemple");
    // The doctor is put back from this point: its position {4, 0, 6} and its direction Left are
    // what the checks below expect of him.
    temple->gdPointsData.Add(New<GDPointData>("RT_spot", "", 1, Vector3{4, 0, 6}, Direction::Left, "", false, true));
    MakeContext({temple});
    Save()->questSystemData->CompleteQuest("18_base_doctor_encounter");

    // The second run finds both already in the scene and must not add them again.
    for (int run = 0; run < 2; ++run) {
        RestoreSurveyTable(*context);
        RestoreMissingPlagueDoctor(*context);
    }

    EXPECT_THAT(IdsInTemple(), ElementsAre("survey_wgo", "npc_plague_doctor"));
    // The table goes to a fixed position, unlike the doctor, whose place comes from the scene
    // config.
    EXPECT_EQ(Temple()->wgoDataList[0]->Position(), SurveyWgoPosition);
    const Ref<WgoData> doctor = Temple()->wgoDataList[1];
    EXPECT_EQ(doctor->Position(), (Vector3{4, 0, 6}));
    EXPECT_EQ(doctor->CustomTag(), "npc_plague_doctor");
    EXPECT_EQ(doctor->GetDirection(), Direction::Left);
    EXPECT_TRUE(log.Contains("[SaveFixer] Restored [npc_plague_doctor] at [RuinedTemple]"));
}

TEST_F(SaveCodeFixesWorldTest, ADoctorWithoutHisPointIsReported) {
    Save()->questSystemData->CompleteQuest("18_base_doctor_encounter");
    // The context from SetUp has no scene configs, so the point can't be found. The fix then logs
    // an error and returns without throwing.
    log.ExpectError("[SaveFixer] Cannot restore [npc_plague_doctor]: GD point [RT_spot] was not found");
    RestoreMissingPlagueDoctor(*context);
}

TEST_F(SaveCodeFixesWorldTest, TheFirstGraveModuleLosesItsRemovalLockOnceItsQuestIsDone) {
    // Placed 0.03 off the expected position: the module is recognised by nearness, not by equal
    // coordinates.
    const Ref<WgoData> module = Place("zezovivez_module_grave_1", FirstGraveModulePosition + Vector3{0.03f, 0, 0});
    module->SetGameRes("lock_building_removal", 1);
    MakeContext();

    // The quest is not completed yet, so the lock has to survive this run.
    ClearFirstGraveModuleRemovalLockIfQuestCompleted(*context);
    EXPECT_EQ(module->GetGameResInt("lock_building_removal"), 1);

    Save()->questSystemData->CompleteQuest("5_intro_zezovivez_put_sign");
    ClearFirstGraveModuleRemovalLockIfQuestCompleted(*context);
    // The lock is already 0 on this run, which is logged in words of its own.
    ClearFirstGraveModuleRemovalLockIfQuestCompleted(*context);
    EXPECT_EQ(module->GetGameResInt("lock_building_removal"), 0);
    EXPECT_TRUE(log.Contains("(1 -> 0)"));
    EXPECT_TRUE(log.Contains("removal lock is already 0"));
}

TEST_F(SaveCodeFixesWorldTest, ASignboardCountsAsBuiltWhenATentStandsWhereOneOfItsTiersPutsSomething) {
    // Builds a signboard with a single tier that puts a tent in its yard. Both signboards stand at
    // the origin, so what tells them apart is the place of the yard and not their own.
    const auto signboardWithYardAt = [&](std::string postfix, Vector3 yard) {
        const Ref<WgoData> signboard = Place("town_place", {0, 0, 0});
        signboard->SetCustomTag("t_b_signboard_" + postfix);
        const Ref<TownBuildingTierSceneConfiguration> tier = New<TownBuildingTierSceneConfiguration>();
        tier->yard->wgoId = "tent";
        tier->yard->position = yard;
        const Ref<TownBuildingWgoComponent> building = New<TownBuildingWgoComponent>();
        building->sceneConfiguration = New<TownBuildingSceneConfiguration>();
        building->sceneConfiguration->tierDataList.Add(tier);
        signboard->SetTownBuildingWgoComponent(building);
        return signboard;
    };
    const Ref<WgoData> built = signboardWithYardAt("smith", {5, 0, 5});
    const Ref<WgoData> empty = signboardWithYardAt("baker", {9, 0, 9});
    // 0.005 off the yard of the smith's tier, which still counts as the same place. Nothing stands
    // at the baker's yard {9, 0, 9}, so that signboard is not counted as built.
    Place("tent", {5.005f, 0, 5})->SetCustomTag("t_b_tent_smith");

    EXPECT_THAT(GetSignboardsWithSpawnedTent(Save()), ElementsAre(built));
    // The postfix is what follows t_b_signboard_ in the tag, given in the order of the signboards.
    EXPECT_THAT(GetSignboardsPostfixes({built, empty}), ElementsAre("smith", "baker"));
    // An empty world id stands for Home.
    EXPECT_TRUE(IsSameWorld("", "Home"));
    EXPECT_FALSE(IsSameWorld("Prison", "Home"));
}

}  // namespace
}  // namespace hollowmere
