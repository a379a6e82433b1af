/*
 * These tests drive the pooling, timer, condition and singleton services through a live scene,
 * where nothing advances until a test steps frames or seconds. Pool tests take, release and
 * destroy copies of a small component that records what happened to it. Timer and condition tests
 * count their callbacks in one shared counter, so the number left at the end tells which callbacks
 * ran and how often.
 */
#include "engine/reflect/Reflect.h"
#include "game/foundation/MireCondition.h"
#include "game/foundation/MirePooler.h"
#include "game/foundation/MireTimer.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// Remembers what a pool does to it: created shows whether OnCreate has run, and releases counts
// the pool's release notices, so that a double release would read 2.
struct PooledSpark : Behaviour, IPoolable {
    void OnCreate() override { created = true; }
    void OnPoolableObjReleased() override { ++releases; }

    bool created = false;
    int releases = 0;
};
REFLECT(PooledSpark, Behaviour, IPoolable) {}

struct LoneKeeper : MireSingleton<LoneKeeper> {};
REFLECT(LoneKeeper, Behaviour) {}

class Services : public SceneTest {
protected:
    static Ref<PooledSpark> SparkTemplate() { return ParseTemplate("PooledSpark:")->GetComponent<PooledSpark>(); }
    // The callback captures the fixture itself and is marked Unowned, so it must not run after the
    // test object is gone.
    Callback<> CountCall() {
        return {Unowned, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(Services, ASingletonIsFoundEvenInactiveAndMadeAnewWhenDestroyed) {
    const Ref<SceneObject> hidden = Spawn("{active: false, LoneKeeper: {}}");
    EXPECT_EQ(LoneKeeper::Instance()->GetSceneObject(), hidden);

    DestroyNow(hidden);
    // With the hidden keeper destroyed, asking for the instance makes one, on an object whose name
    // ends in "LoneKeeper Instance". The keeper spawned next does not replace it.
    const Ref<LoneKeeper> made = LoneKeeper::Instance();
    EXPECT_TRUE(made->Name().ends_with("LoneKeeper Instance"));
    Spawn("LoneKeeper:");
    EXPECT_EQ(LoneKeeper::Instance(), made);
}

TEST_F(Services, AReleasedObjectIsTakenAgain) {
    MirePooler::CreatePool(SparkTemplate(), 2);
    const Ref<PooledSpark> spark = MirePooler::GetObject<PooledSpark>(New<SceneObject>("Anvil")->GetTransform());
    EXPECT_TRUE(spark->IsActiveAndEnabled());

    MirePooler::ReleaseObject(spark);
    StepFrames();
    EXPECT_FALSE(spark->IsActiveAndEnabled());
    EXPECT_EQ(spark->releases, 1);
    EXPECT_EQ(spark->GetTransform()->Root(), MirePooler::Instance()->GetTransform());
    // The pool was created with a size of 2, yet the copy handed out is the very one just
    // released.
    EXPECT_EQ(MirePooler::GetObject<PooledSpark>(), spark);

    log.ExpectError("Can't create a second pool of: ");
    // The first pool was made without an id, so the template alone is enough to recognise a second
    // one as a duplicate. Both refusals return an empty reference besides logging.
    EXPECT_FALSE(MirePooler::CreatePool(SparkTemplate()));
    log.ExpectError("A pool with id = smoke was not yet created.");
    EXPECT_FALSE(MirePooler::GetObject<PooledSpark>("smoke"));
}

TEST_F(Services, ASmartPoolSweepsTrimsAndSkipsDestroyedCopies) {
    const Ref<Pool> pool = MirePooler::CreatePoolById("sparks", SparkTemplate(), 0, Pool::PoolType::SmartActivation);
    // A copy asked for inactive has not run OnCreate yet. It is not released in this test, so it
    // does not count as idle further down.
    EXPECT_FALSE(pool->GetOrCreateInactiveObject<PooledSpark>()->created);

    const Ref<PooledSpark> spark = pool->GetOrCreateObject<PooledSpark>();
    pool->ReleaseObject(spark);
    // Under SmartActivation a released copy stays active until the sweep. One that is taken again
    // before then need not be switched off and on.
    EXPECT_TRUE(spark->IsActiveAndEnabled());
    MirePooler::DeactivateUnnecessaryObjectsForAllPools();
    EXPECT_FALSE(spark->IsActiveAndEnabled());

    // The copy dies while the pool still lists it as idle. The next request has to pass over the
    // dead entry and return a living object.
    DestroyNow(spark->GetSceneObject());
    const Ref<PooledSpark> fresh = pool->GetOrCreateObject<PooledSpark>();
    ASSERT_TRUE(fresh);
    pool->ReleaseObject(fresh);
    // Trimming to 0 reports 1, for the fresh copy; the destroyed one adds nothing to the count.
    EXPECT_EQ(pool->TrimIdleToSize(0), 1);
    StepFrames();
    EXPECT_FALSE(fresh);
}

// A pool with a parent of its own takes the parent and its idle copies along when it is removed; one that keeps its
// copies beside the template leaves the template's parent alone.
TEST_F(Services, ARemovedPoolTakesItsOwnParentAlong) {
    const Ref<Transform> pooler = MirePooler::Instance()->GetTransform();
    // Reusing one id for three rounds shows that removal frees the id as well, and a parent left
    // behind in any round would show up in the child count.
    for (int round = 0; round < 3; ++round) {
        const Ref<Pool> pool = MirePooler::CreatePoolById("sparks", SparkTemplate(), 2);
        ASSERT_EQ(pool->IdleParent()->Parent(), pooler);
        EXPECT_TRUE(MirePooler::RemovePoolById("sparks"));
        StepFrames();
        EXPECT_EQ(pooler->ChildCount(), 0) << "round " << round;
    }
    EXPECT_FALSE(MirePooler::RemovePoolById("sparks"));

    const Ref<SceneObject> shelf = New<SceneObject>("Shelf");
    const Ref<PooledSpark> onTheShelf = New<SceneObject>("Spark", shelf->GetTransform())->AddComponent<PooledSpark>();
    const Ref<Pool> beside =
        MirePooler::CreatePoolById("beside", onTheShelf, 1, Pool::PoolType::ImmediateActivation, false);
    ASSERT_EQ(beside->IdleParent(), shelf->GetTransform());
    EXPECT_TRUE(MirePooler::RemovePoolById("beside"));
    StepFrames();
    EXPECT_TRUE(shelf);
    EXPECT_TRUE(onTheShelf);
}

TEST_F(Services, ATimerFiresOnceAndAStoppedOneNever) {
    MireTimer::AddTimer(1, CountCall());
    // Both timers start together. After 0.9 seconds the stopped one would have fired at 0.5 while
    // the other still waits for 1, so a count of 0 proves the stop. The 2 seconds that follow
    // would also reveal a second firing.
    EXPECT_TRUE(MireTimer::Stop(MireTimer::AddTimer(0.5f, CountCall())));
    StepSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Services, TimersWaitWhileTimeStandsStill) {
    Time::SetTimeScale(0);
    MireTimer::AddTimer(1, CountCall());
    // However many frames pass, a time scale of 0 adds nothing to the timer's second. Forced
    // completion does not depend on the clock and still calls back.
    StepFrames(200);
    EXPECT_EQ(calls, 0);
    MireTimer::ForceCompleteAll();
    EXPECT_EQ(calls, 1);
}

TEST_F(Services, ACallbackThatThrowsOrCompletesAllTimersRunsOnce) {
    log.ExpectError("spilled");
    // The callback completes all timers from inside its own completion and then throws. Its own
    // call makes 1 and the forced 100-second timer makes 2; running either again, by re-entry or
    // on a later frame, would push the count past 2.
    MireTimer::AddTimer(0, {Unowned, [this] {
                                ++calls;
                                MireTimer::ForceCompleteAll();
                                throw Exception("spilled");
                            }});
    MireTimer::AddTimer(100, CountCall());
    StepFrames(5);
    EXPECT_EQ(calls, 2);
}

TEST_F(Services, AConditionThatHoldsAlreadyCompletesOnItsSecondStep) {
    MireCondition::AddConditionalChecker({Unowned, [] { return true; }}, {}, CountCall());
    // A condition that is true from the start is still not reported in the first frame, so code
    // that registers a checker can rely on its callback coming later.
    StepFrames();
    EXPECT_EQ(calls, 0);
    StepFrames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace hollowmere
