/*
 * Steps a clock by hand and checks where tweens leave their targets and which callbacks they
 * fired. Slide starts a linear move of the box along x, Advance passes time and runs the tweens,
 * and X reads the outcome. Callbacks made by Noting leave words that TakeNotes hands back in order
 * and clears, so one compared string shows order and count together.
 */
#include "AnimationTest.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

class TweenTest : public AnimationTest {
protected:
    // Linear keeps expected positions plain fractions of the way; the default ease would already
    // stand at 0.75 after half the time.
    Ref<Tween> Slide(float to, float seconds) { return Tweens::LocalMoveX(box, to, seconds)->SetEase(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }

    Ref<Transform> box = New<SceneObject>("Box")->GetTransform();
};

TEST(EaseTest, EveryEaseIsContinuousFromZeroToOne) {
    for (Ease ease : EnumValues<Ease>()) {
        float previous = 0;
        for (int step = 0; step <= 1000; ++step) {
            const float value = EvaluateEase(ease, static_cast<float>(step) / 1000);
            // Step 0 is compared with 0, so this also pins the start; after it, a thousandth of
            // the time may move the value by at most 0.05.
            ASSERT_NEAR(value, previous, 0.05f) << EnumName(ease) << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    // Default gives 1 - 0.5^2 = 0.75 and OutCubic 1 - 0.5^3 = 0.875, while OutBack overshoots 1
    // before it ends there.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::Default, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    // The start value is read once the delay is over: at 1.5 seconds the move is half done from 2,
    // so 2 + (10 - 2) * 0.5 = 6. The last Advance and the completing Kill come after the end and
    // must add no second note.
    const Ref<Tween> tween = Slide(10, 1)->SetDelay(1)->OnComplete(Noting("done"))->OnKill(Noting("killed"));
    Advance(0.5f);
    box->SetLocalPosition({2, 0, 0});
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 6);
    Advance(5);
    Advance(5);
    tween->Kill(true);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(TakeNotes(), "done killed");
    EXPECT_FALSE(tween);
}

// A tween made in a frame would otherwise count that frame's whole length, that is from the start of the frame before.
TEST_F(TweenTest, CountsFromTheMomentItIsToldInsteadOfFromTheFrameBefore) {
    struct Case {
        std::optional<double> countFrom;  // from now
        bool isUnscaled;
        float afterTheFirstUpdate;
        float halfASecondLater;
    };
    // Positions are ten times the seconds counted: a start 0.4 seconds back gives 4, and half a
    // second later 9.
    const std::vector<Case> cases = {
        {std::nullopt, false, 2.5f, 7.5f},  // the frame before
        {0.0, false, 0, 5},                 // this frame
        {-0.4, true, 4, 9},                 // due earlier, so it ends that much sooner
        {0.5, false, 0, 5},                 // a moment to come counts from the first update
    };
    const double now = Time::NowAsDouble();
    ASSERT_EQ(now, Time::UnscaledTimeAsDouble());
    std::vector<Ref<Transform>> boxes;
    for (const Case& entry : cases) {
        boxes.push_back(New<SceneObject>("Box")->GetTransform());
        const Ref<Tween> tween = Tweens::LocalMoveX(boxes.back(), 10, 1)->SetEase(Ease::Linear);
        tween->SetUnscaled(entry.isUnscaled);
        if (entry.countFrom) tween->CountFrom(now + *entry.countFrom);
    }
    Advance(0.25f);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FLOAT_EQ(boxes[i]->LocalPosition().x, cases[i].afterTheFirstUpdate) << i;
    Advance(0.5f);
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_FLOAT_EQ(boxes[i]->LocalPosition().x, cases[i].halfASecondLater) << i;
}

TEST_F(TweenTest, AKilledTweenCompletesOnlyWhenAskedTo) {
    Slide(10, 1)->OnComplete(Noting("done"))->OnKill(Noting("killed"));
    Advance(0.5f);
    Tweens::Kill(box);
    Advance(1);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(TakeNotes(), "killed");

    // The callback kills its own tween while time runs past the tween's end, and completion must
    // not follow.
    Slide(10, 1)->OnUpdate({box, [this] { Tweens::Kill(box); }})->OnComplete(Noting("done"));
    Advance(2);
    EXPECT_EQ(TakeNotes(), "");

    Tweens::Kill(Slide(3, 1)->OnComplete(Noting("done")), true);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(TakeNotes(), "done");
}

TEST_F(TweenTest, AZeroLengthTweenCompletesInTheNextUpdate) {
    // Even a zero length waits for an update, and a call made from its completion waits for the
    // one after that.
    Slide(4, 0)->OnComplete({Unowned, [] { Tweens::DelayedCall(0, Noting("second")); }});
    EXPECT_EQ(X(), 0);
    Advance(0);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(TakeNotes(), "");
    Advance(0);
    EXPECT_EQ(TakeNotes(), "second");
}

TEST_F(TweenTest, DoesNothingWithoutItsTarget) {
    // Losing the target ends the tween without either note; a tween on a null target can still be
    // chained.
    const Ref<Tween> tween = Slide(4, 1)->OnComplete(Noting("done"))->OnKill(Noting("killed"));
    Tweens::Scale(Ref<Transform>(), 2, 1)->OnComplete(Noting("none"));
    DestroyNow(box->GetSceneObject());
    Advance(2);
    EXPECT_FALSE(tween);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TweenTest, FollowsPausesClocksAndItsLinkedObject) {
    Slide(10, 10)->SetUnscaled()->KillOnDisable(box)->OnKill(Noting("killed"));
    Tweens::PauseAll();
    Advance(1);
    Tweens::PlayAll();
    // Two unscaled seconds pass but no scaled time, at one unit a second; the second spent paused
    // does not count.
    Advance(0, 2);
    box->GetSceneObject()->SetActive(false);
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_EQ(TakeNotes(), "killed");
}

TEST_F(TweenTest, PlaysBackwardsAndRestartsWithoutAutoKill) {
    // Without auto-kill the tween outlives its end and can turn round: a quarter second back from
    // 8 gives 6. Waiting on at the start adds no second "back", and Seek moves the box without a
    // note.
    const Ref<Tween> tween = Slide(8, 1)->SetAutoKill(false)->OnComplete(Noting("done"))->OnRewind(Noting("back"));
    Advance(2);
    tween->PlayBackwards();
    Advance(0.25f);
    EXPECT_EQ(X(), 6);
    Advance(1);
    Advance(1);
    tween->Restart();
    Advance(1);
    tween->Seek(0.5f);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(TakeNotes(), "done back done");
}

TEST_F(TweenTest, AYoyoComesBack) {
    Slide(8, 1)->SetLoops(2, LoopType::Yoyo);
    Advance(1.25f);
    EXPECT_EQ(X(), 6);
    Advance(5);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInALongFrame) {
    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->Append(Slide(4, 1))->Join(Tweens::LocalMoveY(box, 2, 0.5f))->AppendCallback(Noting("a"));
    sequence->AppendInterval(1)->Append(Slide(0, 1))->InsertCallback(0, Noting("first"))->OnComplete(Noting("done"));
    // The second slide is half done and must have started from the 4 where the first ended: 4 *
    // 0.5 = 2.
    Advance(2.5f);
    EXPECT_EQ(box->LocalPosition(), Vector3(2, 2, 0));
    Advance(1);
    EXPECT_EQ(TakeNotes(), "first a done");
}

TEST_F(TweenTest, ASequenceRepeatsItsCallbacksUntilOneKillsIt) {
    Tweens::NewSequence()->AppendCallback(Noting("a"))->Append(Slide(4, 1))->AppendCallback(Noting("b"))->SetLoops(2);
    for (int i = 0; i < 8; ++i) Advance(0.3f);
    EXPECT_EQ(TakeNotes(), "a b a b");

    const Ref<Sequence> sequence = Tweens::NewSequence();
    sequence->SetTarget(box)->OnComplete(Noting("done"));
    sequence->AppendCallback({box, [this] { Tweens::Kill(box); }})->AppendCallback(Noting("late"));
    Advance(1);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(TweenTest, AFailingTweenIsReportedOnceAndSparesTheOthers) {
    log.ExpectError("broken");
    const Ref<Tween> failing = Tweens::Value(0.0f, 1.0f, 1, {Unowned, [](float) { throw Exception("broken"); }});
    Slide(4, 1);
    Advance(0.5f);
    EXPECT_FALSE(failing);
    EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, MovesAndFadesTheInterface) {
    const Ref<RectTransform> rect = RectTransform::Create("Panel");
    const Ref<Image> image = rect->GetSceneObject()->AddComponent<Image>();
    const Ref<CanvasGroup> group = rect->GetSceneObject()->AddComponent<CanvasGroup>();
    Tweens::AnchoredMoveY(rect, 40, 1);
    Tweens::Fade(image, 0, 1);
    Tweens::Fade(group, 0, 1);
    // The default ease stands at 0.75 here, so the panel is at 40 * 0.75 = 30 and both alphas at 1
    // - 0.75 = 0.25.
    Advance(0.5f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 30));
    EXPECT_EQ(image->Alpha(), 0.25f);
    EXPECT_EQ(group->Alpha(), 0.25f);
}

}  // namespace
}  // namespace engine
