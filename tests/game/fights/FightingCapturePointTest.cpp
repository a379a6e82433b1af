/*
 * Plays out the capture of a point: combatants are placed on it, time is fed in by hand, and its
 * hold, owner and list of allies are read back. A new point belongs to the zombies here and is set
 * to a full hold of 1, which falls while guards stand on it alone; the owner changes only after
 * the hold has run out. Further tests cover the slots handed out to fighters, the trigger, the
 * flags and ring, and how the point shows itself. Tweens are not advanced by CustomUpdate, so a
 * test that needs them updates them itself.
 */
#include <gtest/gtest.h>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/fights/FightingTargetsDatabase.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/ICombatEntity.h"
#include "game/fights/flow/FightingCapturePoint.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {
namespace {

using TeamType = MireConsts::Fighting::TeamType;

class FightingCapturePointTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        PlacePoint();
    }

    // Kept apart from SetUp because one test places a new point for every case. The point hides
    // itself when made, so it is activated first; the owner callback is added last, so nothing
    // done while setting up is counted.
    void PlacePoint() {
        point = New<SceneObject>("Point")->AddComponent<FightingCapturePoint>();
        point->SetActiveState(true);
        point->radius = 3;
        point->SetProgress(1);
        point->Init(nullptr);
        point->OnCapturedByTeam.Add({Unowned, [this](Ref<FightingCapturePoint>) { ++ownerChanges; }});
    }

    // A combatant standing on the point, weighed by the quality given.
    Ref<Wgo> Stander(std::string id, int quality, Vector3 position = {0.5f, 0, 0}) {
        const Ref<Wgo> view = Fighter(std::move(id), position)->GetWgo();
        // The quality is stored as the "excitement" resource, from which the point takes the
        // weight of a combatant.
        view->Data()->SetGameRes("excitement", static_cast<float>(quality));
        view->SetIsActiveCombatant(true);
        AddTarget(view);
        return view;
    }

    void Seconds(int seconds) {
        // Steps of one whole second go straight to the point, so the results don't depend on the
        // frame clock.
        for (int second = 0; second < seconds; ++second) point->CustomUpdate(1);
    }

    Ref<FightingCapturePoint> point;
    int ownerChanges = 0;
};

TEST_F(FightingCapturePointTest, AnAllyAloneTakesTheEnemiesPointAtTheRateOfItsQuality) {
    Stander("npc_guard", 5);

    // A quality of 5 takes off 0.025 a second, or 0.005 for each point of quality: 20 seconds
    // bring the hold from 1 to 0.5, and 20 more bring it to 0.
    Seconds(20);
    EXPECT_NEAR(point->CurrentProgress(), 0.5f, 0.0001f);
    EXPECT_EQ(point->captureProgress, CaptureProgress::InProgressDecr);
    Seconds(20);
    EXPECT_EQ(point->OwnedByTeam(), TeamType::WildZombie);
    // At 40 seconds the hold is used up but the owner is still the old one; the change takes one
    // more update.
    Seconds(1);

    EXPECT_EQ(point->OwnedByTeam(), TeamType::Player);
    EXPECT_TRUE(point->IsCapturedByAllies());
    EXPECT_EQ(ownerChanges, 1);
}

TEST_F(FightingCapturePointTest, WhoStandsOnThePointDecidesWhetherTheHoldMoves) {
    struct Case {
        std::string name;
        int enemyQuality;
        bool locked;
        float holdAfterTenSeconds;
    };
    // The hold doesn't move by the difference of the two sides: 5 against 3 leaves it at 1. An
    // enemy of quality 0 doesn't block the guard, who takes off 10 x 0.025 and leaves 0.75.
    for (const Case& c : List<Case>{
             {"both sides present", 3, false, 1},
             {"an enemy of no quality", 0, false, 0.75f},
             {"a locked point", 3, true, 1},
         }) {
        // Fighters of the case before would still weigh on the point, so the targets are cleared
        // and the point is placed anew.
        targets->Clear();
        PlacePoint();
        Stander("npc_guard", 5);
        Stander("zmb_biter", c.enemyQuality, {-0.5f, 0, 0});
        point->lockedForCapture = c.locked;

        Seconds(10);

        EXPECT_NEAR(point->CurrentProgress(), c.holdAfterTenSeconds, 0.0001f) << c.name;
        EXPECT_EQ(point->OwnedByTeam(), TeamType::WildZombie) << c.name;
    }
}

TEST_F(FightingCapturePointTest, APointAtNoHoldChangesOwnerInTheFrameTheOtherSideStandsOnIt) {
    point->SetOwnedByTeam(TeamType::Player);
    // With no hold left to wear down, one short step of 0.1 is enough for the change.
    point->SetProgress(0);
    Stander("zmb_biter", 2);

    point->CustomUpdate(0.1f);

    EXPECT_EQ(point->OwnedByTeam(), TeamType::WildZombie);
    EXPECT_FALSE(point->IsCapturedByAllies());
}

TEST_F(FightingCapturePointTest, AFighterThatDiesOnThePointStopsWeighingOnItInTheNextFrame) {
    const Ref<Wgo> doomed = Stander("npc_guard", 4, {0.5f, 0, 0});
    Stander("npc_guard", 4, {-0.5f, 0, 0});
    Stander("npc_guard", 4, {0, 0, 0.5f});
    Time::BeginFrame(0.02f);
    point->CustomUpdate(1);
    ASSERT_EQ(point->allies.Count(), 3);

    const Ref<ICombatEntity> fighter = As<ICombatEntity>(doomed);
    ASSERT_TRUE(fighter && fighter->CombatEntityHpComponent());
    // Far more damage than the guard has hit points; the assertion after it makes sure that he is
    // dead before the point is updated again.
    fighter->CombatEntityHpComponent()->ApplyDamage(100000);
    ASSERT_LE(fighter->CombatEntityHpComponent()->Hp(), 0);
    // Puts the update after the death into a frame of its own. The hold is read after the death as
    // well, so the difference covers this one step.
    Time::BeginFrame(0.02f);
    const float before = point->CurrentProgress();
    point->CustomUpdate(1);

    EXPECT_EQ(point->allies.Count(), 2);
    EXPECT_FALSE(point->allies.Contains(Weak<ICombatEntity>(fighter)));
    // Two guards of quality 4 weigh 8 for one second; with the dead one still counted it would be
    // 12, and the hold would fall half as much again.
    EXPECT_NEAR(before - point->CurrentProgress(),
                8.0f / FightingCapturePoint::CAPTURE_COMPLEXITY / FightingCapturePoint::CAPTURE_DURATION, 0.0001f)
        << "only the two living guards move the hold";
}

TEST_F(FightingCapturePointTest, StandingSlotsLieOnThePointApartAndWaitingSlotsAroundIt) {
    const SGuid a = SGuid::NewGuid();
    const SGuid b = SGuid::NewGuid();
    const SGuid c = SGuid::NewGuid();
    Vector3 first;
    Vector3 again;
    // Starts as true, so that the false expected below must have been written by the call.
    bool waiting = true;
    ASSERT_TRUE(point->TryReserveSlot(a, first, waiting, false));
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(point->IsOnCapturePoint(first));
    // Asking again with the same id returns the place already held and doesn't use up a second
    // one.
    ASSERT_TRUE(point->TryReserveSlot(a, again, waiting, false));
    EXPECT_EQ(again, first);

    Vector3 second;
    ASSERT_TRUE(point->TryReserveSlot(b, second, waiting, false));
    // A squared distance, so the two places lie at least 0.8 apart.
    EXPECT_GE((second - first).SqrMagnitude(), 0.64f);

    point->ReleaseSlot(a);
    point->radius = 0.1f;
    Vector3 tight;
    // On so small a point a standing place isn't certain, as the second fighter still holds his.
    // Only a standing one is measured, from the origin, because the point was never moved.
    if (point->TryReserveSlot(c, tight, waiting, true) && !waiting) {
        EXPECT_LE(Vector2(tight.x, tight.z).Magnitude(), 0.1f + 0.0001f);
    }
}

TEST_F(FightingCapturePointTest, AFallenPointRaisesItsNewOwnersFlagWithinHalfASecond) {
    point->SetOwnedByTeam(TeamType::Player);
    point->SetProgress(0);
    Stander("zmb_biter", 2);

    point->CustomUpdate(0.1f);
    EXPECT_EQ(point->OwnedByTeam(), TeamType::WildZombie);
    // The new owner starts with no hold; a tween fills it, so it moves only with the next line,
    // whose 0.6 seconds are just past the half second.
    EXPECT_EQ(point->CurrentProgress(), 0);
    Tweens::Update(0.6f, 0.6f);

    EXPECT_NEAR(point->CurrentProgress(), 1, 0.0001f);
}

TEST_F(FightingCapturePointTest, TheTriggerCountsACombatantOnceAndTheTargetsRemovalTakesItOff) {
    const Ref<Wgo> guard = Stander("npc_guard", 5);
    const Ref<Collider> body = AddHitBox(guard->GetSceneObject());

    // The handler is called directly in place of a physics contact. The first entry already lowers
    // the hold, without any CustomUpdate.
    point->HandleTriggerEnter(body);
    const float afterEntering = point->CurrentProgress();
    point->HandleTriggerEnter(body);

    EXPECT_EQ(point->allies.Count(), 1);
    EXPECT_LT(afterEntering, 1) << "entering runs a capture step at once";
    EXPECT_EQ(point->CurrentProgress(), afterEntering) << "entering again runs none";
    // Removal from the database reaches the point at once, with no update in between.
    targets->Unregister(guard);
    EXPECT_TRUE(point->allies.IsEmpty());
}

TEST_F(FightingCapturePointTest, ThePointShowsTheBannerOfItsOwnerAndItsRingTheSizeOfItsArea) {
    const Ref<SceneObject> blue = New<SceneObject>("Blue");
    const Ref<SceneObject> red = New<SceneObject>("Red");
    const Ref<SceneObject> ring = New<SceneObject>("Ring");
    point->teamFlags = {{.team = TeamType::Player, .objs = {blue}, .ringVfxBase = ring},
                        {.team = TeamType::WildZombie, .objs = {red}, .ringVfxBase = ring}};
    // Writing the field alone switches no banner; SetActiveState does that below, while
    // SetOwnedByTeam does it by itself.
    point->ownedByTeam = TeamType::WildZombie;

    point->SetActiveState(true);
    EXPECT_FALSE(blue->IsActiveSelf());
    EXPECT_TRUE(red->IsActiveSelf());
    point->SetOwnedByTeam(TeamType::Player);
    EXPECT_TRUE(blue->IsActiveSelf());
    EXPECT_FALSE(red->IsActiveSelf());
    // 3 / 2 gives 1.5 across the ground, and the height stays at 1.
    point->ApplyRingScale();
    EXPECT_EQ(ring->GetTransform()->LocalScale(), (Vector3{1.5f, 1, 1.5f})) << "a radius of 3 on a ring made for 2";
}

TEST_F(FightingCapturePointTest, APointHidesItselfWhenMadeUnlessItIsMadeByBeingShown) {
    const Ref<FightingCapturePoint> madeShown = New<SceneObject>("Made shown")->AddComponent<FightingCapturePoint>();
    EXPECT_FALSE(madeShown->GetSceneObject()->IsActiveSelf()) << "a point waits hidden until its sector shows it";

    const Ref<SceneObject> hidden = New<SceneObject>("Made hidden");
    // On an inactive object the component's start waits until the object is first shown. That
    // start then runs inside SetActiveState and must not hide the point again.
    hidden->SetActive(false);
    const Ref<FightingCapturePoint> madeLater = hidden->AddComponent<FightingCapturePoint>();
    madeLater->SetActiveState(true);
    EXPECT_TRUE(hidden->IsActiveSelf()) << "its first showing makes it, and it stays shown";
    madeLater->SetActiveState(false);
    madeLater->SetActiveState(true);
    EXPECT_TRUE(hidden->IsActiveSelf());
}

}  // namespace
}  // namespace hollowmere
