/*
 * Drives an automatic turret through activation, target scans, timed bursts and a hit on an
 * armoured enemy. The turret sits on a child of the building that holds the world data, and its
 * bow is replaced by one that notes firing times. Scans need targets with a collider on the
 * fighter layer, which the Target helper provides. Game pause is static state, so it is cleared
 * after each test.
 */
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/MireConstsFighting.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/fights/agents/AttackComponent.h"
#include "game/fights/agents/AutomaticTurret.h"
#include "game/fights/agents/FightingAgent.h"
#include "game/fights/agents/HPComponent.h"
#include "game/fights/agents/attacks/BowWeapon.h"
#include "game/gameflow/MainGame.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/FighterFixture.h"

namespace hollowmere {

// A bow that only counts its shots, at the times they were fired.
class CountingBow : public BowWeapon {
public:
    List<float> shotTimes;
    // Replaces the shot itself, so no arrow flies during a burst. OnHit is still inherited, and
    // the armour test calls it directly.
    void Activate(AttackContext) override { shotTimes.Add(Time::Now()); }

private:
    REFLECTED(CountingBow);
};

REFLECT(CountingBow, BowWeapon) {}

namespace {

class AutomaticTurretTest : public FighterFixture {
protected:
    void SetUp() override {
        FighterFixture::SetUp();
        const Ref<SceneObject> building = New<SceneObject>("Turret");
        // The data goes on the parent because the top has no Wgo of its own; it is found through
        // GetComponentInParent.
        building->AddComponent<Wgo>()->SetData(Home()->AddWgoData("npc_turret", {}));
        const Ref<SceneObject> top = New<SceneObject>("Top");
        top->GetTransform()->SetParent(building->GetTransform());
        turret = top->AddComponent<AutomaticTurret>();
        const Ref<SceneObject> bowObject = New<SceneObject>("Bow");
        bowObject->GetTransform()->SetParent(top->GetTransform());
        bowObject->GetTransform()->SetLocalPosition({0, 1, 0});
        bow = bowObject->AddComponent<CountingBow>();
        turret->bow = bow;
        turret->settings = New<TurretSettings>();
        // Three entries make a burst of three shots, 0.2 seconds apart.
        turret->settings->shotSampleTimings = {0.2f, 0.2f, 0.2f};
    }

    void TearDown() override {
        // Reset here and not just in the test, so that a failed assertion in mid-pause cannot
        // leave later tests paused.
        MainGame::SetIsGamePaused(false);
        FighterFixture::TearDown();
    }

    // A fighter that the turret's scan can find.
    Ref<FightingAgent> Target(std::string id, Vector3 position) {
        const Ref<FightingAgent> agent = Fighter(std::move(id), position);
        agent->GetSceneObject()->SetLayer(MireConsts::Layers::FIGHTER);
        agent->GetTransform()->SetPosition(position);
        agent->GetSceneObject()->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
        return agent;
    }

    Ref<AutomaticTurret> turret;
    Ref<CountingBow> bow;
};

TEST_F(AutomaticTurretTest, ATurretWithoutSettingsOrDefinitionStaysOff) {
    turret->settings = nullptr;
    // The message names the object that holds the turret, "Top", not the building.
    log.ExpectError("[AutomaticTurret] Turret settings not assigned on Top!");
    turret->Activate();
    EXPECT_FALSE(turret->IsAIActive());
}

TEST_F(AutomaticTurretTest, ItScansForTheNearestVisibleEnemyOnly) {
    turret->Activate();
    // The guard is the nearest of the three but on the turret's own side, so it must be passed
    // over.
    Target("npc_guard", {1, 0, 0});
    const Ref<FightingAgent> far = Target("zmb_biter", {4, 0, 0});
    const Ref<FightingAgent> hidden = Target("zmb_biter", {0, 0, 2});
    const Ref<SceneObject> wall = New<SceneObject>("Wall");
    wall->SetLayer(MireConsts::Layers::OBSTACLES);
    // The wall covers x from -1 to 1 near z = 1, and heights from -0.5 to 2.5, which includes the
    // bow at height 1. It blocks the biter at z = 2 but not the line along x to the one at 4.
    wall->GetTransform()->SetPosition({0, 1, 1});
    wall->AddComponent<BoxCollider>()->SetSize({2, 3, 0.2f});

    EXPECT_EQ(turret->Scan(), far);
    EXPECT_NE(turret->Scan(), hidden);

    // Of several in sight the nearest, whichever came first.
    const Ref<FightingAgent> near = Target("zmb_biter", {-2.5f, 0, 0});
    EXPECT_EQ(turret->Scan(), near);
    // Added last but at 3.5, so it must not displace the one at 2.5.
    Target("zmb_biter", {-3.5f, 0, 0});
    EXPECT_EQ(turret->Scan(), near);
}

TEST_F(AutomaticTurretTest, BurstsFollowTheirTimingsAndPausesDoNotShortenTheWait) {
    Target("zmb_biter", {3, 0, 0});
    // One error is expected for each shot of the test: three in the first burst and one in the
    // second.
    for (int shot = 0; shot < 4; shot++) log.ExpectError("MireAudio.Instance error: couldn't find a MireAudio object.");
    turret->Activate();
    StepSeconds(0.7f);
    ASSERT_EQ(bow->shotTimes.Count(), 3);
    EXPECT_NEAR(bow->shotTimes[1] - bow->shotTimes[0], 0.2f, 0.001f);
    EXPECT_NEAR(bow->shotTimes[2] - bow->shotTimes[1], 0.2f, 0.001f);

    MainGame::SetIsGamePaused(true);
    // Five paused seconds exceed the wait between bursts, so a wait measured in real time would be
    // over by the end of them.
    StepSeconds(5);
    EXPECT_EQ(bow->shotTimes.Count(), 3);
    MainGame::SetIsGamePaused(false);
    // Play time is now 0.7 + 1.5 = 2.2 seconds, still short of the next burst.
    StepSeconds(1.5f);
    EXPECT_EQ(bow->shotTimes.Count(), 3);  // two seconds of play after the burst, then the next one
    StepSeconds(0.7f);
    // At 2.9 seconds of play the second burst has fired its first shot but not yet its second.
    EXPECT_EQ(bow->shotTimes.Count(), 4);
}

TEST_F(AutomaticTurretTest, ArmourCanSwallowAnArrowWhole) {
    // Activated before the enemy exists and with no frame stepped afterwards, so the one hit is
    // the one raised by hand below.
    turret->Activate();
    const Ref<FightingAgent> armoured = Target("zmb_armoured", {2, 0, 0});
    const Ref<Wgo> view = armoured->GetWgo();
    // Makes the enemy open to damage, so that an unchanged 10 is owed to its armour.
    view->SetIsActiveCombatant(true);
    const AttackContext arrow(turret->GetComponentInParent<Wgo>(), MireConsts::Fighting::TeamType::Player, nullptr,
                              nullptr, -1, false, nullptr, {}, {1, 0, 0});

    bow->OnHit(view, arrow);

    EXPECT_EQ(view->Data()->HpComponent()->Hp(), 10);
}

}  // namespace
}  // namespace hollowmere
