/*
 * Runs a small cinematic and checks that its tracks move a character and raise an effect at the
 * right times, then checks fades and a sound clip on their own. The director and the animators are
 * advanced through the Animate override as time is stepped. Skin and effect caches are static, so
 * the fixture empties them to keep one test from feeding the next. The sound test steps no time
 * and hands the behaviour frame data made by hand.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/timeline/TimelineAudioTracks.h"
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
        // The director goes first so that what a clip sets on an animator is picked up in the same
        // frame; the other way round it would show one frame late.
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
    // At 0.3 s the walk clip is running and the puff, due at 0.5, has not started. The later
    // checks stand at about 0.7, 1.2 and 2.7 s: inside the puff clip, inside the second clip that
    // began at 1, and past the timeline's end at 2.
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

TEST(TimelineFades, EaseInThenHoldThenEaseOut) {
    const Curve in = Curve::Linear(0, 0, 1, 1);
    const Curve out = Curve::Linear(0, 1, 1, 0);
    const struct {
        float time, duration, fade, expected;
    } CASES[] = {
        {0.5f, 10, 1, 0.5f},   {1, 10, 1, 1},           {9, 10, 1, 1},      {9.5f, 10, 1, 0.5f},
        {0.9f, 1.5f, 1, 0.9f}, {1.25f, 1.5f, 1, 0.25f}, {0.5f, 1, 1, 0.5f}, {0.2f, 3, 0, 1},
    };
    // Fade-in is judged first: at 0.9 of 1.5 with a fade of 1 the two fades overlap, and the
    // result is 0.9 from the rising curve, not 0.6 from the falling one. At 1.25 the fade-in is
    // over and 0.25 s remain, which gives 0.25. A fade of 0 gives the full level.
    for (const auto& c : CASES) {
        EXPECT_NEAR(TimelineFadeMultiplier(c.time, c.duration, c.fade, in, out), c.expected, 1e-4f)
            << c.time << " of " << c.duration << " with a fade of " << c.fade;
    }
}

TEST_F(TimelineTracksTest, ASoundClipEnteredLateStartsItsSoundAsLateAndStopsWhenLeft) {
    // 44100 * 4 samples on one channel at 44100 a second make 4 seconds of silence.
    const Ref<AudioClip> bell = AudioClip::FromSamples(std::vector<int16_t>(44100 * 4), 1, 44100);
    const Ref<SceneObject> speaker = Spawn("AudioSource: {}");
    const Ref<AudioTrack2Clip> asset = New<AudioTrack2Clip>();
    EXPECT_FALSE(asset->CreatePlayable({})) << "a clip without a sound plays nothing";
    asset->SetClip(bell);
    EXPECT_FLOAT_EQ(asset->NaturalDuration(), 4);
    const Ref<AudioTrack2Behaviour> sound = As<AudioTrack2Behaviour>(asset->CreatePlayable({}));
    const Ref<AudioSource> source = speaker->GetComponent<AudioSource>();

    sound->ProcessFrame({.time = 3, .duration = 6, .weight = 0}, source);
    EXPECT_FALSE(source->IsPlaying()) << "no weight, no sound";
    // The clip is entered 3 seconds in, so the sound starts at 3, still within its own 4 seconds,
    // and the weight becomes the volume.
    sound->ProcessFrame({.time = 3, .duration = 6, .weight = 0.5f}, source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    sound->OnBehaviourPause({});
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace hollowmere
