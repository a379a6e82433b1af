#include <bit>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/conveyors/animation/ConveyorAnimatable.h"
#include "game/conveyors/animation/ConveyorCellAnimator.h"
#include "game/conveyors/animation/ConveyorLookSharing.h"
#include "game/conveyors/animation/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/animation/ConveyorSystemAnimator.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/EasySpritesCollection.h"
#include "support/PlayTest.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

struct RecordingAnimator : ConveyorSystemAnimator {
    void OnOrchestratorRegistered(const std::string& state, float) override { registeredIn = state; }
    void CustomUpdate() override { ++updates; }
    void Play(float phase) override { phases.Add(phase); }
    void UpdateView() override { ++views; }

    std::string registeredIn;
    int updates = 0;
    int views = 0;
    List<float> phases;
};

// A belt animator whose item values a test sets, as its clips would.
struct PlacingAnimator : ConveyorAnimator {
    ConveyorSystemAnimatorType Type() const override { return ConveyorSystemAnimatorType::Cell; }
    void Play(float) override {}
    void UpdateView() override {}

    void Show(const Ref<SpriteRenderer>& driving, Vector3 offset, Vector3 angles) {
        sprite = driving;
        displacement = offset;
        itemRotation = angles;
        CustomUpdate();
    }

    // As a piece does when the item it shows comes or goes.
    void SetItemShown(bool shown) {
        itemShown = shown;
        if (shown) PlaceItemsShown();
    }

    bool ItemsShowNothing() const override { return !itemShown; }

    bool itemShown = true;
};

// The shipped belt clock: "Out" and "In" last a tenth of a second each, then the belts rest.
class ConveyorAnimationTest : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        Instantiate(Assets::Load<SceneObject>("main/conveyor_belts"));
        orchestrator = ConveyorSystemAnimationOrchestrator::Instance();
    }

    Ref<RecordingAnimator> Belt() {
        const Ref<RecordingAnimator> belt = SceneTest::Spawn("{}")->AddComponent<RecordingAnimator>();
        orchestrator->Register(belt);
        return belt;
    }

    // The state after each frame until the step is over.
    List<std::string> StatesOfOneStep(int frames) {
        List<std::string> states;
        orchestrator->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
        for (int i = 0; i < frames; ++i) {
            Step();
            states.Add(orchestrator->GlobalState());
        }
        return states;
    }

    Ref<ConveyorSystemAnimationOrchestrator> orchestrator;
};

TEST_F(ConveyorAnimationTest, AStepShowsOutThenInThenIdleEachForItsClipsLength) {
    const int clipFrames = static_cast<int>(Math::Round(0.1f / FRAME_SECONDS));
    const List<std::string> states = StatesOfOneStep(4 * clipFrames);
    EXPECT_EQ(states[clipFrames - 2], "Out");
    EXPECT_EQ(states[clipFrames + 1], "In");
    EXPECT_EQ(states[2 * clipFrames - 2], "In");
    EXPECT_EQ(states[2 * clipFrames + 1], "Idle");
    EXPECT_EQ(states.Last(), "Idle") << "idle loops until the next step";
}

TEST_F(ConveyorAnimationTest, AnimatorsFollowTheSharedClockAndDestroyedOnesAreDropped) {
    const Ref<RecordingAnimator> first = Belt();
    const Ref<RecordingAnimator> second = Belt();
    EXPECT_EQ(first->registeredIn, "Idle");
    EXPECT_EQ(first->views, 1);
    orchestrator->Register(first);
    EXPECT_EQ(orchestrator->AnimatorCount(), 2) << "registered once";

    orchestrator->SetState("Out");
    EXPECT_EQ(first->CurrentState(), "Out");
    Step(3);
    EXPECT_EQ(first->views, 2) << "the view is refreshed once after a step";
    EXPECT_EQ(first->updates, 3);
    ASSERT_EQ(first->phases.Count(), 3);
    EXPECT_EQ(first->phases, second->phases);
    EXPECT_LT(first->phases[0], first->phases[2]);

    second->GetSceneObject()->SetActive(false);
    Step();
    EXPECT_EQ(second->phases.Count(), 3) << "an inactive belt is not played";
    Destroy(second->GetSceneObject());
    Step(2);
    EXPECT_EQ(orchestrator->AnimatorCount(), 1);
    orchestrator->Unregister(first);
    EXPECT_EQ(orchestrator->AnimatorCount(), 0);
}

TEST_F(ConveyorAnimationTest, APausedGameFreezesEveryBelt) {
    const Ref<RecordingAnimator> belt = Belt();
    orchestrator->SetState("Out");
    Step(2);
    const float phase = orchestrator->Phase();
    MainGame::SetIsGamePaused(true);
    Step(30);
    EXPECT_EQ(orchestrator->GlobalState(), "Out");
    EXPECT_EQ(orchestrator->Phase(), phase);
    EXPECT_EQ(belt->phases.Count(), 2);
    MainGame::SetIsGamePaused(false);
}

TEST_F(ConveyorAnimationTest, TheRollersOfAPieceFollowTheDrivingFrameThroughAStepAndALookShownAgain) {
    Instantiate(Assets::Load<SceneObject>("main/audio"));  // the piece is a source of the belt sound
    const Ref<SceneObject> piece = Instantiate(Assets::Load<SceneObject>("wgos/conveyor_cell"));
    const Ref<ConveyorCellAnimator> animator = piece->GetComponentInChildren<ConveyorCellAnimator>();
    animator->TryRegister();
    const Ref<SpriteRenderer> drive = piece->GetTransform()->Find("Drive")->GetComponent<SpriteRenderer>();
    const Ref<SpriteRenderer> rollers = piece->GetTransform()->Find("single_0/Rollers")->GetComponent<SpriteRenderer>();
    const auto rollersFollow = [&] {
        // The rollers show the frame that the driving sprite showed when the frame began.
        const std::string frame = ConveyorAnimator::GetIdxFromSpriteName(drive->sprite->Name());
        Step();
        return rollers->sprite->Name() == "conveyor_belt_rollers_0_" + frame;
    };

    orchestrator->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
    List<std::string> frames;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rollersFollow());
        frames.AddUnique(rollers->sprite->Name());
    }
    EXPECT_GE(frames.Count(), 3) << "the rollers turn through the step";

    // A look hidden and shown again is dealt its frame anew, though the driving frame stays while the belt rests.
    orchestrator->SetState(ConveyorSystemAnimationOrchestrator::IDLE_STATE_NAME);
    Step(3);
    const Ref<SceneObject> look = rollers->GetSceneObject()->GetTransform()->Parent()->GetSceneObject();
    look->SetActive(false);
    rollers->sprite = New<Sprite>();
    look->SetActive(true);
    EXPECT_TRUE(rollersFollow());

    // Rollers that left the piece turn no more, and their series goes with the last of them.
    const int series = animator->AnimationDataCount();
    look->SetActive(false);
    EXPECT_EQ(animator->AnimationDataCount(), series - 1);
    const Ref<Sprite> standing = New<Sprite>();
    rollers->sprite = standing;
    orchestrator->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
    Step(6);
    EXPECT_EQ(rollers->sprite, standing);
    look->SetActive(true);
    EXPECT_EQ(animator->AnimationDataCount(), series);
    Destroy(piece);
}

// A shipped piece's rollers turn while the clock runs a step and stand while it rests, also under a state that the
// belts do not know.
TEST_F(ConveyorAnimationTest, TheRollersOfAPieceTurnThroughAStepAndStandUnderAnyOtherState) {
    Instantiate(Assets::Load<SceneObject>("main/audio"));  // the piece is a source of the belt sound
    const Ref<SceneObject> piece = Instantiate(Assets::Load<SceneObject>("wgos/conveyor_cell"));
    piece->GetComponentInChildren<ConveyorCellAnimator>()->TryRegister();
    const Ref<SpriteRenderer> rollers = piece->GetTransform()->Find("single_0/Rollers")->GetComponent<SpriteRenderer>();
    // The rollers show the frame that the driving sprite showed when the frame began: one frame late.
    const auto framesShownIn = [&](const char* state) {
        orchestrator->SetState(state);
        Step();
        List<std::string> shown;
        for (int i = 0; i < 6; ++i) {
            Step();
            shown.AddUnique(rollers->sprite->Name());
        }
        return shown.Count();
    };

    EXPECT_GE(framesShownIn(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME), 2);
    EXPECT_EQ(framesShownIn(ConveyorSystemAnimationOrchestrator::IDLE_STATE_NAME), 1);
    EXPECT_GE(framesShownIn(ConveyorSystemAnimationOrchestrator::IN_STATE_NAME), 2);
    EXPECT_EQ(framesShownIn("Paused"), 1) << "a state the belts do not know rests them";
    Destroy(piece);
}

// Shipped belt pieces on the clock, some carrying an item. What each shows at every frame, and what its machine and
// values hold at the end, must not depend on whether the pieces that look alike share one look, through steps in
// which pieces turn, take a scale layer, lose and regain a look, are hidden, leave the clock and come back, and are
// read from outside.
class ConveyorSharedLookTest : public PlayTest {
protected:
    static constexpr int PIECES = 8;

    void SetUp() override {
        Boot();
        Instantiate(Assets::Load<SceneObject>("main/audio"));
    }

    static std::string Bits(float value) { return std::to_string(std::bit_cast<uint32_t>(value)) + ","; }
    static std::string Bits(Vector3 value) { return Bits(value.x) + Bits(value.y) + Bits(value.z) + " "; }

    static std::string NameOf(const Ref<Sprite>& sprite) { return sprite ? sprite->Name() + " " : "- "; }

    // What can be seen of a piece: its rollers and where its item stands.
    static std::string Shown(const Ref<SceneObject>& piece) {
        std::string shown;
        for (const Ref<SpriteRenderer>& renderer : piece->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            if (renderer->IsEnabled()) shown += NameOf(renderer->sprite);
        }
        const Ref<Transform> item = piece->GetTransform()->Find("ItemMount/Item");
        const Quaternion turn = item->LocalRotation();
        return shown + Bits(item->LocalPosition()) + Bits(item->LocalScale()) + Bits(turn.x) + Bits(turn.y) +
               Bits(turn.z) + Bits(turn.w);
    }

    // What its machine and values hold, read from outside.
    static std::string Held(const Ref<ConveyorCellAnimator>& animator) {
        const Ref<Animator> machine = animator->GetAnimator();
        std::string held = animator->CurrentState() + " " + Bits(animator->Displacement()) +
                           Bits(animator->ItemScale()) + Bits(animator->ItemRotation());
        for (int layer = 0; layer < machine->LayerCount(); ++layer) {
            const AnimatorStateInfo state = machine->GetCurrentStateInfo(layer);
            held += std::to_string(state.nameHash) + ":" + Bits(state.normalizedTime) +
                    Bits(machine->GetLayerWeight(layer));
        }
        const Ref<SpriteRenderer> drive = animator->GetTransform()->Find("Drive")->GetComponent<SpriteRenderer>();
        return held + NameOf(animator->DrivingSprite()) + NameOf(drive->sprite);
    }

    struct Run {
        List<std::string> frames;
        int mostFollowing = 0;
    };

    using Disturbance = void (*)(int frame, const List<Ref<SceneObject>>& pieces,
                                 const List<Ref<ConveyorCellAnimator>>& animators);

    Run Play(bool sharesLooks, Disturbance disturb = &Disturb) {
        const Ref<SceneObject> clock = Instantiate(Assets::Load<SceneObject>("main/conveyor_belts"));
        const Ref<ConveyorSystemAnimationOrchestrator> orchestrator = ConveyorSystemAnimationOrchestrator::Instance();
        if (const Ref<ConveyorLookSharing> sharing = clock->GetComponent<ConveyorLookSharing>())
            sharing->SetEnabled(sharesLooks);
        List<Ref<SceneObject>> pieces;
        List<Ref<ConveyorCellAnimator>> animators;
        const Ref<Sprite> plank = EasySpritesCollection::Instance()->GetSprite("conveyor_pallet");
        for (int i = 0; i < PIECES; ++i) {
            pieces.Add(Instantiate(Assets::Load<SceneObject>("wgos/conveyor_cell")));
            animators.Add(pieces.Last()->GetComponentInChildren<ConveyorCellAnimator>());
            animators.Last()->TryRegister();
            if (i % 2 == 0) ShowAnItemOn(pieces.Last(), plank);
        }
        Run run;
        for (int frame = 0; frame < 75; ++frame) {
            if (frame % 12 == 0) orchestrator->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
            disturb(frame, pieces, animators);
            Step();
            std::string shown;
            for (const Ref<SceneObject>& piece : pieces) shown += Shown(piece) + " | ";
            run.frames.Add(shown);
            run.mostFollowing = std::max(run.mostFollowing, Following(animators));
        }
        for (const Ref<ConveyorCellAnimator>& animator : animators) run.frames.Add(Held(animator));
        for (const Ref<SceneObject>& piece : pieces) Destroy(piece);
        Destroy(clock);
        Step();
        return run;
    }

    static void ShowAnItemOn(const Ref<SceneObject>& piece, const Ref<Sprite>& picture) {
        const Ref<SceneObject> item = piece->GetTransform()->Find("ItemMount/Item")->GetSceneObject();
        item->GetComponent<SpriteRenderer>()->sprite = picture;
        item->SetActive(false);
        item->SetActive(true);
    }

    // Line by line, what the pieces showed and held in one run is what they showed and held in the other.
    static void ExpectTheSameShownAndHeld(const Run& shared, const Run& alone) {
        ASSERT_EQ(shared.frames.Count(), alone.frames.Count());
        for (int i = 0; i < shared.frames.Count(); ++i) EXPECT_EQ(shared.frames[i], alone.frames[i]) << "at line " << i;
    }

    static int Following(const List<Ref<ConveyorCellAnimator>>& animators) {
        int following = 0;
        for (const Ref<ConveyorCellAnimator>& animator : animators) following += animator->FollowsAnotherLook();
        return following;
    }

    static void Disturb(int frame, const List<Ref<SceneObject>>& pieces,
                        const List<Ref<ConveyorCellAnimator>>& animators) {
        const Ref<Sprite> plank = EasySpritesCollection::Instance()->GetSprite("conveyor_pallet");
        const auto machine = [&](int piece) { return animators[piece]->GetAnimator(); };
        const auto look = [&](int piece) { return pieces[piece]->GetTransform()->Find("single_0")->GetSceneObject(); };
        switch (frame) {
            case 14: machine(1)->SetFloat("directionOut", 1); break;  // as a piece whose item turns
            case 16: machine(0)->SetLayerWeight(ConveyorCellAnimator::itemScaleOutLayerIndex, 1); break;
            case 20: look(2)->SetActive(false); break;
            case 22: look(2)->SetActive(true); break;
            case 27: pieces[3]->SetActive(false); break;
            case 33: pieces[3]->SetActive(true); break;
            case 38: animators[4]->Unregister(); break;
            case 40: machine(5)->GetCurrentStateInfo(1); break;
            case 44: animators[4]->TryRegister(); break;
            case 52: machine(6)->SetFloat("directionIn", 2); break;
            case 53: machine(1)->SetFloat("directionOut", 4); break;
            case 47: ShowAnItemOn(pieces[5], plank); break;  // an empty piece is given an item in the middle of a step
            case 57: ShowAnItemOn(pieces[2], nullptr); break;
            case 61: animators[7]->GetSceneObject()->SetActive(false); break;
            case 62: animators[7]->GetSceneObject()->SetActive(true); break;
            default: break;
        }
    }

    // Most pieces leave their group one after another, one loses its rollers and gets them back, one is given an
    // item, and the lead goes away and comes back.
    static void Scatter(int frame, const List<Ref<SceneObject>>& pieces,
                        const List<Ref<ConveyorCellAnimator>>& animators) {
        const auto machine = [&](int piece) { return animators[piece]->GetAnimator(); };
        const auto rollers = [&](int piece) {
            return pieces[piece]->GetTransform()->Find("single_0/Rollers")->GetSceneObject();
        };
        if (frame >= 14 && frame <= 18) machine(frame - 13)->SetFloat("directionOut", 1);
        if (frame == 20) rollers(6)->SetActive(false);
        if (frame == 21) rollers(6)->SetActive(true);
        if (frame == 26) ShowAnItemOn(pieces[7], EasySpritesCollection::Instance()->GetSprite("conveyor_pallet"));
        if (frame == 30 || frame == 50) pieces[0]->SetActive(false);
        if (frame == 34 || frame == 54) pieces[0]->SetActive(true);
        if (frame == 40) pieces[7]->SetActive(false);
        if (frame == 44) pieces[7]->SetActive(true);
    }

    // A ninth piece goes for good while the others follow, so that the clock finds the pieces it walks again without
    // the followers; then most followers leave their group one after another.
    static void LeaveAfterAPieceWentAway(int frame, const List<Ref<SceneObject>>&,
                                         const List<Ref<ConveyorCellAnimator>>& animators) {
        static Weak<SceneObject> gone;
        if (frame == 1) {
            const Ref<SceneObject> piece = Instantiate(Assets::Load<SceneObject>("wgos/conveyor_cell"));
            piece->GetComponentInChildren<ConveyorCellAnimator>()->TryRegister();
            gone = piece;
        }
        if (frame == 10) Destroy(Ref<SceneObject>(gone));
        if (frame >= 14 && frame <= 18) animators[frame - 13]->GetAnimator()->SetFloat("directionOut", 1);
    }

    // The lead goes, and the follower that joined last takes the group over, so that the others are walked before
    // it; one of them is given its item again while it follows, then turns its item its own way and leaves.
    static void LeaveAGroupThatAnotherTookOver(int frame, const List<Ref<SceneObject>>& pieces,
                                               const List<Ref<ConveyorCellAnimator>>& animators) {
        const Ref<Sprite> plank = EasySpritesCollection::Instance()->GetSprite("conveyor_pallet");
        if (frame == 8) pieces[PIECES - 1]->SetActive(false);
        if (frame == 16) ShowAnItemOn(pieces[PIECES - 2], plank);
        if (frame == 26) animators[PIECES - 2]->GetAnimator()->SetFloat("directionOut", 1);
    }
};

TEST_F(ConveyorSharedLookTest, PiecesThatShareALookShowAndHoldWhatEachWouldShowAndHoldByItself) {
    const Run shared = Play(true);
    const Run alone = Play(false);
    EXPECT_GE(shared.mostFollowing, PIECES / 2) << "the pieces that look alike shared a look";
    EXPECT_EQ(alone.mostFollowing, 0);
    ExpectTheSameShownAndHeld(shared, alone);
}

TEST_F(ConveyorSharedLookTest, PiecesThatLeaveTheirGroupOneAfterAnotherShowWhatEachWouldShowByItself) {
    const Run shared = Play(true, &Scatter);
    const Run alone = Play(false, &Scatter);
    EXPECT_GE(shared.mostFollowing, PIECES / 2);
    ExpectTheSameShownAndHeld(shared, alone);
}

TEST_F(ConveyorSharedLookTest, PiecesThatLeaveTheirGroupAfterAnotherWentAwayShowWhatEachWouldShowByItself) {
    const Run shared = Play(true, &LeaveAfterAPieceWentAway);
    const Run alone = Play(false, &LeaveAfterAPieceWentAway);
    EXPECT_GE(shared.mostFollowing, PIECES / 2);
    ExpectTheSameShownAndHeld(shared, alone);
}

TEST_F(ConveyorSharedLookTest, APieceThatLeavesAGroupAnotherTookOverShowsWhatItWouldShowByItself) {
    const Run shared = Play(true, &LeaveAGroupThatAnotherTookOver);
    const Run alone = Play(false, &LeaveAGroupThatAnotherTookOver);
    EXPECT_GE(shared.mostFollowing, PIECES / 2);
    ExpectTheSameShownAndHeld(shared, alone);
}

// The item takes the animated offset and turn at every update, however often the angles repeat or change.
class ConveyorAnimatorItemTest : public SceneTest {};

TEST_F(ConveyorAnimatorItemTest, TheItemOnAPieceTakesEachOffsetAndTurnItIsGiven) {
    const Ref<SceneObject> piece = Spawn("{SpriteRenderer: {}, children: {Item: {}}}");
    const Ref<PlacingAnimator> animator = piece->AddComponent<PlacingAnimator>();
    const Ref<ConveyorAnimatableItem> item = At(piece, "Item")->AddComponent<ConveyorAnimatableItem>();
    const Ref<SpriteRenderer> driving = piece->GetComponent<SpriteRenderer>();
    driving->sprite = New<Sprite>();
    animator->AddAnimatable(item->AsAnimated());

    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 90}, {0, 30, 0}, {0, 0, 0}, {0, -0.0f, 0}, {10, 20, 30}};
    for (int i = 0; i < std::ssize(turns); ++i) {
        SCOPED_TRACE(i);
        const Vector3 offset{0.1f * static_cast<float>(i), 0, -0.3f};
        animator->Show(driving, offset, turns[i]);
        EXPECT_TRUE(item->GetTransform()->LocalPosition().Equals(offset));
        EXPECT_TRUE(item->GetTransform()->LocalRotation().Equals(Quaternion::Euler(turns[i])));
    }
    Destroy(piece);
}

TEST_F(ConveyorAnimatorItemTest, AnItemThatShowsNothingStandsUntilItShowsSomethingAndThenTakesItsPlaceAtOnce) {
    const Ref<SceneObject> piece = Spawn("{SpriteRenderer: {}, children: {Item: {}}}");
    const Ref<PlacingAnimator> animator = piece->AddComponent<PlacingAnimator>();
    const Ref<ConveyorAnimatableItem> item = At(piece, "Item")->AddComponent<ConveyorAnimatableItem>();
    const Ref<SpriteRenderer> driving = piece->GetComponent<SpriteRenderer>();
    driving->sprite = New<Sprite>();
    animator->AddAnimatable(item->AsAnimated());
    const Ref<Transform> place = item->GetTransform();

    animator->SetItemShown(false);
    animator->Show(driving, {0.32f, 0, 0}, {0, 0, 90});
    EXPECT_TRUE(place->LocalPosition().Equals({0, 0, 0})) << "nobody sees where an empty piece's item stands";
    animator->SetItemShown(true);
    EXPECT_TRUE(place->LocalPosition().Equals({0.32f, 0, 0}));
    EXPECT_TRUE(place->LocalRotation().Equals(Quaternion::Euler(0, 0, 90)));
    animator->Show(driving, {0, 0, -0.3f}, {0, 0, 0});
    EXPECT_TRUE(place->LocalPosition().Equals({0, 0, -0.3f}));
    Destroy(piece);
}

// The item joins the animator above it by itself, and what the belt did to it is undone when it leaves.
TEST_F(ConveyorAnimatorItemTest, AnItemJoinsThePieceByItselfAndGetsItsOwnPlaceBackWhenItLeaves) {
    const Ref<SceneObject> piece =
        Spawn("{WgoPart: {}, SpriteRenderer: {}, children: {Item: {position: [0.1, 0.2, 0.3], scale: [2, 2, 2]}}}");
    const Ref<PlacingAnimator> animator = piece->AddComponent<PlacingAnimator>();
    const Ref<ConveyorAnimatableItem> item = At(piece, "Item")->AddComponent<ConveyorAnimatableItem>();
    const Ref<SpriteRenderer> driving = piece->GetComponent<SpriteRenderer>();
    driving->sprite = New<Sprite>();
    ASSERT_EQ(animator->ItemCount(), 1);
    const Ref<Transform> place = item->GetTransform();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        animator->Show(driving, {0.32f, 0, 0}, {0, 0, 90});
        EXPECT_TRUE(place->LocalPosition().Equals({0.32f, 0, 0}));
        EXPECT_TRUE(place->LocalScale().Equals({1, 1, 1}));
        item->GetSceneObject()->SetActive(false);
        EXPECT_EQ(animator->ItemCount(), 0);
        EXPECT_TRUE(place->LocalPosition().Equals({0.1f, 0.2f, 0.3f}));
        EXPECT_TRUE(place->LocalRotation().Equals(Quaternion::Euler(0, 0, 0)));
        EXPECT_TRUE(place->LocalScale().Equals({2, 2, 2}));
        animator->Show(driving, {0, 0, -0.3f}, {0, 0, 0});
        EXPECT_TRUE(place->LocalPosition().Equals({0.1f, 0.2f, 0.3f})) << "a belt moves no item that left it";
        item->GetSceneObject()->SetActive(true);
        EXPECT_EQ(animator->ItemCount(), 1);
    }
    Destroy(piece);
}

TEST(ConveyorAnimatorFramesTest, ADecorationTakesTheFrameIndexAfterTheDrivingSpritesLastUnderscore) {
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("conveyor_belt_rollers_0_07"), "07");
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("rollers_"), "");
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("rollers"), "rollers") << "no underscore: the whole name";
}

}  // namespace
}  // namespace hollowmere
