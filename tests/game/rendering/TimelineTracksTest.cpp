#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// A villager walks left for a second while a puff rises beside it; then the villager stands.
constexpr std::string_view STAGE = R"(
TimelineDirector:
  playOnEnable: true
  timeline:
    tracks:
      - type: AnimationControlTrack
        binding: Villager
        clips:
          - {start: 0, duration: 1, asset: {type: AnimationControlClip, behaviour: {animationState: Walk, overrideDirection: true, direction: Left}}}
          - {start: 1, duration: 1, asset: {type: AnimationControlClip, behaviour: {animationState: Wait}}}
      - type: WorldFXSpawnTrack
        binding: Spot
        clips: [{start: 0.5, duration: 1, asset: {type: WorldFXSpawnClip, behaviour: {id: puff_npc}}}]
children:
  Villager:
    Animator: {controller: animators/villager_animator}
    AnimationComponent: {skinPresetDefault: skins/2001_villager}
    TimelineAnimator: {}
    children:
      bdy: {SpriteRenderer: {}}
  Spot: {position: [1, 0, 0]}
)";

class TimelineTracksTest : public SceneTest {
protected:
    void SetUp() override { SkinChangerHM2::ClearStaticCaches(); }
    void TearDown() override {
        SceneTest::TearDown();
        WorldFXPool::ClearTemplateCache();
        SkinChangerHM2::ClearStaticCaches();
    }
    void Animate() override {
        TimelineDirector::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
        Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }

    static int PlayingEffects() {
        return Scenes::FindComponents<WorldFX>()
            .FindAll([](const Ref<WorldFX>& effect) { return effect->IsPlaying(); })
            .Count();
    }
};

TEST_F(TimelineTracksTest, ACinematicWalksACharacterAndRaisesOnePuff) {
    const Ref<SceneObject> stage = Spawn(STAGE);
    const Ref<AnimationComponent> villager = At<AnimationComponent>(stage, "Villager");
    villager->InitWithSkinOrApplySkin("");
    StepSeconds(0.3f);
    EXPECT_EQ(villager->GetState(), AnimationState::Walk);
    EXPECT_FLOAT_EQ(villager->GetAnimator()->GetFloat("Direction"), -180);
    EXPECT_EQ(PlayingEffects(), 0);

    StepSeconds(0.4f);
    EXPECT_EQ(PlayingEffects(), 1);
    StepSeconds(0.5f);
    EXPECT_EQ(villager->GetState(), AnimationState::Wait) << "the second clip starts from where the first left it";
    EXPECT_LE(PlayingEffects(), 1) << "the clip spawns once";
    StepSeconds(1.5f);
    EXPECT_EQ(villager->GetState(), AnimationState::Wait) << "after the timeline the character keeps its state";
}

}  // namespace
}  // namespace hollowmere
