/*
 * Tests how idle animation events are picked and started: a weighted draw among an event's
 * triggers, the wait until the animator has idled long enough, and the callback once it is idle
 * again. Idler must run before TriggerSet, which reads the animator of the object that Idler
 * stored.
 */
#include "engine/animation/Animator.h"
#include "game/rendering/animation/MireAnimationController.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// The draw has six equally likely values, 0 to 5. The first trigger takes the 0 despite its weight
// of 0, which gives it 1/6 and leaves 5/6 to the other. Over 6000 draws the standard deviation is
// about 0.005, so the tolerance of 0.02 leaves room for chance.
TEST(AnimationEventTriggers, TheFirstTriggerAlsoTakesARollOfZero) {
    AnimationEventData event{.id = "scratch", .triggers = {{"yawn", 0}, {"stretch", 5}}};
    int yawns = 0;
    constexpr int ROLLS = 6000;
    for (int roll = 0; roll < ROLLS; ++roll) yawns += event.PickTrigger() == "yawn" ? 1 : 0;
    EXPECT_NEAR(static_cast<float>(yawns) / ROLLS, 1.0f / 6, 0.02f);
}

// The villager's animator stands idle in "Idle"; its trigger "doBlock" stays set until it is reset.
class MireAnimationControllerTest : public SceneTest {
protected:
    Ref<MireAnimationController> Idler(std::string_view events) {
        // Doubled braces come out of Format as single ones; {0} is where the event list goes.
        idler = Spawn(Format(R"(
Animator: {{controller: animators/villager_animator}}
MireAnimationController: {{minIdleTime: 0.5, idleAnimStateNames: [Idle], animationEvents: [{0}]}}
)",
                             events));
        return idler->GetComponent<MireAnimationController>();
    }

    bool TriggerSet(std::string_view name) const { return idler->GetComponent<Animator>()->GetBool(name); }

    Ref<SceneObject> idler;
};

TEST_F(MireAnimationControllerTest, ADueEventWaitsUntilTheAnimatorHasIdledLongEnough) {
    const Ref<MireAnimationController> controller =
        Idler("{id: block, time: 0.2, triggers: [{triggerName: doBlock, weight: 1}]}");
    // 0.4 seconds is past the event's time of 0.2 but short of the idle minimum of 0.5. The next
    // step reaches 0.6 and satisfies both.
    StepSeconds(0.4f);
    EXPECT_FALSE(TriggerSet("doBlock")) << "the event is due, but the idle time has not passed";
    StepSeconds(0.2f);
    EXPECT_TRUE(TriggerSet("doBlock"));
}

TEST_F(MireAnimationControllerTest, ASetTriggerCallerHearsOnceWhenTheAnimatorIsIdleAgain) {
    const Ref<MireAnimationController> controller = Idler("");
    int heard = 0;
    controller->SetTrigger("doBlock", {Unowned, [&heard] { ++heard; }}, {});
    StepFrames(3);
    EXPECT_EQ(heard, 1);
    // More idle frames must not call the callback again.
    StepFrames(3);
    EXPECT_EQ(heard, 1);

    log.ExpectError("AnimationData for event id nap not defined.");
    controller->ForceStartEvent("nap");
}

}  // namespace
}  // namespace hollowmere
