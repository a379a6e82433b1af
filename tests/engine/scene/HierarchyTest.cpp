/*
 * Builds small object trees from inline text and checks how poses, searches and notifications
 * travel through them. Two components that implement one interface count the pokes they receive,
 * and one of them also counts reported transform changes, so the tests can read off who was
 * reached and how often. Searches return lists whose order is checked by joining the names of the
 * elements found into one string.
 */
#include "Probe.h"
#include "engine/reflect/Reflect.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using HierarchyTest = ProbeTest;

struct IPokeable {
    virtual ~IPokeable() = default;
    virtual void Poke() = 0;
};

class Bell : public Behaviour, public IPokeable {
public:
    void Poke() override { ++pokes; }
    void Watch() { WatchTransform(); }

    int pokes = 0;
    int moves = 0;

private:
    void OnTransformChanged() override { ++moves; }
};

REFLECT(Bell, Behaviour, IPokeable) {}

// Pokes its own object once more from inside its first poke.
class Echo : public Behaviour, public IPokeable {
public:
    void Poke() override {
        // Only the first poke sends another round; without the count check each nested poke would
        // start a further one and never end.
        if (++pokes == 1) GetSceneObject()->Notify<IPokeable>([](IPokeable& target) { target.Poke(); });
    }

    int pokes = 0;
};

REFLECT(Echo, Behaviour, IPokeable) {}

// Composed rotations leave rounding errors, so points within 1e-4 of each other count as equal.
testing::AssertionResult IsNear(Vector3 actual, Vector3 expected) {
    if (Vector3::Distance(actual, expected) < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

template <class T>
std::string NamesOf(const List<Ref<T>>& found) {
    std::string names;
    // The cast lets T be an interface such as IPokeable, which has no Name of its own.
    for (const Ref<T>& element : found) names += As<SceneElement>(element)->Name();
    return names;
}

TEST_F(HierarchyTest, WorldPoseComposesYawAndMirroring) {
    const Ref<SceneObject> root = Spawn(R"(
position: [10, 0, 0]
rotation: [0, 90, 0]
scale: [-2, 1, 1]
children:
  Dock: {position: [1, 0, 3], rotation: [0, 30, 0]}
  Flag: {scale: [3, 1, 1]}
)");
    const Ref<Transform> dock = At<Transform>(root, "Dock");
    // The scale turns (1, 0, 3) into (-2, 0, 3), the yaw of 90 turns that into (3, 0, 2), and the
    // root's position adds 10 to x.
    EXPECT_TRUE(IsNear(dock->Position(), {13, 0, 2}));
    // Mirroring along x reverses the child's yaw, so the result is 90 - 30, not 90 + 30.
    EXPECT_NEAR(dock->EulerAngles().y, 60, 1e-3);
    EXPECT_TRUE(IsNear(At<Transform>(root, "Flag")->WorldScale(), {-6, 1, 1}));
    EXPECT_TRUE(IsNear(dock->InverseTransformPoint(dock->TransformPoint({1, 2, 3})), {1, 2, 3}));
    EXPECT_TRUE(IsNear(dock->WorldToLocal().MultiplyPoint3x4(dock->Position()), {}));

    dock->SetEulerAngles({0, 10, 0});
    EXPECT_NEAR(dock->EulerAngles().y, 10, 1e-3);
}

TEST_F(HierarchyTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    const Ref<Transform> cart = Spawn("{position: [5, 0, 0], rotation: [0, 90, 0], scale: [-2, 2, 2]}")->GetTransform();
    const Ref<Transform> crate = Spawn("position: [1, 2, 3]")->GetTransform();
    crate->SetParent(cart);
    EXPECT_TRUE(IsNear(crate->Position(), {1, 2, 3}));
    // Holds only if rotation and scale were kept in the world too, despite the parent's yaw and
    // mirroring.
    EXPECT_TRUE(IsNear(crate->TransformPoint({1, 1, 1}), {2, 3, 4}));

    const Vector3 local = crate->LocalPosition();
    crate->SetParent(nullptr, Keep::Local);
    EXPECT_TRUE(IsNear(crate->Position(), local));

    crate->SetParent(cart);
    log.ExpectError("can't become a child");
    // The crate is already under the cart, so this would close a loop; it is refused with an error
    // and the cart stays a root.
    cart->SetParent(crate);
    EXPECT_FALSE(cart->Parent());
}

TEST_F(HierarchyTest, MovingAnAncestorIsReportedOnceUntilThePoseIsRead) {
    const Ref<SceneObject> root = Spawn("children: {Tower: {children: {Bell: {Bell: }}}}");
    const Ref<Bell> bell = At<Bell>(root, "Tower/Bell");
    bell->Watch();
    const uint32_t version = bell->GetTransform()->Version();
    // The root already lies at the origin, so setting the same position must not count as a
    // change.
    root->GetTransform()->SetPosition({});
    EXPECT_EQ(bell->GetTransform()->Version(), version);

    root->GetTransform()->SetPosition({1, 0, 0});
    root->GetTransform()->SetPosition({2, 0, 0});
    EXPECT_EQ(bell->moves, 1);
    EXPECT_NE(bell->GetTransform()->Version(), version);
    // Tower's local pose stays, but it loses the root's offset of 2, so the bell below it moves in
    // the world.
    At<Transform>(root, "Tower")->SetParent(nullptr, Keep::Local);
    EXPECT_EQ(bell->moves, 2);
}

TEST_F(HierarchyTest, SearchesGoDepthFirstInSiblingOrder) {
    const Ref<SceneObject> root = Spawn(R"(
children:
  A: {Bell: {enabled: false}, children: {B: {Bell: }}}
  C: {active: false, Bell: , children: {D: {Bell: }}}
  E: {Bell: }
)");
    // A's disabled component is still found, while C is inactive and hides D below it as well.
    EXPECT_EQ(NamesOf(root->GetComponentsInChildren<IPokeable>()), "ABE");
    EXPECT_EQ(NamesOf(root->GetComponentsInChildren<Bell>(Inactive::Include)), "ABCDE");
    EXPECT_EQ(NamesOf(At(root, "A/B")->GetComponentsInParent<Behaviour>()), "BA");
    EXPECT_FALSE(At(root, "C/D")->GetComponentInParent<Bell>());
    EXPECT_EQ(NamesOf(At(root, "C/D")->GetComponentsInParent<Bell>(Inactive::Include)), "DC");

    At<Transform>(root, "E")->SetAsFirstSibling();
    // An index past the end is clamped to the last place: E, A, C becomes E, C, A.
    At<Transform>(root, "A")->SetSiblingIndex(99);
    EXPECT_EQ(NamesOf(root->GetTransform()->Children()), "ECA");
}

TEST_F(HierarchyTest, NotifyReachesEnabledImplementersUnlessAskedForAll) {
    const Ref<SceneObject> root = Spawn("{Probe: , Bell: [{}, {enabled: false}]}");
    const auto poke = [](IPokeable& target) { target.Poke(); };
    EXPECT_TRUE(root->Notify<IPokeable>(poke));
    root->Notify<IPokeable>(poke, Inactive::Include);
    // The enabled bell hears both rounds, the disabled one only the round that includes inactive
    // ones.
    EXPECT_EQ(root->GetComponents<Bell>().Map([](const auto& bell) { return bell->pokes; }), (List<int>{2, 1}));

    root->SetActive(false);
    EXPECT_FALSE(root->Handles<IPokeable>());
}

TEST_F(HierarchyTest, NotifyFromInsideANotificationReachesEveryoneAndTheOuterOneGoesOn) {
    const Ref<SceneObject> root = Spawn("{Bell: , Echo: , Probe: }");
    root->AddComponent<Bell>();
    EXPECT_TRUE(root->Notify<IPokeable>([](IPokeable& target) { target.Poke(); }));
    EXPECT_EQ(root->GetComponent<Echo>()->pokes, 2);
    // The first bell is poked by the outer round and then by Echo's inner one; the bell after Echo
    // gets the inner poke first, then the outer round resumes and reaches it.
    EXPECT_EQ(root->GetComponents<Bell>().Map([](const auto& bell) { return bell->pokes; }), (List<int>{2, 2}));
}

}  // namespace
}  // namespace engine
