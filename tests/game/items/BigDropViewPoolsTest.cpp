/*
 * Builds a small atom from YAML, hands its looks to BigDropViewPools::Extract and checks what can
 * then be taken out by id. The pools are reached through static calls and outlast a single
 * Extract, so order matters: spawn the atom, extract its looks, then take. One test fills the
 * pools, ends the run and fills them again from a new atom. The last test leaves the pools alone
 * and checks how a path between two nodes of the same tree is spelled.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoop.h"
#include "game/items/drops/BigDropViewPools.h"
#include "game/items/drops/DropViewAtomMeshElement.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

// An atom's looks as the big drop template lays them out: looks under "Views", colliders under "Collisions".
constexpr std::string_view ATOM = R"(
children:
  Views:
    children:
      log:
        DropViewAtomMeshElement: {colliderContainer: /Collisions/Shared, physicsCollider: /Collisions/Shared/Box}
      plank:
        DropViewAtomMeshElement: {colliderContainer: /Collisions/Shared, physicsCollider: /Collisions/Shared/Box}
      twin: {name: log, DropViewAtomMeshElement: {}}
      placeholder:
        DropViewAtomMeshElement: {}
  Collisions:
    children:
      Shared:
        children:
          Box: {BoxCollider: {size: [1, 0.3, 0.5]}}
  Bodies:
    children:
      drops_item_zombie_pose2_t0001: {DropViewAtomMeshElement: {}}
)";

class BigDropViewPoolsTest : public SceneTest {
protected:
    // Fetches a look by its path of names below the atom. The twin bears the same name as the log,
    // so a path cannot tell the two apart, and the first test reaches the twin by child index
    // instead.
    static Ref<DropViewAtomMeshElement> Look(const Ref<SceneObject>& atom, std::string_view path) {
        return At<DropViewAtomMeshElement>(atom, path);
    }
};

TEST_F(BigDropViewPoolsTest, LooksArePooledOnceEachAndSharedCollidersAreCloned) {
    const Ref<SceneObject> atom = Spawn(ATOM);
    const Ref<DropViewAtomMeshElement> wood = Look(atom, "Views/log");
    const Ref<DropViewAtomMeshElement> plank = Look(atom, "Views/plank");
    const Ref<DropViewAtomMeshElement> placeholder = Look(atom, "Views/placeholder");
    const Ref<Collider> sharedBox = wood->physicsCollider.Get();
    // The error has to be announced before Extract runs, since it is Extract that meets the twin
    // and logs it.
    log.ExpectError("[BigDropViewPools] Skip view with duplicate or empty id [log]");
    // The twin shares the log's name; it is the third look.
    const Ref<DropViewAtomMeshElement> twin =
        atom->GetTransform()->Find("Views")->GetChild(2)->GetComponent<DropViewAtomMeshElement>();
    // The order of this list decides the outcome. The log comes first and keeps the shared
    // container; the plank names the same container and comes second, so it gets a clone. The twin
    // follows the log, so it is the twin whose id counts as the duplicate.
    const List<Weak<DropViewAtomMeshElement>> elements{wood, plank, twin, placeholder};
    const List<Weak<DropViewAtomMeshElement>> bodies{Look(atom, "Bodies/drops_item_zombie_pose2_t0001")};
    ASSERT_TRUE(BigDropViewPools::Extract(elements, placeholder, {}, bodies));

    EXPECT_EQ(wood->physicsCollider.Get(), sharedBox) << "the first look keeps the shared colliders";
    const Ref<SceneObject> clone = plank->colliderContainer.Get();
    ASSERT_TRUE(clone && clone != wood->colliderContainer.Get());
    EXPECT_EQ(clone->Name(), "Shared");
    ASSERT_TRUE(plank->physicsCollider);
    // Cloning the container is not enough: the plank's collider reference has to move to the Box
    // inside the clone, or the plank would still use the log's collider.
    EXPECT_TRUE(plank->physicsCollider.Get()->GetTransform()->IsChildOf(clone->GetTransform()));

    TakenView taken;
    ASSERT_TRUE(BigDropViewPools::TryTakeView("plank", taken));
    EXPECT_EQ(taken.poolId, "plank");
    EXPECT_FALSE(taken.usedFallback);
    // An empty id has no pool of its own, so the call still succeeds and reports the placeholder's
    // pool id together with the fallback flag.
    ASSERT_TRUE(BigDropViewPools::TryTakeView("", taken));
    EXPECT_EQ(taken.poolId, "placeholder");
    EXPECT_TRUE(taken.usedFallback) << "a look nobody drew gets the placeholder";

    Ref<DropViewAtomMeshElement> body;
    std::string poolId;
    EXPECT_TRUE(BigDropViewPools::TryTakeZombie("drops_item_zombie_pose2_t0001", body, poolId));
    // Bodies have no fallback. A pose that was not extracted yields false, where an unknown look
    // would have yielded the placeholder.
    EXPECT_FALSE(BigDropViewPools::TryTakeZombie("drops_item_zombie_pose1_t0001", body, poolId));
    EXPECT_TRUE(BigDropViewPools::Extract({}, nullptr, {}, {})) << "a second extraction finds the pools made";
}

// The looks lie under a holder that outlives scenes but not the run. A later run fills the pools from its own
// prototype, and never hands out copies of looks that are gone.
TEST_F(BigDropViewPoolsTest, PoolsWhoseLooksAreGoneAreForgottenAndFilledAnew) {
    // Extracts just the plank and the placeholder. The placeholder is passed twice, once as a look
    // in the list and once as the fallback.
    const auto extract = [](const Ref<SceneObject>& atom) {
        const Ref<DropViewAtomMeshElement> placeholder = Look(atom, "Views/placeholder");
        return BigDropViewPools::Extract({Look(atom, "Views/plank"), placeholder}, placeholder, {}, {});
    };
    ASSERT_TRUE(extract(Spawn(ATOM)));
    // The shutdown has to come first, as it lets go of the holder; the freeing after it then takes
    // the looks away, and IsReady turns false.
    SceneLoop::Shutdown();
    FreeUnreferenced();
    EXPECT_FALSE(BigDropViewPools::IsReady());
    TakenView taken;
    // With the looks gone even the placeholder is no longer offered, so the call fails instead of
    // falling back.
    EXPECT_FALSE(BigDropViewPools::TryTakeView("plank", taken));

    ASSERT_TRUE(extract(Spawn(ATOM)));
    ASSERT_TRUE(BigDropViewPools::TryTakeView("plank", taken));
    // The element must be live and come from the second atom, as the first atom's looks no longer
    // exist.
    EXPECT_EQ(taken.element->GetSceneObject()->Name(), "plank");
}

TEST_F(BigDropViewPoolsTest, APathRunsFromTheChildOfTheRootDownToTheNode) {
    const Ref<SceneObject> atom = Spawn(ATOM);
    const Ref<Transform> root = atom->GetTransform();
    // The root's path to itself is an empty string, which is a valid answer and differs from the
    // nullopt given when no path exists.
    EXPECT_EQ(BigDropViewPools::RelativePath(root, root), std::string());
    EXPECT_EQ(BigDropViewPools::RelativePath(root, At(atom, "Collisions/Shared/Box")->GetTransform()),
              std::string("Collisions/Shared/Box"));
    // Here the start lies below the target. Paths run downwards, so there is none to give.
    EXPECT_EQ(BigDropViewPools::RelativePath(At(atom, "Views")->GetTransform(), root), std::nullopt);
}

}  // namespace
}  // namespace hollowmere
