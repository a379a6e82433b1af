/*
 * Lays out a fighting level from scene objects and checks the parts a fight relies on: bounds,
 * spawn positions, capture points and their actions, validity and stages. The level is the hub:
 * lines, the base point and stage content are hung on it, and actions are given the level to find
 * their targets. Tests that use spawn zones set the level up first, after all lines and zones have
 * been added. Stage tests switch by number and look at which objects, zones, groups and templates
 * are left showing.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/AlliesSpawn.h"
#include "game/fights/flow/CapturePointAction.h"
#include "game/fights/flow/EnemySpawnZone.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLine.h"
#include "game/fights/flow/FightingStage.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/data/WorldZoneData.h"
#include "support/game/WorldDataTest.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;

// A level laid out by hand: lines of one sector each, a base point, and the home scene's yard as its world.
class FightingLevelTest : public WorldDataTest {
protected:
    // The level is named after the home scene's content part. Its base point is put in place here,
    // while lines are left to each test.
    void SetUp() override {
        StartWorld("wgoDefs: [{id: tent}, {id: gate}]");
        level = New<SceneObject>("Home_ContentPart")->AddComponent<FightingLevel>();
        level->id = "fight_test";
        base = PointAt({0, 0, 0});
        base->isBasePoint = true;
        level->baseCapturePoint = base;
    }

    // The radius is how far around the point a flag stand still belongs to it; the default of 2
    // lets neighbouring points overlap in the tests.
    Ref<FightingCapturePoint> PointAt(Vector3 position, float radius = 2) {
        const Ref<FightingCapturePoint> point = New<SceneObject>("Point")->AddComponent<FightingCapturePoint>();
        point->GetTransform()->SetPosition(position);
        point->radius = radius;
        return point;
    }

    // The line's place in fightingLines becomes its index, so the order of calls decides which
    // number a test must use for it.
    Ref<FightingLine> AddLine(Vector3 pointPosition) {
        const Ref<FightingLine> line = New<SceneObject>("Line")->AddComponent<FightingLine>();
        const Ref<FightingSector> sector = New<SceneObject>("Sector")->AddComponent<FightingSector>();
        sector->point = PointAt(pointPosition);
        line->sectors.Add(sector);
        level->fightingLines.Add(line);
        return line;
    }

    // The id is both the zone's id and its object's name. The zone goes to the line only, and the
    // level reaches it through that line.
    Ref<EnemySpawnZone> AddZone(const Ref<FightingLine>& line, std::string id, Vector3 position) {
        const Ref<EnemySpawnZone> zone = New<SceneObject>(id)->AddComponent<EnemySpawnZone>();
        zone->id = std::move(id);
        zone->useYFromGO = false;
        zone->GetTransform()->SetPosition(position);
        line->spawnZones.Add(zone);
        return zone;
    }

    // The level's set-up for a fight, with its navigation graph already built.
    void InitLevel() {
        // Marked as built beforehand, so that Init does not have to build a graph. The tests read
        // its results at once, without stepping frames.
        level->graphWasInitialized = true;
        level->StartRoutine(level->Init());
    }

    Ref<FightingLevel> level;
    Ref<FightingCapturePoint> base;
};

TEST_F(FightingLevelTest, TheBoundsAreTheUnionOfTheVolumesAndNothingWithoutThem) {
    EXPECT_EQ(level->LevelBounds().center, Vector3::ZERO);
    EXPECT_EQ(level->LevelBounds().Size(), Vector3::ZERO);
    // Boxes keep their default size of 1, so each reaches 0.5 from its centre. On x the union runs
    // from -4 - 0.5 = -4.5 to 6 + 0.5 = 6.5, and the second box alone sets the upper end on y and
    // z.
    for (Vector3 centre : {Vector3{-4, 0, 0}, Vector3{6, 1, 2}}) {
        const Ref<BoxCollider> volume = New<SceneObject>("Bounds")->AddComponent<BoxCollider>();
        volume->GetTransform()->SetPosition(centre);
        level->zoneDefineColliders.Add(volume);
    }
    const Bounds bounds = level->LevelBounds();
    EXPECT_EQ(bounds.Min(), (Vector3{-4.5f, -0.5f, -0.5f}));
    EXPECT_EQ(bounds.Max(), (Vector3{6.5f, 1.5f, 2.5f}));
}

TEST_F(FightingLevelTest, EnemiesComeOnlyFromTheLinesSwitchedOnSpawnZones) {
    const Ref<FightingLine> line = AddLine({0, 0, 10});
    const Ref<EnemySpawnZone> gate = AddZone(line, "gate", {3, 0, 20});
    InitLevel();
    // Set-up numbers lines and sectors from 0; the spawn calls below use that line number.
    EXPECT_EQ(line->lineIdx, 0);
    EXPECT_EQ(line->sectors[0]->sectorIdx, 0);

    Vector3 position;
    // Filled beforehand, so an empty list afterwards proves that the call clears what the caller
    // passed in.
    List<PathfindingPenalty> penalties{{.tag = 3}};
    EXPECT_TRUE(level->GetAvailablePositionForSpawning(0, position, penalties));
    EXPECT_EQ(position, (Vector3{3, 0, 20}));
    EXPECT_TRUE(penalties.IsEmpty()) << "the zone hands out no penalties";

    level->SetSpawnerActive(0, "gate", false);
    // The line has no other zone, so switching this one off leaves nowhere to spawn, and the
    // answer is false just as for a line number outside the list.
    EXPECT_FALSE(level->GetAvailablePositionForSpawning(0, position, penalties));
    EXPECT_FALSE(level->GetAvailablePositionForSpawning(1, position, penalties)) << "no such line";
    EXPECT_FALSE(level->GetAvailablePositionForSpawning(-1, position, penalties));
    level->SetSpawnerActive(0, "gate", true);
    EXPECT_TRUE(gate->GetSceneObject()->IsActiveSelf());
}

TEST_F(FightingLevelTest, ShowingTheLevelShowsItsLinesAndTheBasePointUnlessItIsKeptHidden) {
    const Ref<FightingLine> line = AddLine({0, 0, 10});
    const Ref<FightingCapturePoint> point = line->sectors[0]->point;
    // The flag holds back only the base point; points of the lines are shown regardless. It is
    // read on each call, so clearing it has no effect until the level is shown again.
    level->hideCapturePoint = true;

    level->SetActive(true);
    EXPECT_TRUE(point->GetSceneObject()->IsActiveSelf());
    EXPECT_FALSE(base->GetSceneObject()->IsActiveSelf());
    level->hideCapturePoint = false;
    level->SetActive(true);
    EXPECT_TRUE(base->GetSceneObject()->IsActiveSelf());
    level->SetActive(false);
    EXPECT_FALSE(point->GetSceneObject()->IsActiveSelf());
}

TEST_F(FightingLevelTest, AFlagStandBelongsToTheMatchingPointNearestItSeenFromAbove) {
    AddLine({0, 0, 10});
    AddLine({1.5f, 50, 11});
    const Ref<FightingCapturePoint> near = level->fightingLines[1]->sectors[0]->point;

    // Seen from above, the stand is about 1.44 from the first point and 0.36 from the second, so
    // both match within their radius of 2 and the nearer must win. The second lies 50 higher,
    // which would rule it out if height counted.
    EXPECT_EQ(level->FindCapturePointForFlagStand({1.2f, 0, 10.8f}), near) << "whatever their heights";
    EXPECT_FALSE(level->FindCapturePointForFlagStand({30, 0, 30}));
    // Asked at its own centre, so it is not the distance that turns the stand away.
    EXPECT_FALSE(base->MatchesAllyFlagStandPosition({0, 0, 0})) << "the base point takes no stand";
}

TEST_F(FightingLevelTest, ALevelWithoutWhatAFightNeedsSaysWhatItLacks) {
    // The check stops at the first thing it lacks: the zone id is reported first, and the point id
    // only once the zone id is set.
    log.ExpectError("WorldZoneId is not set for fighting level: fight_test");
    EXPECT_FALSE(level->IsValid());
    level->levelWorldZoneId = "yard";
    log.ExpectError("GdPointId is not set for fighting level: fight_test");
    EXPECT_FALSE(level->IsValid());

    // With both flags set, indoor takes precedence over dungeon.
    level->isInsideIndoor = true;
    level->isInsideDungeon = true;
    EXPECT_EQ(level->EnvironmentPreset(), "indoor");
}

TEST_F(FightingLevelTest, SquadSpawnsUnderTheLevelAreGatheredOnce) {
    const auto addSpawn = [this] {
        const Ref<SceneObject> spawn = New<SceneObject>("Spawn");
        spawn->GetTransform()->SetParent(level->GetTransform());
        spawn->AddComponent<AlliesSpawn>();
    };
    // The first call gathers the spawns below the level and keeps the list. A spawn added later is
    // not seen, so spawns must be in place before anything asks for them.
    addSpawn();
    EXPECT_EQ(level->AlliesSpawns().Count(), 1);
    addSpawn();
    EXPECT_EQ(level->AlliesSpawns().Count(), 1);
}

TEST_F(FightingLevelTest, ACaptureRunsTheActionsOfTheNewOwnersSideAndALossThoseOfTheOldOwners) {
    const Ref<WgoData> gate = Home()->AddWgoData("gate", {1, 0, 1});
    const Ref<SceneObject> banner = New<SceneObject>("Banner");
    // Builds an action for one team that finds the gate by its unique id and sets whether it is
    // hidden.
    const auto hide = [&](TeamType team, bool hidden) {
        const Ref<CPA_SetWgoHidden> action = New<CPA_SetWgoHidden>();
        action->teamType = team;
        action->isHidden = hidden;
        action->wgoUniqueId = gate->UniqueId().Id();
        return action;
    };
    const Ref<CPA_SetObjectActive> show = New<CPA_SetObjectActive>();
    show->go = banner;
    show->isActive = false;
    // The order gives the check its force: the enemies' action comes last and would show the gate
    // again if it ran. The banner's action names no team and is still expected to run on the
    // player's capture.
    base->OnCaptureActions = {hide(TeamType::Player, true), show, hide(TeamType::WildZombie, false)};
    base->OnLostActions = {hide(TeamType::WildZombie, false)};

    base->ExecuteCaptureEvents(TeamType::Player);
    EXPECT_TRUE(gate->IsHidden()) << "the enemies' action of the same list does not run";
    EXPECT_FALSE(banner->IsActiveSelf());
    // The team passed is the one losing the point, so the action of the zombies runs and shows the
    // gate that the capture had hidden.
    base->ExecuteLostEvents(TeamType::WildZombie);
    EXPECT_FALSE(gate->IsHidden());

    const Ref<CPA_SetObjectActive> inStage = New<CPA_SetObjectActive>();
    // With this source the target is looked up by id inside the level's shown instance of the
    // stage, not taken from a direct reference. No such instance exists here, so the result is
    // empty.
    inStage->source = CapturePointTargetSource::StageInstance;
    inStage->stageReference = AssetReference("templates/fights/no_such_stage");
    inStage->objectId = "Banner";
    EXPECT_FALSE(inStage->ResolveTarget(level)) << "a stage that is not shown has nothing to find";
}

TEST_F(FightingLevelTest, ACapturedPointClosesASpawnZoneOfItsLine) {
    const Ref<FightingLine> line = AddLine({0, 0, 10});
    const Ref<EnemySpawnZone> gate = AddZone(line, "gate", {3, 0, 20});
    InitLevel();
    const Ref<CPA_SetSpawnerActive> close = New<CPA_SetSpawnerActive>();
    // The line is named by its index and the zone by its id, so the action needs no reference to
    // either object and finds both through the level passed to Execute.
    close->lineId = 0;
    close->spawnZoneName = "gate";

    close->Execute(TeamType::Player, level);
    EXPECT_FALSE(gate->GetSceneObject()->IsActiveSelf());
    EXPECT_TRUE(line->AreAllSpawnZonesDisabled());
}

TEST_F(FightingLevelTest, AStageShowsItsWorldObjectsZonesAndGroupsAndHidesTheOthers) {
    const Ref<WgoData> tent = Home()->AddWgoData("tent", {1, 0, 1});
    // World objects and zones carry a bit mask of the stages that show them, so stage 5 is 1 << 5
    // = 32. Groups such as the crowd below list their stages one by one, each with its own switch.
    level->stageWorldObjects.Add({tent->UniqueId(), FightinStageWorldObject::ObjType::Wgo, 1 << 5});
    level->stageWorldZones.Add({"yard", 1 << 5});
    const Ref<FightingStage> crowd = New<SceneObject>("Crowd")->AddComponent<FightingStage>();
    crowd->stagesData = {FightingStageData(5), FightingStageData(0)};
    crowd->stagesData[0].enabled = true;
    crowd->stagesData[1].enabled = true;
    level->nonTemplateStages.Add(crowd);
    const Ref<WorldZoneData> yard = World()->GetWorldZoneDataById("yard");

    level->ApplyStageIdFromData(5);
    EXPECT_FALSE(tent->IsHidden());
    EXPECT_TRUE(yard->IsActive());
    EXPECT_TRUE(crowd->GetSceneObject()->IsActiveSelf());
    // No bit stands for stage 0, so objects and zones that go by masks are all hidden. The crowd
    // stays because its list has an enabled entry for 0; once that is switched off, applying 0
    // again hides it.
    level->ApplyStageIdFromData(0);
    EXPECT_TRUE(tent->IsHidden());
    EXPECT_FALSE(yard->IsActive());
    EXPECT_TRUE(crowd->GetSceneObject()->IsActiveSelf()) << "stage 0 matches no mask, but a group can ask for it";
    crowd->stagesData[1].enabled = false;
    level->ApplyStageIdFromData(0);
    EXPECT_FALSE(crowd->GetSceneObject()->IsActiveSelf());
    // Stage numbers wrap at 32 bits: 37 - 32 = 5, so what belongs to stage 5 comes back.
    level->ApplyStageIdFromData(37);
    EXPECT_FALSE(tent->IsHidden()) << "37 is bit 5 again";
    EXPECT_EQ(crowd->GetStageMask(), 1 << 5);
}

TEST_F(FightingLevelTest, AStageTemplateIsMadeWhileItsStageIsShownAndItsNamedObjectsAreFoundInIt) {
    // The mapper ties the id "tent" to the child object Tent, so actions can name an object inside
    // the template without a path.
    WriteContent("templates/fights/test_camp.yaml", R"(
FightingStageObjectMapper: {data: [{id: tent, go: Tent}]}
children:
  Tent: {}
)");
    SerializedStageTemplateRef camp;
    camp.fightingStageTemplateRef = AssetReference("templates/fights/test_camp");
    // Two stages share the template: 8 + 16 = 24. Going from 3 to 4 stays inside the mask and
    // keeps the instance, while stage 5, with bit 32, falls outside and removes it.
    camp.stageMask = 1 << 3 | 1 << 4;
    level->stageTemplatesRefs.Add(camp);
    const Ref<CPA_SetObjectActive> strike = New<CPA_SetObjectActive>();
    strike->source = CapturePointTargetSource::StageInstance;
    // The same reference serves as the key under which the level finds its instance, so action and
    // template entry have to agree on it.
    strike->stageReference = camp.fightingStageTemplateRef;
    strike->objectId = "tent";

    level->ApplyStageIdFromData(3);
    const Ref<SceneObject> instance = level->GetStageInstanceFromTemplateRef(camp.fightingStageTemplateRef);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetTransform()->Parent(), level->GetTransform());
    level->ApplyStageIdFromData(4);
    EXPECT_EQ(level->GetStageInstanceFromTemplateRef(camp.fightingStageTemplateRef), instance) << "kept, not made anew";
    // The target is resolved when the action runs, so the action could be made before any instance
    // existed. After the stage is left it resolves to nothing again.
    strike->Execute(TeamType::Player, level);
    EXPECT_FALSE(instance->GetTransform()->Find("Tent")->GetSceneObject()->IsActiveSelf());

    level->ApplyStageIdFromData(5);
    EXPECT_FALSE(level->GetStageInstanceFromTemplateRef(camp.fightingStageTemplateRef));
    EXPECT_FALSE(strike->ResolveTarget(level));
}

}  // namespace
}  // namespace hollowmere
