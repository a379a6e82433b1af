/*
 * Runs the fight's effects manager with real decal and puddle templates over a collider, and
 * checks when puddles are made, merged, aged, grown and cleared. Puddles are spawned through the
 * manager and looked up in its list of active ones, while decals go straight to the collection of
 * their kind. Stepped frames do the ageing and the tweens do the growing. The debug switches and
 * the pause flag are static state, which each test has to leave as it found it.
 */
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/fights/CombatPauseClock.h"
#include "game/fights/FightEffectsManager.h"
#include "game/fights/FightPerfDebug.h"
#include "game/fights/flow/BloodPaddle.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/decals/GroundDecalsCollection.h"
#include "game/rendering/decals/SortedDecals.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The fight's shipped decals and puddles on a flat ground.
class FightEffectsManagerTest : public SceneTest {
protected:
    void SetUp() override {
        const Ref<SceneObject> ground = New<SceneObject>("Ground");
        ground->SetLayer(11);
        // The box is one unit high, so a centre at -0.5 puts its upper face at height 0, where the
        // tests spawn their puddles.
        ground->GetTransform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        // The collection and parent fields name entries under children, so a name changed in one
        // place must change in the other, and in the calls to Collection too.
        effects = Spawn(R"(
FightEffectsManager:
  bloodDecalsCollection: Blood
  bonesDecalsCollection: Bones
  gutsDecalsCollection: Guts
  bloodPaddleTemplate: fights/blood_paddle
  bloodPaddlesParent: Paddles
children:
  Blood: {extends: fights/decals/blood_decals}
  Bones: {extends: fights/decals/bones_decals}
  Guts: {extends: fights/decals/guts_decals}
  Paddles: {}
)")
                      ->GetComponent<FightEffectsManager>();
    }

    void TearDown() override {
        // The switches are static and outlive the fixture, so a test that turned one off would
        // otherwise change those that run after it.
        FightPerfDebug::BloodPuddlesEnabled = true;
        FightPerfDebug::BonesDecalsEnabled = true;
        MainGame::SetIsGamePaused(false);
        SceneTest::TearDown();
    }

    // Tweens advance only as this passes them the frame's time, and a puddle's growth depends on
    // it.
    void Animate() override { Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

    int Puddles() const { return effects->ActivePaddles().Count(); }
    Ref<GroundDecalsCollection> Collection(std::string_view name) const {
        return At<GroundDecalsCollection>(effects->GetSceneObject(), name);
    }

    Ref<FightEffectsManager> effects;
};

TEST_F(FightEffectsManagerTest, TwoDeathsAtOneSpotLeaveOnePuddleAndTheBandsShareOneRegister) {
    // The second spot is 0.1 from the first and adds no puddle, though its direction differs; the
    // third is 3 from the first and gets its own, which makes two.
    effects->SpawnBloodPaddle({1, 0, 1}, Direction::None);
    effects->SpawnBloodPaddle({1.1f, 0, 1}, Direction::Right);
    effects->SpawnBloodPaddle({4, 0, 1}, Direction::Up);
    EXPECT_EQ(Puddles(), 2);

    Collection("Blood")->SpawnDecal({0, 0, 0}, Direction::None, "");
    Collection("Guts")->SpawnDecal({5, 0, 5}, Direction::None, "");
    EXPECT_EQ(effects->GetSortedDecals()->Count(), 2);
    EXPECT_EQ(Collection("Bones")->LayerBand(), DecalLayerBand::Gore);
    EXPECT_EQ(Collection("Guts")->LayerBand(), DecalLayerBand::Guts);
}

TEST_F(FightEffectsManagerTest, APuddleAgesAwayInTheFrameItPassesItsTimeToLiveAndNotWhileTheGameIsPaused) {
    effects->SpawnBloodPaddle({0, 0, 0}, Direction::None);
    const Ref<BloodPaddle> puddle = effects->ActivePaddles().First();
    ASSERT_EQ(puddle->TimeToLive, 10);

    // 120 steps of 0.1 are 12 seconds, longer than the puddle's 10, so it would be gone if paused
    // time counted.
    MainGame::SetIsGamePaused(true);
    StepFrames(120, 0.1f);
    EXPECT_EQ(puddle->Lifetime, 0) << "nothing ages while the game is paused";

    MainGame::SetIsGamePaused(false);
    // 80 steps of 0.125 make exactly 10. The step is a power of two, so the sum carries no
    // rounding error and the limit itself can be tested; one more step gives 10.125.
    StepFrames(80, 0.125f);
    EXPECT_EQ(Puddles(), 1) << "ten seconds are not past ten";
    StepFrames(1, 0.125f);
    EXPECT_EQ(Puddles(), 0);
    EXPECT_FALSE(puddle->GetSceneObject()->IsActiveSelf()) << "back in its pool";
}

TEST_F(FightEffectsManagerTest, SwitchingPuddlesOffClearsThemAndADecalKindClearsOnlyItsOwn) {
    effects->SpawnBloodPaddle({0, 0, 0}, Direction::None);
    Collection("Blood")->SpawnDecal({0, 0, 0}, Direction::None, "");
    Collection("Bones")->SpawnDecal({6, 0, 6}, Direction::None, "");

    // Bones lie in the Gore band, so they go, while the blood decal keeps its count of 1.
    effects->ClearDecalBand(DecalLayerBand::Gore);
    EXPECT_TRUE(Collection("Bones")->ActiveDecals().IsEmpty());
    EXPECT_EQ(Collection("Blood")->ActiveDecals().Count(), 1);

    FightPerfDebug::BloodPuddlesEnabled = false;
    // The switch is a plain flag, so the puddle already lying there goes only when frames run.
    StepFrames();
    EXPECT_EQ(Puddles(), 0);
    effects->SpawnBloodPaddle({3, 0, 3}, Direction::None);
    EXPECT_EQ(Puddles(), 0) << "none are made while they are switched off";
}

TEST_F(FightEffectsManagerTest, APuddleGrowsFromNothingInTenSecondsAndStartsAgainWhenPlacedAnew) {
    effects->SpawnBloodPaddle({0, 0, 0}, Direction::None);
    const Ref<BloodPaddle> puddle = effects->ActivePaddles().First();
    StepFrames();
    EXPECT_NEAR(puddle->GetTransform()->LocalScale().x, 0, 0.01f);
    // 40 steps of 0.125 are 5 seconds, half of the growth; the bound of 0.4 leaves some room below
    // that.
    StepFrames(40, 0.125f);
    EXPECT_GT(puddle->ScalingProgress(), 0.4f);

    // Placing the same live puddle again, without going through the manager, must reset its
    // progress to 0 and not carry on from the half-grown size.
    puddle->SpawnDecal({2, 0, 0}, Direction::Right, "");
    EXPECT_EQ(puddle->ScalingProgress(), 0);
    StepFrames(81, 0.125f);
    EXPECT_NEAR(puddle->GetTransform()->LocalScale().x, 1, 0.01f);
}

TEST(CombatPauseClockTest, TimeRunsOnlyWhileTheGameRuns) {
    EXPECT_EQ(CombatPauseClock::Advance(3, 0.5f, true), 3);
    // A negative or zero step leaves the clock where it was, so it can't run backwards.
    EXPECT_EQ(CombatPauseClock::Advance(3, -1, false), 3);
    EXPECT_EQ(CombatPauseClock::Advance(3, 0, false), 3);
    EXPECT_EQ(CombatPauseClock::Advance(3, 0.5f, false), 3.5f);
    // Reaching the delay exactly is enough, but a pause holds back even a delay that has been
    // reached.
    EXPECT_TRUE(CombatPauseClock::IsDelayComplete(5, 5, false));
    EXPECT_FALSE(CombatPauseClock::IsDelayComplete(5, 5, true));
    EXPECT_FALSE(CombatPauseClock::IsDelayComplete(4.9f, 5, false));
}

}  // namespace
}  // namespace hollowmere
