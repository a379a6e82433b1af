/*
 * Plays the villagers' day under two conditions: with the yard loaded around the keeper, and with
 * it unloaded while he stays in the cell. Where a villager is and which point he holds are read
 * from his WgoData record, which goes on changing without a view; the view is looked up by the
 * record's id and compared once the yard is back. In the first case the test calls the life
 * simulator itself, in the second it moves the clock and lets the schedule act. The away tests
 * therefore pass the hours in order, wait for the records to arrive, and return to the yard before
 * they ask for a view.
 */
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/navigation/graphs/WgoTeleportData.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/town/NPCLifeSimulator.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/YardPlayTest.h"

namespace hollowmere {
namespace {

// Static helpers with no state, kept apart from the fixtures because the two that use them have
// different bases.
struct VillagePoints {
    static Ref<WgoData> Record(std::string_view id) { return MainGame::GetWorldData()->GetWgoData(id); }

    static Vector3 PointPosition(std::string_view id) {
        // The point is used without a check, so the id must name an existing one. A villager's
        // point must be tested for being empty before it is passed on to here.
        return MainGame::GetWorldData()->gdPointsData->GetGDPointDataById(id)->Position();
    }

    static float DistanceToPoint(const Ref<WgoData>& villager, std::string_view pointId) {
        const Vector3 offset = villager->Position() - PointPosition(pointId);
        // Height is left out, so a point set above or below the ground still counts as reached: an
        // offset of (3, 2, 4) gives 5.
        return Vector2(offset.x, offset.z).Magnitude();
    }
};

class VillageLifePlayTest : public YardPlayTest, protected VillagePoints {};

// A new game with the keeper left in the cell and the yard unloaded behind him (no door unloads it, so the test
// does), so the villagers have no views while the day's schedule runs.
class VillageLifeAwayPlayTest : public GamePlayTest, protected VillagePoints {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        StartNewGame();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
        RunFor(0.5f);
        bool unloaded = false;
        // The unloading ends later and reports through the callback. Going on before that could
        // still find the villagers' views in place.
        GameSceneManager::Instance()->UnloadScene("RuinedTemple", {Unowned, [&] { unloaded = true; }});
        RunUntil([&] { return unloaded; }, 30);
        clock = EnvironmentEngine::Instance();
        // The records belong to the world's data and not to the scene, so they can be fetched
        // after the yard is gone.
        miller = Record("villager_miller");
        weaver = Record("villager_weaver");
    }

    // Sets the clock a moment before that time of today and plays on until it has passed.
    void PlayThrough(float timeOfDay) {
        // For 0.3 the clock is set to 0.298 and then runs across the mark, so what is due at that
        // time comes up in play. The day stays the same, so calls within one day must go from
        // earlier to later.
        clock->SetTimeOfDay(timeOfDay - 0.002f);
        RunUntil([&] { return clock->Data()->TimeOfDay() > timeOfDay; }, 5);
    }

    void PlayIntoTheNextDay() {
        const int today = clock->Data()->Day();
        // Starting just short of midnight keeps the wait brief, and the day turns over by itself.
        clock->SetTimeOfDay(0.999f);
        RunUntil([&] { return clock->Data()->Day() == today + 1; }, 5);
    }

    bool BothAtTheirPoints() const {
        // The tests for an empty point come first and cut the expression short, so DistanceToPoint
        // never gets an empty id.
        return !miller->occupiedPointOfInterest.empty() && !weaver->occupiedPointOfInterest.empty() &&
               DistanceToPoint(miller, miller->occupiedPointOfInterest) < 0.5f &&
               DistanceToPoint(weaver, weaver->occupiedPointOfInterest) < 0.5f;
    }

    bool BothAtHome() const {
        return DistanceToPoint(miller, "village_home_1") < 0.5f && DistanceToPoint(weaver, "village_home_2") < 0.5f;
    }

    void ReturnToTheYard() {
        ASSERT_TRUE(PlayerController::Teleport(New<WgoTeleportData>("temple_door")));
        RunUntil([] { return MainGame::GetPlayerData()->currentGameSceneId == "RuinedTemple"; }, 20);
        // The scene id changes before the views can be relied on; this second gives them time to
        // appear.
        RunFor(1);
        ASSERT_TRUE(HasView(miller) && HasView(weaver)) << "back in the yard the villagers are shown again";
    }

    // How far from that point the villager's view stands on the ground.
    static float ShownDistanceToPoint(const Ref<WgoData>& villager, std::string_view pointId) {
        // The view is used without a check, so this may be called once HasView holds, which
        // ReturnToTheYard makes sure of.
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(villager->UniqueId());
        const Vector3 offset = view->GetTransform()->Position() - PointPosition(pointId);
        return Vector2(offset.x, offset.z).Magnitude();
    }

    static bool HasView(const Ref<WgoData>& record) {
        return GameScene::GetWgoViewGlobal(record->UniqueId()) != nullptr;
    }

    Ref<EnvironmentEngine> clock;
    Ref<WgoData> miller;
    Ref<WgoData> weaver;
};

TEST_F(VillageLifePlayTest, TheVillagersGoToPointsOfTheirOwnAndWalkHomeInTheEvening) {
    const Ref<WgoData> miller = Record("villager_miller");
    const Ref<WgoData> weaver = Record("villager_weaver");
    ASSERT_TRUE(miller);
    ASSERT_TRUE(weaver);
    PlacePlayer("RuinedTemple", {0, 0, 13}, "outdoor");
    Step(5);
    Screenshot("villagers-at-home");
    PlacePlayer("RuinedTemple", {2, 0, 7}, "outdoor");

    MainGame::Instance()->npcLifeSimulator->RollActivityForAllGroups();
    // The choice of points and the walk are waited for separately: a point is taken at the start
    // of the way, well before the villager stands on it.
    RunUntil([&] { return !miller->occupiedPointOfInterest.empty() && !weaver->occupiedPointOfInterest.empty(); }, 10);
    EXPECT_NE(miller->occupiedPointOfInterest, weaver->occupiedPointOfInterest) << "each has a point of its own";
    RunUntil(
        [&] {
            return DistanceToPoint(miller, miller->occupiedPointOfInterest) < 0.5f &&
                   DistanceToPoint(weaver, weaver->occupiedPointOfInterest) < 0.5f;
        },
        40);
    Screenshot("village-life-points");

    MainGame::Instance()->npcLifeSimulator->SendAllGroupsHome();
    RunUntil(
        [&] {
            return DistanceToPoint(miller, "village_home_1") < 0.5f && DistanceToPoint(weaver, "village_home_2") < 0.5f;
        },
        60);
    EXPECT_TRUE(miller->occupiedPointOfInterest.empty()) << "going home frees the point";
}

TEST_F(VillageLifeAwayPlayTest, TheMorningOutingTakesThemToTheirPointsWhileTheKeeperIsInTheCell) {
    ASSERT_TRUE(miller && weaver);
    ASSERT_EQ(MainGame::GetPlayerData()->currentGameSceneId, "Prison");
    ASSERT_FALSE(HasView(miller)) << "the yard is not loaded";

    // A fresh day is begun first, so that the morning hour is still ahead whatever time the new
    // game started at.
    PlayIntoTheNextDay();
    PlayThrough(0.3f);
    RunUntil([&] { return BothAtTheirPoints(); }, 90);
    EXPECT_NE(miller->occupiedPointOfInterest, weaver->occupiedPointOfInterest) << "each has a point of its own";

    ReturnToTheYard();
    EXPECT_LT(ShownDistanceToPoint(miller, miller->occupiedPointOfInterest), 0.5f) << "shown at his point";
    EXPECT_LT(ShownDistanceToPoint(weaver, weaver->occupiedPointOfInterest), 0.5f);
    Screenshot("villagers-out-after-the-keeper-was-away");
}

TEST_F(VillageLifeAwayPlayTest, TheEveningWalksTakeThemHomeWhileTheKeeperIsInTheCell) {
    ASSERT_TRUE(miller && weaver);
    ASSERT_FALSE(HasView(miller)) << "the yard is not loaded";

    PlayThrough(0.8f);
    // A wait for BothAtHome would end at once, since they are there from the start. Letting ten
    // seconds pass gives a wrongly started walk time to show.
    RunFor(10);
    EXPECT_TRUE(BothAtHome()) << "the first evening sends them home, where they already are";

    PlayIntoTheNextDay();
    PlayThrough(0.3f);
    RunUntil([&] { return BothAtTheirPoints(); }, 90);
    PlayThrough(0.8f);
    RunUntil([&] { return BothAtHome(); }, 90);
    EXPECT_TRUE(miller->occupiedPointOfInterest.empty()) << "going home frees the point";

    ReturnToTheYard();
    EXPECT_LT(ShownDistanceToPoint(miller, "village_home_1"), 0.5f) << "shown at home";
    EXPECT_LT(ShownDistanceToPoint(weaver, "village_home_2"), 0.5f);
}

// The pedlar and the barracks' guards are sent walking by their scripts, wherever the keeper is.
TEST_F(VillageLifeAwayPlayTest, OthersOfTheYardSentWalkingWhileItIsNotLoadedGetThere) {
    for (const std::string_view id : {"pedlar", "npc_town_barracks_mercenary_1", "npc_town_barracks_mercenary_4"}) {
        SCOPED_TRACE(id);
        const Ref<WgoData> walker = Record(id);
        ASSERT_TRUE(walker);
        ASSERT_FALSE(HasView(walker));
        const Ref<MovementComponent> mover = walker->GetMovementComponent();
        // Start and goal carry the same world id, so the walk stays within the walker's own world.
        const MovementComponent::StartPathResult result = mover->StartPath(
            PointPosition("village_home_1"), walker->WorldId(), walker->WorldId(), MovementType::GDGraph, 1.5f);
        EXPECT_EQ(result, MovementComponent::StartPathResult::Started);
        // Both the movement and its status must have come to rest before the outcome is read. Each
        // walker finishes before the next one starts, though all three go to the same point.
        RunUntil([&] { return !mover->IsMoving() && mover->GetStatus() == MovementComponent::Status::None; }, 60);
        EXPECT_EQ(mover->Completion(), MovementComponent::CompletionState::Success);
        EXPECT_LT(DistanceToPoint(walker, "village_home_1"), 0.1f);
    }
}

}  // namespace
}  // namespace hollowmere
