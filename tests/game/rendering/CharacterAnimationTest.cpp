/*
 * Follows characters from their state to what is seen and heard of them: skins and walking
 * sprites, talking heads, stacks of carried items, footsteps and armour palettes. Most tests spawn
 * an AnimationComponent from text, change its state or raise an event, and read the sprites or the
 * current surface. Fixtures turn on just the part of the frame they need, animators in one and
 * physics in another. Skin caches and step sound settings outlive a scene, so they are cleared or
 * put back.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/audio/Surfaces.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/MireConsts.h"
#include "game/items/Item.h"
#include "game/items/drops/DropViewAtomMesh.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/animation/AnimationEventReceiver.h"
#include "game/rendering/animation/BakedAnimationComponent.h"
#include "game/rendering/animation/TalkingHeadPlayer.h"
#include "game/rendering/palettes/ArmorColorPalette.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The stall keeper's body as the game's own content draws it.
constexpr std::string_view VILLAGER = R"(
Animator: {controller: animators/villager_animator}
AnimationComponent: {skinPresetDefault: skins/2001_villager, talkingHeadPreset: talking_heads/common_talk}
children:
  bdy: {SpriteRenderer: {}}
  hed: {HeadSpriteComponentMarker: , SpriteRenderer: {sortingOrder: 1}}
  hrs: {SpriteRenderer: {sortingOrder: 2}}
  arm: {SpriteRenderer: {sortingOrder: 3}}
)";

class CharacterAnimationTest : public SceneTest {
protected:
    // The skin caches hold sprites by address, and every test loads its sprites anew.
    void SetUp() override { SkinChangerHM2::ClearStaticCaches(); }
    // The scene goes first, so nothing in it can use the caches once they are empty.
    void TearDown() override {
        SceneTest::TearDown();
        SkinChangerHM2::ClearStaticCaches();
    }

    // Sprites change only when the animators are advanced, so without this hook the characters
    // would keep their first pose.
    void Animate() override { Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

    // Shown() reads from villager, so this has to run before it. The two frames let the animator
    // put the first sprites of the skin in place.
    Ref<AnimationComponent> SpawnVillager() {
        villager = Spawn(VILLAGER);
        const Ref<AnimationComponent> animation = villager->GetComponent<AnimationComponent>();
        animation->InitWithSkinOrApplySkin("pedlar");
        StepFrames(2);
        return animation;
    }

    // A part without a sprite yields an empty name, which fails a comparison instead of crashing
    // the test.
    std::string Shown(std::string_view part) const {
        const Ref<Sprite> sprite = At<SpriteRenderer>(villager, part)->sprite;
        return sprite ? sprite->Name() : "";
    }

    Ref<SceneObject> villager;
};

TEST_F(CharacterAnimationTest, AVillagerWalksInFourDirectionsWithAllItsParts) {
    const Ref<AnimationComponent> animation = SpawnVillager();
    EXPECT_TRUE(animation->IsInitialized());
    animation->SetState(AnimationState::Walk);
    for (const auto& [direction, facing] : {std::pair{Direction::Left, "left"},
                                            {Direction::Up, "up"},
                                            {Direction::Right, "right"},
                                            {Direction::Down, "down"}}) {
        animation->SetDirection(direction);
        StepFrames(3);
        for (const char* part : {"bdy", "hed", "hrs", "arm"}) {
            // Only the start of the name is compared, for example 2001_hed_walk_up_0, because the
            // digit after it depends on the time within the walk.
            EXPECT_TRUE(Shown(part).starts_with(Format("2001_{}_walk_{}_0", part, facing))) << Shown(part);
        }
    }
    const std::string before = Shown("bdy");
    StepSeconds(0.25f);
    EXPECT_NE(Shown("bdy"), before) << "the walk does not step on";
}

TEST_F(CharacterAnimationTest, ASecondInitKeepsTheSkinAndAPooledCharacterComesBackIdle) {
    const Ref<AnimationComponent> animation = SpawnVillager();
    const Ref<SkinChangerHM2> changer = animation->SkinChanger();
    ASSERT_TRUE(changer);
    // A different skin is asked for, yet the skin changer must remain the same object.
    animation->Init(std::string("9003_main_character"));
    EXPECT_EQ(animation->SkinChanger(), changer);

    int heard = 0;
    // Both listeners raise the same counter. Stepping a frame would reach the first and the direct
    // call below the second, so a count of 0 shows that ResetForPool removed both.
    animation->OnLateUpdate.Add(Unowned, [&heard] { ++heard; });
    animation->OnToolLoopStarted.Add(Unowned, [&heard](ItemType) { ++heard; });
    // The reset to Idle can be seen only if the character is busy with something else before it.
    animation->SetState(AnimationState::ToolAxe);
    animation->ResetForPool();
    StepFrames(1);
    animation->OnToolLoopStarted(ItemType{});
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(animation->GetState(), AnimationState::Idle);
}

TEST_F(CharacterAnimationTest, ASpeakingVillagerMovesItsMouthOnlyWhileItStandsOrWalks) {
    const Ref<AnimationComponent> animation = SpawnVillager();
    ASSERT_TRUE(animation->HasTalkingHeadFrames());
    animation->SetState(AnimationState::Wait);  // stands still, so every frame is the standing pose
    StepFrames(2);
    animation->SetState(AnimationState::Idle);
    animation->StartTalkingHead();

    // When the mouth opens is not known in advance, so the names of all heads shown in 90 frames
    // are gathered, and one open mouth among them is enough.
    std::set<std::string> heads;
    for (int frame = 0; frame < 90; ++frame) {
        StepFrames(1);
        heads.insert(Shown("hed"));
    }
    EXPECT_TRUE(heads.contains("2001_hed_static_down_02") || heads.contains("2001_hed_static_down_03"))
        << testing::PrintToString(heads);

    animation->SetState(AnimationState::ToolAxe);
    StepFrames(2);
    // Frame 1 is the closed mouth, which a character at work with a tool must show even though its
    // talk has not been stopped.
    EXPECT_EQ(animation->GetTalkingHeadPlayer()->CurrentFrame(), 1);
    animation->StopTalkingHead();
    EXPECT_FALSE(animation->GetTalkingHeadPlayer()->IsPlaying());
}

class OverheadStackTest : public SceneTest {
protected:
    // Loaded before any test makes items by their id.
    void SetUp() override { GameBalance::LoadGameBalance(); }

    // The stack shows one view for each entry in the list, so three logs are three items and not
    // one item with a count of 3.
    static List<Ref<Item>> Logs(int count) {
        List<Ref<Item>> items;
        for (int i = 0; i < count; ++i) items.Add(New<Item>("wood", 1));
        return items;
    }
};

TEST_F(OverheadStackTest, AShorterStackSwitchesOffTheUpperViewsAndKeepsThem) {
    const Ref<SceneObject> carrier = Spawn(R"(
AnimationComponent: {dropView: Overhead/Drop}
children:
  Overhead:
    children:
      Drop:
        position: [0, 1.2, 0]
        DropViewAtomMesh: {elements: [Views/i_wood]}
        SpriteRenderer: {}
        children:
          Views:
            children:
              i_wood: {DropViewAtomMeshElement: {}, SpriteRenderer: {}}
)");
    const Ref<AnimationComponent> animation = carrier->GetComponent<AnimationComponent>();
    animation->SetOverheadItems(Logs(3));
    // Drop itself shows the first item, and each further one gets a copy beside it. Three logs
    // therefore give Drop, Drop_stack_0 and Drop_stack_1.
    const auto level = [&](int index) { return At(carrier, Format("Overhead/Drop/Drop_stack_{}", index)); };
    ASSERT_TRUE(level(0));
    ASSERT_TRUE(level(1));
    EXPECT_TRUE(At<DropViewAtomMesh>(carrier, "Overhead/Drop")->isOverhead);
    // Copy 1 carries the third log, two steps above Drop, and its sorting order of 2 draws it over
    // the ones below.
    EXPECT_EQ(level(1)->GetTransform()->LocalPosition(), MireConsts::OVERHEAD_STACK_OFFSET * 2.0f);
    EXPECT_EQ(level(1)->GetComponent<SpriteRenderer>()->sortingOrder, 2);

    animation->SetOverheadItems(Logs(1));
    EXPECT_FALSE(level(0)->IsActiveSelf());
    EXPECT_FALSE(level(1)->IsActiveSelf());
    animation->SetOverheadItems(Logs(3));
    // Copies that are switched off are counted too. The total stays at 3 because the two old
    // copies are used again.
    EXPECT_EQ(carrier->GetComponentsInChildren<DropViewAtomMesh>(Inactive::Include).Count(), 3) << "no new copies";
    animation->SetOverheadItems({});
    EXPECT_FALSE(level(1)->IsActiveSelf()) << "an empty list takes the stack down";
}

class FootstepTest : public SceneTest {
protected:
    void SimulatePhysics() override { Physics::Step(Time::FixedDeltaTime()); }
};

TEST_F(FootstepTest, AStepHearsTheShallowestSurfaceUnderfootAndKeepsItOffTheGround) {
    // The stone's top is at y = 0 and the wood's at -0.02, so the wood lies slightly lower. It is
    // still the one heard at the centre, because the smaller depth value decides and not the
    // height.
    const Ref<SceneObject> world = Spawn(R"(
children:
  Flagstones:
    layer: 2
    BoxCollider: {center: [0, -0.5, 0], size: [4, 1, 4]}
    SurfaceColliderComponent: {surfaceType: Stone, depth: 2}
  Planks:
    layer: 11
    BoxCollider: {center: [0, -0.52, 0], size: [2, 1, 2]}
    SurfaceColliderComponent: {surfaceType: Wood, depth: 1}
  Walker: {AnimationComponent: {}}
)");
    StepFrames(2);
    const Ref<SurfaceStepSoundSettings> settings = SurfaceStepSoundSettings::Instance();
    // The settings are shared by all tests, so the old chance is kept and put back at the end.
    // With no chance of a delay, a step counts at once and no frames are needed before the checks.
    const int delayChance = std::exchange(settings->delayChance, 0);
    log.ExpectError("couldn't find a MireAudio object");  // the steps are heard in the play tests
    const Ref<AnimationComponent> walker = At<AnimationComponent>(world, "Walker");
    EXPECT_EQ(walker->GetSurfaceType(), SurfaceType::Wood);
    walker->OnAnimationStepCompleted();
    EXPECT_EQ(walker->CurrentSurfaceType(), SurfaceType::Wood);

    // The planks end at x = 1 and the flagstones at x = 2, so only stone is underfoot here.
    // GetSurfaceType merely looks; no step is taken, which is why the last surface below is still
    // wood.
    walker->GetTransform()->SetPosition({1.5f, 0, 0});
    EXPECT_EQ(walker->GetSurfaceType(), SurfaceType::Stone);
    walker->GetTransform()->SetPosition({10, 0, 0});
    walker->OnAnimationStepCompleted();
    EXPECT_EQ(walker->CurrentSurfaceType(), SurfaceType::Wood) << "a step on no surface keeps the last one";
    settings->delayChance = delayChance;
}

TEST_F(FootstepTest, TheStepEventIsAStepUnlessTheTemplateGaveItListeners) {
    // Walker and Dancer both stand on the planks, so a Dancer without a surface has taken no step,
    // rather than found no floor.
    const Ref<SceneObject> world = Spawn(R"(
children:
  Planks:
    layer: 11
    BoxCollider: {center: [0, -0.52, 0], size: [2, 1, 2]}
    SurfaceColliderComponent: {surfaceType: Wood}
  Walker: {AnimationComponent: {}, AnimationEventReceiver: {}}
  Dancer:
    AnimationComponent: {}
    AnimationEventReceiver: {onEvent2: {call: /Flag.SetActive, with: false}}
  Flag: {}
)");
    StepFrames(2);
    const Ref<SurfaceStepSoundSettings> settings = SurfaceStepSoundSettings::Instance();
    const int delayChance = std::exchange(settings->delayChance, 0);
    log.ExpectError("couldn't find a MireAudio object");

    int heardByCode = 0;
    const Ref<AnimationEventReceiver> walker = At<AnimationEventReceiver>(world, "Walker");
    walker->onEvent2.Add(Unowned, [&heardByCode] { ++heardByCode; });
    walker->CallEvent2();
    EXPECT_EQ(At<AnimationComponent>(world, "Walker")->CurrentSurfaceType(), SurfaceType::Wood);
    // A listener added by code does not count as one from the template: the event remains a step,
    // and the listener is not called.
    EXPECT_EQ(heardByCode, 0);

    At<AnimationEventReceiver>(world, "Dancer")->CallEvent2();
    EXPECT_FALSE(At(world, "Flag")->IsActiveSelf());
    EXPECT_EQ(At<AnimationComponent>(world, "Dancer")->CurrentSurfaceType(), SurfaceType::None) << "no step";
    // Nothing is attached to this event, and raising it must simply do nothing.
    At<AnimationEventReceiver>(world, "Dancer")->CallEvent5();
    settings->delayChance = delayChance;
}

TEST_F(CharacterAnimationTest, ACharacterThatResetsOnDisableComesBackIdleInItsFirstPose) {
    const Ref<SceneObject> walker = Spawn(R"(
Animator: {controller: animators/villager_animator}
AnimationComponent: {skinPresetDefault: skins/2001_villager, resetAnimatorOnDisable: true}
children:
  bdy: {SpriteRenderer: {sprite: 2001_bdy_static_down}}
)");
    const Ref<AnimationComponent> animation = walker->GetComponent<AnimationComponent>();
    animation->InitWithSkinOrApplySkin("");
    animation->SetState(AnimationState::Walk);
    StepFrames(3);
    // No frame runs after this, so both the state and the sprite must be put back while the object
    // is being disabled.
    walker->SetActive(false);
    EXPECT_EQ(animation->CurrentAnimationState(), AnimationState::Idle);
    EXPECT_EQ(At<SpriteRenderer>(walker, "bdy")->sprite->Name(), "2001_bdy_static_down") << "the template's pose";
}

TEST_F(CharacterAnimationTest, ABakedCharacterWearsItsBakedSkinWhateverItIsGiven) {
    const Ref<SceneObject> baked = Spawn(R"(
BakedAnimationComponent: {bakeSkinPreset: skins/2001_villager}
children:
  bdy: {SpriteRenderer: {sprite: 9003_bdy_static_down}}
)");
    const Ref<BakedAnimationComponent> animation = baked->GetComponent<BakedAnimationComponent>();
    // The template's sprite and the skin asked for are both 9003, so the 2001 sprite shown below
    // can come only from the baked preset.
    animation->Init(std::string("9003_main_character"));
    ASSERT_TRUE(animation->SkinChanger());
    StepFrames(1);
    EXPECT_EQ(At<SpriteRenderer>(baked, "bdy")->sprite->Name(), "2001_bdy_static_down");
}

TEST(ArmorColorPalettes, AlwaysFourNamesInOrderTakingATexturesNameForAMissingOne) {
    const Ref<ArmorColorPalette> palette = New<ArmorColorPalette>();
    palette->goldPaletteName = "gold_a";
    palette->bluePalette = New<Texture>(2, 1);
    palette->bluePalette->SetName("blue_texture");
    palette->redPaletteName = "red_a";
    // The second palette has neither a name nor a texture and keeps its place as an empty string,
    // so the position in the list still tells which palette is meant.
    EXPECT_EQ(palette->GetPaletteNames(), (List<std::string>{"gold_a", "", "blue_texture", "red_a"}));
    EXPECT_EQ(palette->GetPalettes().Count(), 4);
    EXPECT_EQ(palette->GetPalettes()[2], palette->bluePalette);
}

using TalkingHeadTest = SceneTest;

TalkingHeadFrameData Frame(HeadFrame frame, float duration, float pauseAfter = 0) {
    return {.frame = frame, .duration = duration, .pauseAfter = pauseAfter};
}

TEST_F(TalkingHeadTest, AClipShowsItsFramesAndPausesThenEnds) {
    const Ref<AnimationComponent> owner = Spawn("AnimationComponent: {}")->GetComponent<AnimationComponent>();
    const Ref<TalkingHeadPlayer> player = New<TalkingHeadPlayer>(owner, nullptr, New<TalkingHeadPreset>());
    TalkingHeadClipData clip;
    clip.frames = {Frame(HeadFrame::Frame02, 0.1f, 0.05f), Frame(HeadFrame::Frame03, 0.1f)};
    player->Play(clip);

    // Time beyond the end of a phase is not carried over. Frame 2 ends at the tick at 0.11, not at
    // 0.10, and the pause runs from there to 0.16. Frame 3 then runs from 0.16 to 0.26, so it
    // still shows at 0.259 and the clip is over at 0.269. Carried over, frame 3 would have ended
    // at 0.25.
    const struct {
        float dt;
        int frame;
        bool playing;
    } STEPS[] = {{0, 2, true},     {0.09f, 2, true},  {0.02f, 1, true},
                 {0.05f, 3, true}, {0.099f, 3, true}, {0.01f, 1, false}};
    for (const auto& step : STEPS) {
        player->Tick(step.dt);
        EXPECT_EQ(player->CurrentFrame(), step.frame) << "after " << step.dt;
        EXPECT_EQ(player->IsPlaying(), step.playing) << "after " << step.dt;
    }
}

TEST_F(TalkingHeadTest, PausingClosesTheMouthAndAnEmptyPresetStopsAtOnce) {
    const Ref<AnimationComponent> owner = Spawn("AnimationComponent: {}")->GetComponent<AnimationComponent>();
    const Ref<TalkingHeadPreset> preset = New<TalkingHeadPreset>();
    // Clips without frames give a series nothing to show, so it has to stop instead of looking for
    // the next clip forever.
    preset->clips.Add({});
    preset->clips.Add({});
    const Ref<TalkingHeadPlayer> empty = New<TalkingHeadPlayer>(owner, nullptr, preset);
    empty->PlaySeries();
    EXPECT_FALSE(empty->IsPlaying());
    EXPECT_EQ(empty->CurrentFrame(), 1);

    TalkingHeadClipData clip;
    clip.frames = {Frame(HeadFrame::Frame03, 0.2f), Frame(HeadFrame::Frame02, 0)};
    // Clip 0 stays empty, so the series must pass over it to reach this one. The first frame shows
    // at once, without a tick.
    preset->clips[1] = clip;
    const Ref<TalkingHeadPlayer> player = New<TalkingHeadPlayer>(owner, nullptr, preset);
    player->PlaySeries();
    EXPECT_EQ(player->CurrentFrame(), 3);
    player->Pause();
    EXPECT_EQ(player->CurrentFrame(), 1);
    // Longer than the frame's 0.2, so a player that kept counting while paused would have moved
    // on.
    player->Tick(1);
    EXPECT_EQ(player->CurrentFrame(), 1) << "a paused player does not tick";
    player->Resume();
    player->Tick(0.1f);
    EXPECT_EQ(player->CurrentFrame(), 1) << "the mouth stays shut until the next frame";
    // Together with the 0.1 before it, this passes the 0.2 of frame 3, and the mouth opens again
    // with frame 2.
    player->Tick(0.2f);
    EXPECT_EQ(player->CurrentFrame(), 2);
    player->Tick(FRAME_SECONDS);
    EXPECT_EQ(player->CurrentFrame(), 3) << "a frame of no length lasts one tick, then the series begins anew";
    EXPECT_TRUE(player->IsPlaying()) << "a series goes on";
}

}  // namespace
}  // namespace hollowmere
