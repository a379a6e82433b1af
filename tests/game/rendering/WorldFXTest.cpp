/*
 * Plays pooled effects from spawn to release and checks how many idle copies the pool holds at
 * each stage. SetUp writes two small effect templates and the pool's starting sizes, and the tests
 * then step the clock past an effect's action time and length to see what it did. The pool's
 * template cache is reached through static calls and is not part of a test's scene, so it is
 * cleared on both sides of a test. The later tests cover attached effects, bad names and targets,
 * and a trigger area that plays an effect.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/effects/WorldFxColliderTriggerComponent.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Effects without particles, so that their lengths are exact.
class WorldFXTest : public SceneTest {
protected:
    void SetUp() override {
        WriteContent("catalog.yaml", "byName: [config]");
        // With these numbers flash acts at 0.2 s and ends at 0.5 s, while slow_action would act at
        // 1 s, after its end at 0.5 s.
        WriteContent("templates/effects/flash.yaml", "WorldFX: {customDuration: 0.5, actionTime: 0.2}");
        WriteContent("templates/effects/slow_action.yaml", "WorldFX: {customDuration: 0.5, actionTime: 1}");
        // The negative size is deliberate: slow_action has to start with no idle copies instead of
        // failing.
        WriteContent("config/WorldFXPoolInitialSizeConfig.yaml",
                     "type: WorldFXPoolInitialSizeConfig\ninitialSizeConfigs: {flash: 2, slow_action: -3}");
        // Cleared after the files are written, so that a template cached earlier does not stand in
        // for the ones above.
        WorldFXPool::ClearTemplateCache();
    }

    // The scene goes first and the cache after it, so that the next test loads its own templates.
    void TearDown() override {
        SceneTest::TearDown();
        WorldFXPool::ClearTemplateCache();
    }

    // The callback holds a reference to the counter, so the counter must live as long as the
    // effect can still act.
    static Callback<> Counting(int& count) {
        return {Unowned, [&count] { ++count; }};
    }
};

TEST_F(WorldFXTest, ATimedEffectActsEndsAndIsBackInItsPoolBeforeItsOwnerHears) {
    int actions = 0;
    const Ref<WorldFX> effect = WorldFX::Spawn(Vector3(1, 0, 2), "flash", Counting(actions));
    ASSERT_TRUE(effect);
    EXPECT_EQ(WorldFXPool::Instance()->IdleCount("flash"), 1) << "made with two idle copies, one is out";
    EXPECT_EQ(effect->GetTransform()->LocalScale(), Vector3::ONE) << "a zero size is the effect's own";
    EXPECT_EQ(effect->GetSceneObject()->Name(), "flash");

    // The steps stay clear of the limits: 0.19 s is before the action at 0.2 s, 0.24 s is after
    // it, and 0.64 s is past the end at 0.5 s. The count staying at 1 shows that the action runs
    // once per play.
    StepSeconds(0.19f);
    EXPECT_EQ(actions, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(actions, 1);
    StepSeconds(0.4f);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->GetSceneObject()->IsActiveSelf());
    EXPECT_EQ(WorldFXPool::Instance()->IdleCount("flash"), 2);

    const Ref<WorldFX> bigger = WorldFX::Spawn(Vector3::ZERO, "flash", {}, Vector3(2, 2, 2));
    EXPECT_EQ(bigger->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(WorldFXTest, AnEffectThatEndsBeforeItsActionNeverActsAndANegativeSizeMakesNoIdleCopies) {
    int actions = 0;
    const Ref<WorldFX> effect = WorldFX::Spawn(Vector3::ZERO, "slow_action", Counting(actions));
    ASSERT_TRUE(effect);
    // The one copy was made on demand and is out, so none is idle. Once it ends it joins the pool,
    // which makes the count 1.
    EXPECT_EQ(WorldFXPool::Instance()->IdleCount("slow_action"), 0);
    StepSeconds(1.5f);
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(WorldFXPool::Instance()->IdleCount("slow_action"), 1);
}

TEST_F(WorldFXTest, TwoPlaysAtOnceUseTwoCopiesAndAnAttachedOneLastsUntilReleased) {
    const Ref<SceneObject> owner = Spawn("{position: [3, 0, 0]}");
    const Ref<WorldFX> first = WorldFX::Spawn(Vector3::ZERO, "flash");
    const Ref<WorldFX> second = WorldFX::Spawn(Vector3::ZERO, "flash");
    // The first two plays took both starting copies, so this one has to be made new. That is why
    // three copies are idle at the end.
    const Ref<WorldFX> third = WorldFX::SpawnParented(owner->GetTransform(), "flash");
    ASSERT_TRUE(third);
    EXPECT_NE(first, second);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second) << "the pool grows when it is empty";
    EXPECT_EQ(third->GetTransform()->Position(), Vector3(3, 0, 0));

    // Four times the length of flash: the first two have ended and gone back by now, and the third
    // is still out.
    StepSeconds(2);
    EXPECT_TRUE(third->IsPlaying()) << "an attached effect does not end by itself";
    third->ReleaseToPool();
    EXPECT_FALSE(third->GetSceneObject()->IsActiveSelf());
    // A released copy must leave its owner, or it would share the owner's fate while it waits in
    // the pool.
    EXPECT_NE(third->GetTransform()->Parent(), owner->GetTransform());
    EXPECT_EQ(WorldFXPool::Instance()->IdleCount("flash"), 3);
}

TEST_F(WorldFXTest, AnAttachedEffectWhoseOwnerIsSwitchedOffStaysOff) {
    const Ref<SceneObject> owner = Spawn("{}");
    const Ref<WorldFX> effect = WorldFX::SpawnParented(owner->GetTransform(), "flash");
    owner->SetActive(false);
    // Switching the owner on again must not bring the effect back, so the effect's own active flag
    // has to be off, not just its parent's.
    owner->SetActive(true);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->GetSceneObject()->IsActiveSelf());
}

TEST_F(WorldFXTest, AnUnknownEffectOrTargetIsReportedAndGivesNone) {
    // One failed spawn logs twice, first from the template lookup and then from the spawn itself.
    log.ExpectError("the template of effect [smoke_ring] was not found");
    log.ExpectError("Error spawning WorldFX \"smoke_ring\": Effect on found.");
    EXPECT_FALSE(WorldFX::Spawn(Vector3::ZERO, "smoke_ring"));
    log.ExpectError("Error spawning WorldFX: target Transform is null.");
    // The typed null selects the overload that takes a target, not the one that takes a position.
    EXPECT_FALSE(WorldFX::Spawn(Ref<Transform>(), "flash"));
    log.ExpectError("Error spawning WorldFX: parent Transform is null.");
    EXPECT_FALSE(WorldFX::SpawnParented({}, "flash"));
    Ref<WorldFX> none;
    EXPECT_FALSE(WorldFXPool::TryLoadTemplate("", none));
}

TEST_F(WorldFXTest, ATriggerAreaPlaysItsEffectAtItsTargetWhenEntered) {
    const Ref<SceneObject> area = Spawn(R"(
BoxCollider: {size: [2, 1, 2]}
WorldFxColliderTriggerComponent: {playTarget: Target, onEnter: {fxName: flash, size: [2, 2, 2]}}
children:
  Target: {position: [0, 0, 1]}
)");
    const Ref<SceneObject> walker = Spawn("{position: [5, 0, 0], SphereCollider: {radius: 0.2}}");
    const Ref<WorldFxColliderTriggerComponent> trigger = area->GetComponent<WorldFxColliderTriggerComponent>();
    // The content above does not mark the collider as a trigger, so the component must have done
    // it.
    EXPECT_TRUE(area->GetComponent<Collider>()->IsTrigger());

    // Called directly, without physics: the walker stands at x = 5, while the box reaches only to
    // x = 1.
    trigger->OnTriggerEnter(walker->GetComponent<Collider>());
    // The pool's waiting copies are WorldFX components too, so the search keeps those that are
    // playing.
    const List<Ref<WorldFX>> playing =
        Scenes::FindComponents<WorldFX>().FindAll([](const Ref<WorldFX>& effect) { return effect->IsPlaying(); });
    ASSERT_EQ(playing.Count(), 1);
    EXPECT_EQ(playing[0]->GetTransform()->Position(), Vector3(0, 0, 1));
    EXPECT_EQ(playing[0]->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    trigger->OnTriggerExit(walker->GetComponent<Collider>());
    EXPECT_FALSE(trigger->IsPlayerInside());
}

}  // namespace
}  // namespace hollowmere
