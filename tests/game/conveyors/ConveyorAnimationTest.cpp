/*
 * Checks how belts are animated from one shared clock: the orchestrator moves through its states
 * frame by frame and plays the animators registered with it. Two small test animators help, one
 * recording the calls it receives and one placing items from values a test hands it. The clock's
 * fixture loads the shipped belts first; a test then registers belts, sets a state and steps
 * frames, since belts are played during a frame and not by SetState. The item tests need no clock
 * and drive their animator directly, and the last test calls static helpers without a scene.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/conveyors/ConveyorAnimatable.h"
#include "game/conveyors/ConveyorCellAnimator.h"
#include "game/conveyors/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/ConveyorSystemAnimator.h"
#include "game/gameflow/MainGame.h"
#include "support/PlayTest.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Keeps what the orchestrator calls and draws nothing, so two belts can be compared by the calls
// they received.
struct RecordingAnimator : ConveyorSystemAnimator {
    void OnOrchestratorRegistered(const std::string& state, float) override { registeredIn = state; }
    void CustomUpdate() override { ++updates; }
    void Play(float phase) override { phases.Add(phase); }
    void UpdateView() override { ++views; }

    std::string registeredIn;
    int updates = 0;
    int views = 0;
    // One entry for each Play in order, so the count also tells how often the belt was played.
    List<float> phases;
};

// A belt animator whose item values a test sets, as its clips would.
struct PlacingAnimator : ConveyorAnimator {
    ConveyorSystemAnimatorType Type() const override { return ConveyorSystemAnimatorType::Cell; }
    void Play(float) override {}
    void UpdateView() override {}

    // Stands for one animation update: the values must be set before CustomUpdate, which places
    // the added items from them. They stay in the fields afterwards, so an item shown later can
    // still be placed.
    void Show(const Ref<SpriteRenderer>& driving, Vector3 offset, Vector3 angles) {
        sprite = driving;
        displacement = offset;
        itemRotation = angles;
        CustomUpdate();
    }

    // As a piece does when the item it shows comes or goes.
    void SetItemShown(bool shown) {
        // The flag changes first, so ItemsShowNothing already answers false while the items are
        // placed. Hiding moves nothing.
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
        // Read last, once the shipped belts are in the scene.
        orchestrator = ConveyorSystemAnimationOrchestrator::Instance();
    }

    Ref<RecordingAnimator> Belt() {
        // Each belt gets a scene object of its own, so a test can deactivate or destroy one
        // without touching another.
        const Ref<RecordingAnimator> belt = SceneTest::Spawn("{}")->AddComponent<RecordingAnimator>();
        orchestrator->Register(belt);
        return belt;
    }

    // The state after each frame until the step is over.
    List<std::string> StatesOfOneStep(int frames) {
        // Entry i is the state after frame i + 1; the state set before the loop is not recorded.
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
    // Rounded because the float division can land just under a whole number, which the cast alone
    // would cut down. At 60 frames a second, for example, this gives 6, and the checks read
    // entries 4, 7, 10 and 13. The entries right at each change are left unchecked, so a switch
    // may fall a frame early or late.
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
    // Registration alone hands over the current state and refreshes the view once, before any
    // frame has run.
    EXPECT_EQ(first->registeredIn, "Idle");
    EXPECT_EQ(first->views, 1);
    orchestrator->Register(first);
    EXPECT_EQ(orchestrator->AnimatorCount(), 2) << "registered once";

    orchestrator->SetState("Out");
    EXPECT_EQ(first->CurrentState(), "Out");
    Step(3);
    // One of the two refreshes came with registration, so three frames added a single one, while
    // CustomUpdate ran in each of them.
    EXPECT_EQ(first->views, 2) << "the view is refreshed once after a step";
    EXPECT_EQ(first->updates, 3);
    ASSERT_EQ(first->phases.Count(), 3);
    // Exact equality of floats is meant here: both belts must get the very same value, not one
    // computed for each.
    EXPECT_EQ(first->phases, second->phases);
    EXPECT_LT(first->phases[0], first->phases[2]);

    second->GetSceneObject()->SetActive(false);
    Step();
    EXPECT_EQ(second->phases.Count(), 3) << "an inactive belt is not played";
    // Nothing unregisters this belt; the orchestrator has to drop it by itself within the next two
    // frames.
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
    // Far longer than the two frames already played, so a clock that still ran would show in the
    // phase or in the belt's count.
    Step(30);
    EXPECT_EQ(orchestrator->GlobalState(), "Out");
    EXPECT_EQ(orchestrator->Phase(), phase);
    EXPECT_EQ(belt->phases.Count(), 2);
    // The pause is set through a static call and not on the fixture's objects, so the test takes
    // it back itself.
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
        // The index is read before this step because the step may change the driving sprite. If
        // the driving name ended in _07, the rollers must now show conveyor_belt_rollers_0_07.
        Step();
        return rollers->sprite->Name() == "conveyor_belt_rollers_0_" + frame;
    };

    orchestrator->SetState(ConveyorSystemAnimationOrchestrator::OUT_STATE_NAME);
    List<std::string> frames;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(rollersFollow());
        // Rollers and drive standing still together would also pass the check above, so the
        // different names are collected to prove movement.
        frames.AddUnique(rollers->sprite->Name());
    }
    EXPECT_GE(frames.Count(), 3) << "the rollers turn through the step";

    // A look hidden and shown again is dealt its frame anew, though the driving frame stays while the belt rests.
    orchestrator->SetState(ConveyorSystemAnimationOrchestrator::IDLE_STATE_NAME);
    Step(3);
    // The parent of the rollers, single_0, is the look that is hidden as a whole.
    const Ref<SceneObject> look = rollers->GetSceneObject()->GetTransform()->Parent()->GetSceneObject();
    look->SetActive(false);
    // An empty sprite replaces the old one while the look is hidden, so the check below cannot
    // pass on a frame left from before.
    rollers->sprite = New<Sprite>();
    look->SetActive(true);
    EXPECT_TRUE(rollersFollow());
    Destroy(piece);
}

// The item takes the animated offset and turn at every update, however often the angles repeat or change.
class ConveyorAnimatorItemTest : public SceneTest {};

TEST_F(ConveyorAnimatorItemTest, TheItemOnAPieceTakesEachOffsetAndTurnItIsGiven) {
    const Ref<SceneObject> piece = Spawn("{SpriteRenderer: {}, children: {Item: {}}}");
    const Ref<PlacingAnimator> animator = piece->AddComponent<PlacingAnimator>();
    const Ref<ConveyorAnimatableItem> item = At(piece, "Item")->AddComponent<ConveyorAnimatableItem>();
    const Ref<SpriteRenderer> driving = piece->GetComponent<SpriteRenderer>();
    driving->sprite = New<Sprite>();
    animator->AddAnimatable(item);

    // The list holds a repeated turn, a return to zero and -0.0f, which compares equal to 0.
    // Skipping work for unchanged angles is fine only if the resulting turn is still right.
    const Vector3 turns[] = {{0, 0, 0}, {0, 0, 90}, {0, 0, 90}, {0, 30, 0}, {0, 0, 0}, {0, -0.0f, 0}, {10, 20, 30}};
    for (int i = 0; i < std::ssize(turns); ++i) {
        SCOPED_TRACE(i);
        // The offset differs in every round, even when the turn repeats: round 2 keeps 90 degrees
        // but moves x from 0.1 to 0.2, so the position must not depend on a changed angle.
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
    animator->AddAnimatable(item);
    const Ref<Transform> place = item->GetTransform();

    // Hidden before the first Show, so the item still stands at its spawned place, zero.
    animator->SetItemShown(false);
    animator->Show(driving, {0.32f, 0, 0}, {0, 0, 90});
    EXPECT_TRUE(place->LocalPosition().Equals({0, 0, 0})) << "nobody sees where an empty piece's item stands";
    // No Show comes in between: the place and turn must come from the values given while the item
    // was hidden.
    animator->SetItemShown(true);
    EXPECT_TRUE(place->LocalPosition().Equals({0.32f, 0, 0}));
    EXPECT_TRUE(place->LocalRotation().Equals(Quaternion::Euler(0, 0, 90)));
    animator->Show(driving, {0, 0, -0.3f}, {0, 0, 0});
    EXPECT_TRUE(place->LocalPosition().Equals({0, 0, -0.3f}));
    Destroy(piece);
}

TEST(ConveyorAnimatorFramesTest, ADecorationTakesTheFrameIndexAfterTheDrivingSpritesLastUnderscore) {
    // Only the last underscore counts, so the result is 07 and not 0_07; the leading zero stays
    // because the index is text.
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("conveyor_belt_rollers_0_07"), "07");
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("rollers_"), "");
    EXPECT_EQ(ConveyorAnimator::GetIdxFromSpriteName("rollers"), "rollers") << "no underscore: the whole name";
    EXPECT_EQ(ConveyorCellAnimator::GetStateHash("Out"), ConveyorCellAnimator::outStateHash);
    // A name that is not one of the belt's states gets the idle hash.
    EXPECT_EQ(ConveyorCellAnimator::GetStateHash("Paused"), ConveyorCellAnimator::idleStateHash);
}

}  // namespace
}  // namespace hollowmere
