/*
 * Exercises the pools that lend out copies of loaded templates, and the helpers around them that
 * count scene use, track load requests and pace background loops. The pool tests follow one
 * course: a copy is taken by path or key, counted as borrowed, returned to the idle ones, and then
 * kept, trimmed or swept. SetUp writes the templates and initial sizes that the expected counts
 * rest on, so a change to either changes the numbers below. The pools are reached through shared
 * instances, and the tests of the tracker and the background loading need no content at all.
 */
#include "game/foundation/MirePooler.h"
#include "game/gameflow/GameShutdown.h"
#include "game/streaming/chunks/BakedChunkableObjectComponent.h"
#include "game/streaming/pools/AsyncLoadRequestTracker.h"
#include "game/streaming/pools/BackgroundLoading.h"
#include "game/streaming/pools/BakedChunkableObjectPool.h"
#include "game/streaming/pools/ConstructorPartPool.h"
#include "game/streaming/pools/PoolInitialSizesConfigs.h"
#include "game/streaming/pools/ScenePoolPathRegistry.h"
#include "game/streaming/pools/WgoPartLoadManager.h"
#include "game/streaming/pools/WgoPartPool.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WgoPartData.h"
#include "game/world/objects/ConstructorPart.h"
#include "game/world/objects/Wgo.h"
#include "game/world/objects/WgoPart.h"
#include "game/world/objects/WgoPartBakedDataCollection.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// The prefix turns an address such as Assets/AddressableAssets/WGOs/tree.prefab into the file
// wgos/tree.yaml. Bare names such as column and bush are looked for in the search folders instead.
constexpr std::string_view POOL_CONTENT_CATALOG = R"(
prefixes: {Assets/AddressableAssets/WGOs/: wgos}
search: [parts, decoration]
byName: [config]
)";

// Three pools over one small content folder: a constructor part, a baked view and a world object part.
class ViewPoolTest : public engine::SceneTest {
protected:
    void SetUp() override {
        WriteContent("catalog.yaml", POOL_CONTENT_CATALOG);
        WriteContent("parts/column.yaml", "ConstructorPartChildObject: {}");
        WriteContent("decoration/bush.yaml", "BakedChunkableObjectComponentWithHorizontalSpr: {}");
        // The scale differs from one so that a test can see the template's own scale survive being
        // parented to a view.
        WriteContent("wgos/tree.yaml", "WgoPart: {}\nscale: [2, 2, 2]");
        // Two variations share one rotation, and just one of them is the default, so the list read
        // from this part must have two entries in this order.
        WriteContent("wgos/hedge.yaml", R"(
WgoPart:
  variations:
    - {variationId: trimmed, rotationIndex: 0, gameObject: trimmed, isDefault: true}
    - {variationId: wild, rotationIndex: 0, gameObject: wild}
children:
  trimmed: {}
  wild: {active: false}
)");
        // The size has a fraction on purpose: 2.7 has to give two copies, where rounding to the
        // nearest would give three.
        WriteContent("config/ConstructorPartPoolInitialSizesConfig.yaml",
                     "type: ConstructorPartPoolInitialSizesConfig\ninitialSizeConfigs: {column: 2.7}");
        WriteContent("config/BakedChunkableObjectPoolInitialSizesConfig.yaml",
                     "type: BakedChunkableObjectPoolInitialSizesConfig\ninitialSizeConfigs: {bush: 2}");
        // 1.2 counts as one copy, which is the floor that the test of idle limits relies on.
        WriteContent("config/WgoPartPoolInitialSizesConfig.yaml", R"(
type: WgoPartPoolInitialSizesConfig
initialSizeConfigs: {Assets/AddressableAssets/WGOs/tree.prefab: 1.2}
)");
    }

    // Nothing is returned between the calls, so each call has to hand out a different copy.
    static List<Ref<ConstructorPartChildObject>> TakeColumns(int count) {
        List<Ref<ConstructorPartChildObject>> taken;
        for (int i = 0; i < count; ++i) taken.Add(ConstructorPartPool::Get("column"));
        return taken;
    }

    static constexpr std::string_view TREE = "Assets/AddressableAssets/WGOs/tree.prefab";
};

TEST_F(ViewPoolTest, InitialSizesAreCutDownToWholeCopies) {
    const Ref<ConstructorPartPoolInitialSizesConfig> config = ConstructorPartPoolInitialSizesConfig::Instance();
    EXPECT_EQ(config->GetSizeForPath("column"), 2);
    EXPECT_EQ(config->GetSizeForPath("missing"), 0);
    // A negative size is accepted when set but read back as zero, so a caller can use the result
    // as a count without checking its sign.
    config->SetSizeForPath("sunk", -3);
    EXPECT_EQ(config->GetSizeForPath("sunk"), 0);
}

TEST_F(ViewPoolTest, AConstructorPartPoolCountsWhatIsOutAndTrimsOnlyIdleCopies) {
    // Asking for an unknown path gives an empty reference and must not leave an empty pool behind
    // for it.
    EXPECT_FALSE(ConstructorPartPool::Get("nowhere"));
    const Ref<ConstructorPartPool> pool = ConstructorPartPool::Instance();
    EXPECT_FALSE(pool->HasPool("nowhere"));

    List<Ref<ConstructorPartChildObject>> taken = TakeColumns(4);
    EXPECT_EQ(pool->BorrowedCount("column"), 4);
    for (int i = 0; i < 3; ++i) ConstructorPartPool::Release("column", taken[i]);
    // Returning null changes no count: four were taken and three returned, so one is still out,
    // not zero.
    ConstructorPartPool::Release("column", nullptr);
    EXPECT_EQ(pool->BorrowedCount("column"), 1);
    EXPECT_EQ(pool->IdleCount("column"), 3);

    // With three idle, the balanced policy removes one and leaves two, and the aggressive policy
    // then removes those two. The result is the number of copies destroyed.
    EXPECT_EQ(ConstructorPartPool::TrimPaths({"column"}, ScenePoolTrimPolicy::Balanced), 1);
    EXPECT_EQ(ConstructorPartPool::TrimPaths({"column"}, ScenePoolTrimPolicy::Aggressive), 2);
    // The copy still out keeps the pool alive although nothing in it is idle. Once that copy is
    // back, the next aggressive trim removes it and drops both the pool and its loaded template.
    EXPECT_TRUE(pool->HasPool("column"));
    ConstructorPartPool::Release("column", taken[3]);
    EXPECT_EQ(ConstructorPartPool::TrimPaths({"column"}, ScenePoolTrimPolicy::Aggressive), 1);
    EXPECT_FALSE(pool->HasPool("column"));
    EXPECT_FALSE(pool->HasLoadedHandle("column"));
}

TEST_F(ViewPoolTest, ReleasingToAPathWithoutAPoolKeepsOrDestroysTheCopy) {
    log.ExpectError("Pool not found for path: elsewhere");
    const Ref<ConstructorPartChildObject> column = ConstructorPartPool::Get("column");
    // The constructor part pool leaves a copy alone when the path is unknown, so the caller still
    // holds a living object.
    ConstructorPartPool::Release("elsewhere", column);
    EXPECT_TRUE(column);

    const Ref<BakedChunkableObjectComponent> bush = BakedChunkableObjectPool::Get("bush");
    ASSERT_TRUE(bush);
    BakedChunkableObjectPool::Release("elsewhere", bush);
    // The baked view pool destroys such a copy instead. Destruction takes effect as the frame
    // passes, and the reference then tests false although the variable still holds it.
    StepFrames();
    EXPECT_FALSE(bush);
}

TEST_F(ViewPoolTest, TheSweepUnloadsPathsLeftIdleLongEnough) {
    // This has to run before the first call of Instance: sweeping a pool that does not exist yet
    // returns zero and must not create it.
    EXPECT_EQ(ConstructorPartPool::SweepIdle(0, 10), 0);
    EXPECT_FALSE(ConstructorPartPool::Registered());

    const Ref<ConstructorPartPool> pool = ConstructorPartPool::Instance();
    // Nothing is awaited here, as the two configured copies are ready by the time the call
    // returns.
    pool->InitAsync();
    ASSERT_TRUE(pool->HasPool("column"));
    EXPECT_EQ(pool->IdleCount("column"), 2);
    // Both prewarmed copies are taken and one is returned. The one still out protects the whole
    // path, even with an idle time of zero.
    const Ref<ConstructorPartChildObject> kept = ConstructorPartPool::Get("column");
    const Ref<ConstructorPartChildObject> other = ConstructorPartPool::Get("column");
    ConstructorPartPool::Release("column", other);
    EXPECT_EQ(ConstructorPartPool::SweepIdle(0, 10), 0);  // borrowed

    ConstructorPartPool::Release("column", kept);
    // Two seconds without use is less than the five asked for first and more than the one asked
    // for next.
    StepSeconds(2);
    EXPECT_EQ(ConstructorPartPool::SweepIdle(5, 10), 0);  // used a moment ago
    // Two copies are idle here yet the result is one, because the sweep counts paths and not
    // copies.
    EXPECT_EQ(ConstructorPartPool::SweepIdle(1, 10), 1);
    EXPECT_FALSE(pool->HasPool("column"));
}

TEST_F(ViewPoolTest, WorldObjectPartsComeBackToTheirKeysStack) {
    // An empty id stays empty instead of becoming a bare folder and extension. Other ids are put
    // in as they are, with their spaces and capitals kept.
    EXPECT_EQ(WgoPartPool::GetAddressableKey(""), "");
    EXPECT_EQ(WgoPartPool::GetAddressableKey(" Tree "), "Assets/AddressableAssets/WGOs/ Tree .prefab");

    const Ref<Wgo> view = New<SceneObject>("View")->AddComponent<Wgo>();
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    const Ref<WgoPart> part = pool->GetSync(std::string(TREE), view);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->GetTransform()->Parent(), view->GetTransform());
    EXPECT_EQ(part->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    // The part carries the key it was taken under.
    EXPECT_EQ(part->PooledAddressableKey(), TREE);
    EXPECT_EQ(pool->BorrowedCount(TREE), 1);

    pool->Release(std::string(TREE), part);
    EXPECT_EQ(pool->BorrowedCount(TREE), 0);
    EXPECT_EQ(pool->IdleCount(TREE), 1);
    EXPECT_FALSE(part->GetSceneObject()->IsActiveSelf());
    // The idle copy is handed out again, so the same object must come back and no second one be
    // made.
    EXPECT_EQ(pool->GetSync(std::string(TREE), view), part);
}

// Each release compares the idle copies with those still out. From six out, the first three
// releases leave 5, 4 and 3 out with 1, 2 and 3 idle; the fourth finds three idle and only two
// out, so it and the two after it are destroyed.
TEST_F(ViewPoolTest, AKeyKeepsNoMoreIdleCopiesThanItHasOutOrIsSetToKeep) {
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    const std::string tree(TREE);
    // Weak references let the test see which copies survive without keeping any of them alive. The
    // strong ones end with the block below.
    List<Weak<WgoPart>> watched;
    {
        List<Ref<WgoPart>> parts;
        for (int i = 0; i < 6; ++i) parts.Add(pool->GetSync(tree, New<SceneObject>("View")->AddComponent<Wgo>()));
        for (const Ref<WgoPart>& part : parts) watched.Add(part);
        for (const Ref<WgoPart>& part : parts) pool->Release(tree, part);
    }
    EXPECT_EQ(pool->IdleCount(tree), 3);  // by then as many were idle as were out
    // The surplus copies are gone only after a frame has passed, so the living ones are counted
    // after it.
    StepFrames();
    EXPECT_EQ(watched.CountIf([](const Weak<WgoPart>& part) { return static_cast<bool>(part); }), 3);

    const Ref<WgoPart> again = pool->GetSync(tree, New<SceneObject>("View")->AddComponent<Wgo>());
    // The copy must be one of the three survivors, which shows that an idle one was reused.
    EXPECT_TRUE(watched.Contains(Weak<WgoPart>(again)));
    pool->Release(tree, again);
    EXPECT_EQ(pool->IdleCount(tree), 2);  // the configured one was idle already
    pool->EnsureIdleCountsAsync({{tree, 5}});
    EXPECT_EQ(pool->IdleCount(tree), 5);  // a prewarm's copies are kept whatever is out
}

// The copies that the pool hands out are given no template, yet their records share the one list of its states.
TEST_F(ViewPoolTest, TheRecordsOfAPartsCopiesShareTheListOfItsStates) {
    const std::string hedge = "Assets/AddressableAssets/WGOs/hedge.prefab";
    // The collection is new and empty, so the two variations can come only from the part itself.
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    List<Ref<WgoPartData>> records;
    // The parts are never released, so the second round gets a copy of its own and not the first
    // one again.
    for (int i = 0; i < 2; ++i) {
        const Ref<WgoPart> part = pool->GetSync(hedge, New<SceneObject>("View")->AddComponent<Wgo>());
        ASSERT_TRUE(part);
        records.Add(New<WgoPartData>("hedge"));
        part->InitVisuals(nullptr, records.Last(), nullptr);
    }
    ASSERT_EQ(records[0]->AvailableVariations().Count(), 2);
    EXPECT_EQ(records[0]->AvailableVariations()[1].id, "wild");
    // The addresses are compared, not the contents: two equal lists would fail here.
    EXPECT_EQ(&records[0]->AvailableVariations(), &records[1]->AvailableVariations());
}

// The count asked for is a total that includes what is out. With one out, asking for 2 makes one
// idle copy, and asking for 5 adds three more to reach four.
TEST_F(ViewPoolTest, ASavePrewarmTopsUpAndReservesItsCopies) {
    const Ref<Wgo> view = New<SceneObject>("View")->AddComponent<Wgo>();
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    const std::string tree(TREE);
    const Ref<WgoPart> borrowed = pool->GetSync(tree, view);
    pool->EnsureIdleCountsAsync({{tree, 2}});
    EXPECT_EQ(pool->IdleCount(tree), 1);  // the one that is out counts

    pool->EnsureIdleCountsAsync({{tree, 5}});
    EXPECT_EQ(pool->IdleCount(tree), 4);  // 5 less the one that is out
    EXPECT_EQ(pool->SavePrewarmReserve(tree), 4);

    // All four idle copies are reserved, so even the aggressive policy finds nothing to take.
    EXPECT_EQ(WgoPartPool::TrimPaths({tree}, ScenePoolTrimPolicy::Aggressive), 0);
    EXPECT_TRUE(pool->HasLoadedHandle(tree));
    EXPECT_EQ(WgoPartPool::SweepIdle(0, 10), 0);
    // Clearing the pool also ends the reservation, so it cannot hold back trimming afterwards.
    pool->Clear();
    EXPECT_EQ(pool->SavePrewarmReserve(tree), 0);
}

TEST_F(ViewPoolTest, AMissingPartTemplateIsToldAndTriedAgainLater) {
    // One failed request is told twice, first for the load and then for the part that could not be
    // made.
    log.ExpectError("[WgoPartPool] Addressable load failed for [Assets/AddressableAssets/WGOs/ghost.prefab]");
    log.ExpectError("[WgoPartPool] Failed to load prefab at [Assets/AddressableAssets/WGOs/ghost.prefab]");
    const Ref<Wgo> view = New<SceneObject>("View")->AddComponent<Wgo>();
    const Ref<WgoPartPool> pool = WgoPartPool::Instance();
    EXPECT_FALSE(pool->GetSync("Assets/AddressableAssets/WGOs/ghost.prefab", view));
    // No handle may remain for the failed key, or it would pass for a loaded one at the next
    // request.
    EXPECT_FALSE(pool->HasLoadedHandle("Assets/AddressableAssets/WGOs/ghost.prefab"));
}

// A view without a record cannot even name its part: the load fails on its first step.
TEST_F(ViewPoolTest, ALoadThatFailsOnTheWayEndsItsRequestAndIsReported) {
    log.ExpectError("NullReferenceException");
    const Ref<Wgo> view = New<SceneObject>("View")->AddComponent<Wgo>();
    const Ref<WgoPartLoadManager> loads = WgoPartLoadManager::Instance();
    // The failure happens within the call, so the request is already over when its number is
    // returned.
    const int first = loads->RequestLoad(view, false, true);
    EXPECT_FALSE(loads->HasActiveRequests());
    // Both waits must be finished at once. A failed request left on the books would keep its
    // waiters hanging.
    EXPECT_TRUE(loads->WaitForAllRequestsAsync().IsCompleted());
    EXPECT_TRUE(loads->WaitForRequestAsync(view).IsCompleted());
    // The failed request used up its number, and the next one gets a higher one.
    EXPECT_GT(loads->RequestLoad(view, false, true), first);
    StepFrames();
}

using WgoPartKeyTest = BalanceTest;

TEST_F(WgoPartKeyTest, KeysAreCountedPerPartOverAllObjects) {
    UseBalance("wgoDefs: [{id: stump}]");
    WgoPartBakedDataCollection::SetReference(New<WgoPartBakedDataCollection>());
    OrderedMap<std::string, int> counts;
    for (int i = 0; i < 2; ++i) {
        const Ref<WgoData> record = New<WgoData>("stump", Vector3::ZERO);
        // Each record counts twice over, once under its own id and once under the added part, so
        // two records give two keys with a count of two each.
        record->AddWgoPart("roots");
        WgoPartPool::CountAddressableKeysForWgoData(record, counts);
    }
    // A null record is passed over and adds no key.
    WgoPartPool::CountAddressableKeysForWgoData(nullptr, counts);
    EXPECT_EQ(counts.Count(), 2);
    EXPECT_EQ(counts.GetOrDefault("Assets/AddressableAssets/WGOs/stump.prefab"), 2);
    EXPECT_EQ(counts.GetOrDefault("Assets/AddressableAssets/WGOs/roots.prefab"), 2);
}

TEST_F(ViewPoolTest, APathIsTrimmedWhenTheLastSceneUsingItGoes) {
    const Ref<ConstructorPartPool> pool = ConstructorPartPool::Instance();
    for (const auto& column : TakeColumns(3)) ConstructorPartPool::Release("column", column);
    const Ref<ScenePoolPathRegistry> registry = ScenePoolPathRegistry::Instance();
    // A scene counts once for a path however often it lists it, and the empty path is ignored.
    // Temple and Crypt together therefore make two.
    registry->RegisterScenePaths("Temple", {"column", "column", ""});
    registry->RegisterScenePaths("Crypt", {"column"});
    registry->RegisterScenePaths("Empty", {});
    EXPECT_EQ(registry->PathRefCount("column"), 2);

    // Crypt still uses the path, so nothing is trimmed yet. A scene without paths and one never
    // registered can both be taken out without effect.
    registry->UnregisterScenePaths("Temple");
    registry->UnregisterScenePaths("Empty");
    registry->UnregisterScenePaths("Nowhere");
    EXPECT_EQ(pool->IdleCount("column"), 3);

    // The policy has to be set before the last scene goes, since the trim happens during that
    // call.
    registry->SetTrimPolicy(ScenePoolTrimPolicy::Balanced);
    registry->UnregisterScenePaths("Crypt");
    EXPECT_EQ(pool->IdleCount("column"), 2);
    EXPECT_TRUE(pool->HasPool("column"));
    EXPECT_EQ(registry->PathRefCount("column"), 0);
}

TEST(AsyncLoadRequestTrackerTest, ACancelledLoadNeverPassesForANewerOne) {
    AsyncLoadRequestTracker<SceneObject> tracker;
    const Ref<SceneObject> view = New<SceneObject>("View");
    // Null gets -1, which cannot be mistaken for a real request, as those are numbered from 1.
    EXPECT_EQ(tracker.Begin(nullptr), -1);
    const int first = tracker.Begin(view);
    const int second = tracker.Begin(view);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // A newer request for the same object makes the earlier one outdated.
    EXPECT_FALSE(tracker.IsActual(view, first));

    // Cancelling forgets the object but does not restart the numbering. If it did, the third
    // request could be numbered 1 again and a late result of the first would be taken for it.
    tracker.Cancel(view);
    EXPECT_FALSE(tracker.IsTracking(view));
    const int third = tracker.Begin(view);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_FALSE(tracker.IsActual(view, second));

    // Completing an outdated number must leave the third request running.
    tracker.Complete(view, second);
    EXPECT_TRUE(tracker.HasActiveRequests());
    // A destroyed object no longer counts as having a request, although nobody completed or
    // cancelled it.
    DestroyNow(view);
    EXPECT_FALSE(tracker.HasActiveRequests());
}

TEST(BackgroundLoadingTest, LoopsYieldEveryTenthItemOnlyWhileThePreloadRuns) {
    // A game is started afresh by its loading, which ends any preload of the game before; this test starts none, so
    // it ends a preload that a game played before it in the same program left running.
    BackgroundLoading::SetIsActive(false);
    EXPECT_FALSE(BackgroundLoading::ShouldYield(10, 10));
    BackgroundLoading::SetIsActive(true);
    EXPECT_TRUE(BackgroundLoading::ShouldYield(10, 10));
    EXPECT_TRUE(BackgroundLoading::ShouldYield(20, 10));
    EXPECT_FALSE(BackgroundLoading::ShouldYield(11, 10));
    // An interval of zero means no yielding, and it must not be used as a divisor.
    EXPECT_FALSE(BackgroundLoading::ShouldYield(10, 0));
    EXPECT_TRUE(BackgroundLoading::YieldIfNeeded(11, 10).IsCompleted());
    // The tenth item gives a wait that is still pending, while the eleventh above was done at
    // once.
    EXPECT_FALSE(BackgroundLoading::YieldIfNeeded(10, 10).IsCompleted());

    GameShutdown::Request();
    // Item 11 would not yield, yet it throws: a requested shutdown is noticed at each item and not
    // just at every tenth.
    EXPECT_THROW(BackgroundLoading::YieldIfNeeded(11, 10).Result(), OperationCanceledException);

    // Both states are static and outlive the test, so they are put back for whatever runs next in
    // the same program.
    BackgroundLoading::SetIsActive(false);
    GameShutdown::ResetStatics();
}

}  // namespace
}  // namespace hollowmere
