/*
 * Drives a running game through three presentation checks: a villager's walking and speaking
 * animation, a pooled puff effect, and a caption played from a timeline. The shared setup leaves
 * the player in the yard with the loading overlay gone, and each test then acts on the live world
 * and lets frames pass before it looks. The villager is found through his world data, from there
 * his view, and from the view his animation, and he is judged by the names of the sprites his
 * parts show. Those names carry the action, the direction and the frame, so the tests depend on
 * how the art is named.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/player/PlayerController.h"
#include "game/rendering/WorldFX.h"
#include "game/rendering/WorldFXPool.h"
#include "game/rendering/animation/AnimationComponent.h"
#include "game/rendering/cinematics/CinematicsTextWidget.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// The temple yard's pedlar, a villager drawn from the parts of skin 2001.
class CharacterAnimationPlayTest : public GamePlayTest {
protected:
    // The new game must exist before the player can be placed in it. The fade is lifted at once,
    // while the overlay is waited for until its object turns inactive, so every test body starts
    // with the scene in view.
    void SetUp() override {
        StartNewGame();
        PlacePlayerInTheYard();
        MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::All);
        RunUntil([] { return !MireUI::Get<UILoadingOverlay>()->GetSceneObject()->IsActiveSelf(); });
    }

    static Ref<WgoData> Pedlar() { return MainGame::GetWorldData()->GetWgoDataByCustomTag("temple_pedlar"); }

    // Looks the view up afresh by the data's unique id at every call, and gives null when the
    // villager has no view. Callers assert on the result before they use it.
    static Ref<AnimationComponent> PedlarAnimation() {
        const Ref<Wgo> view = GameScene::GetWgoViewGlobal(Pedlar()->UniqueId());
        return view ? view->GetComponentInChildren<AnimationComponent>() : nullptr;
    }

    // Name of the sprite a part of the villager shows now, or an empty string when the part is not
    // found or has no sprite. The animation itself must exist, since it is used here without a
    // check.
    static std::string Shown(std::string_view part) {
        const Ref<Transform> found = PedlarAnimation()->GetTransform()->Find(part);
        const Ref<Sprite> sprite = found ? found->GetComponent<SpriteRenderer>()->sprite : nullptr;
        return sprite ? sprite->Name() : "";
    }
};

TEST_F(CharacterAnimationPlayTest, ThePedlarWalksFacingItsWayAndMovesItsMouthWhenItSpeaks) {
    const Ref<AnimationComponent> animation = PedlarAnimation();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(animation->IsInitialized());
    // He walks west along the open row between the range's back and the workbench, the keeper out of his way south
    // of the range, so that the way he walks is plainly west and not round somebody.
    const Vector3 start = MainGame::GetPlayerController()->GetTransform()->Position() + Vector3(2, 0, 0.45f);
    // Start lies 2 along x and 0.45 along z from the player, so this offset puts the player back
    // at his old x and 3.05 below his old z, 3.5 clear of the villager's line.
    MainGame::GetPlayerController()->SetPosition(start + Vector3(-2, 0, -3.5f), true, true);
    Pedlar()->SetPosition(start);
    Step(2);
    Screenshot("villager-standing");

    const Ref<MovementComponent> mover = Pedlar()->GetMovementComponent();
    ASSERT_EQ(mover->StartPath(start + Vector3(-3, 0, 0), MovementComponent::Graph::RuinedTemple, "RuinedTemple", 1.5f),
              MovementComponent::StartPathResult::Started);
    // The sprites have to be read in mid-walk: long enough for the walk to have begun, short
    // enough that the path of 3 units is not yet done.
    RunFor(0.6f);
    EXPECT_TRUE(Shown("bdy").starts_with("2001_bdy_walk_left_")) << Shown("bdy");
    EXPECT_TRUE(Shown("hed").starts_with("2001_hed_walk_left_")) << Shown("hed");
    Screenshot("villager-walking-left");
    // Talking is checked on a standing villager, because the head names expected below are the
    // static ones and not those of the walk.
    RunUntil([&] { return mover->GetStatus() == MovementComponent::Status::None; }, 20);

    // What the speech bubble does for as long as the speaker's voice is heard.
    animation->StartTalkingHead();
    // The mouth changes from frame to frame, so the head's sprite is gathered over 120 frames and
    // either of the two talking frames is enough. A single reading could fall between them.
    std::set<std::string> heads;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        heads.insert(Shown("hed"));
    }
    EXPECT_TRUE(heads.contains("2001_hed_static_left_02") || heads.contains("2001_hed_static_left_03"))
        << testing::PrintToString(heads);
    Screenshot("villager-speaking");
    animation->StopTalkingHead();
    Step(1);
    EXPECT_FALSE(Shown("hed").starts_with("2001_hed_static_left_")) << "the mouth closes: " << Shown("hed");
}

TEST_F(CharacterAnimationPlayTest, APuffPlaysBesideThePlayerAndGoesBackToItsPool) {
    const Vector3 beside = MainGame::GetPlayerController()->GetTransform()->Position() + Vector3(1.5f, 0, 0);
    const Ref<WorldFX> puff = WorldFX::Spawn(beside, "puff_npc");
    ASSERT_TRUE(puff);
    RunFor(0.15f);
    Screenshot("world-effect-puff");
    // With the 0.15 seconds before it, this gives the effect 1.15 seconds to finish and switch its
    // object off.
    RunFor(1);
    EXPECT_FALSE(puff->GetSceneObject()->IsActiveSelf());
    EXPECT_GE(WorldFXPool::Instance()->IdleCount("puff_npc"), 2) << "preloaded with two, and this one came back";
}

TEST_F(CharacterAnimationPlayTest, ACinematicCaptionShowsOverItsWorldLabelAndGoesAway) {
    const Vector3 above = MainGame::GetPlayerController()->GetTransform()->Position() + Vector3(0, 2.2f, 0);
    const Ref<SceneObject> stage = Instantiate(Template::Parse(R"(
TimelineDirector:
  playOnEnable: true
  timeline:
    tracks:
      - type: TimelineTextTrack
        binding: Caption
        clips: [{start: 0, duration: 2, asset: {type: TimelineTextClip, behaviour: {localeId: quest_open_arrival_d}}}]
children:
  Caption: {scale: [0.01, 0.01, 0.01], RectTransform: {sizeDelta: [600, 200]}, WorldText: {alignment: Center}}
)",
                                                               "Caption")
                                                   ->Root());
    stage->GetTransform()->SetPosition(above);
    // The clip runs from 0 to 2 seconds. The caption is looked for at about 0.6, inside the clip,
    // and again at about 2.6, after its end.
    RunFor(0.6f);
    const List<Ref<CinematicsTextWidget>> captions = Scenes::FindComponents<CinematicsTextWidget>();
    ASSERT_EQ(captions.Count(), 1);
    Screenshot("cinematic-caption");
    RunFor(2);
    EXPECT_TRUE(Scenes::FindComponents<CinematicsTextWidget>().IsEmpty()) << "the caption goes with its clip";
}

}  // namespace
}  // namespace hollowmere
