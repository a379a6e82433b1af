/*
 * Tests drive objects through activation, destruction, frame passes, routines and scene loading,
 * then compare the journal written by their probes with an exact string. Taking the journal
 * empties it, so an expectation covers just what happened since the previous take. Plans keyed by
 * "Object.Hook" let a test act from inside a hook, where the order of nested changes shows. Hooks
 * from spawning have to be dropped first where a test cares only about later ones.
 */
#include "Probe.h"
#include "engine/scene/Scene.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using LifeCycleTest = ProbeTest;

// C is active itself but lies under an inactive parent, so it gets no hooks until Hidden shows.
// Off has a disabled probe on an active object, so it gets Create without Enable.
constexpr std::string_view FAMILY = R"(
Probe:
children:
  A:
    Probe:
    children:
      B: {Probe: }
  Hidden:
    active: false
    children:
      C: {Probe: }
  Off:
    Probe: {enabled: false}
)";

// The argument is evaluated before the body runs, so the hooks of the spawn are already in the
// journal when it is emptied.
Ref<SceneObject> Quietly(const Ref<SceneObject>& spawned) {
    Probe::TakeJournal();
    return spawned;
}

Routine CountFrames(int* frames) {
    // The increment follows the wait, so the count is still 0 when the routine starts and grows by
    // one with each resumption.
    for (;; ++*frames) co_await NextFrame();
}

TEST_F(LifeCycleTest, HooksRunInsideTheCallParentsFirstAndNeverWhileInactive) {
    const Ref<SceneObject> original = ParseTemplate(FAMILY);
    EXPECT_EQ(Probe::TakeJournal(), "");

    const Ref<SceneObject> root = Instantiate(original);
    EXPECT_EQ(Probe::TakeJournal(), "Root.Create Root.Enable A.Create A.Enable B.Create B.Enable Off.Create");
    root->SetActive(false);
    // Off is absent because it was never enabled, and Disable only answers an earlier Enable.
    EXPECT_EQ(Probe::TakeJournal(), "Root.Disable A.Disable B.Disable");

    // Hidden is now active itself, but its root is not, so neither C nor the probe added next runs
    // a hook.
    At(root, "Hidden")->SetActive(true);
    At(root, "Hidden")->AddComponent<Probe>();
    EXPECT_EQ(Probe::TakeJournal(), "");
    // Leaving the inactive root makes Hidden active in the hierarchy, and the creation put off
    // until then happens inside this call.
    At<Transform>(root, "Hidden")->SetParent(nullptr);
    EXPECT_EQ(Probe::TakeJournal(), "Hidden.Create Hidden.Enable C.Create C.Enable");
}

TEST_F(LifeCycleTest, CreationHookMayHideDisableOrDestroyItsOwner) {
    // A hides itself before its Enable, which also keeps B from being created. Root disables only
    // its component, so its children carry on.
    Probe::plans["A.Create"] = [](Probe& probe) { probe.GetSceneObject()->SetActive(false); };
    Probe::plans["Root.Create"] = [](Probe& probe) { probe.SetEnabled(false); };
    Probe::plans["Off.Create"] = [](Probe& probe) { DestroyNow(probe.GetSceneObject()); };
    const Ref<SceneObject> root = Spawn(FAMILY);
    EXPECT_EQ(Probe::TakeJournal(), "Root.Create A.Create Off.Create Off.Destroy");

    // Create is not repeated for A, while B, not reached before, gets its own now.
    At(root, "A")->SetActive(true);
    EXPECT_EQ(Probe::TakeJournal(), "A.Enable B.Create B.Enable");
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrameAndIsHarmlessTwice) {
    Ref<SceneObject> root = Quietly(Spawn(FAMILY));
    const Ref<Probe> held = At<Probe>(root, "A/B");
    const Weak<SceneObject> watched = root;
    Destroy(root);
    Destroy(root);
    // B is asked for directly as well as through its root, yet its hooks appear once below.
    Destroy(held);
    EXPECT_TRUE(held);
    EXPECT_EQ(Probe::TakeJournal(), "");

    root = nullptr;
    StepFrames();
    // The whole tree is disabled before the first Destroy. Off was created and so gets Destroy; C
    // never was and gets nothing.
    EXPECT_EQ(Probe::TakeJournal(), "Root.Disable A.Disable B.Disable Root.Destroy A.Destroy B.Destroy Off.Destroy");
    EXPECT_FALSE(held);
    EXPECT_EQ(watched.Get(), nullptr);
    EXPECT_THROW(held->GetTransform(), NullReferenceException);
}

TEST_F(LifeCycleTest, OneComponentCanBeDestroyedAfterADelay) {
    const Ref<SceneObject> root = Quietly(Spawn("Probe:"));
    const Ref<Probe> probe = root->GetComponent<Probe>();
    Destroy(probe, 0.5f);
    // 0.4 seconds fall short of the delay of 0.5; the next step brings the total to 0.6.
    StepSeconds(0.4f);
    EXPECT_TRUE(probe);

    StepSeconds(0.2f);
    EXPECT_EQ(Probe::TakeJournal(), "Root.Disable Root.Destroy");
    EXPECT_FALSE(root->GetComponent<Probe>());
    // A destroyed component can still name the object it belonged to.
    EXPECT_EQ(probe->GetSceneObject(), root);
}

TEST_F(LifeCycleTest, AComponentTakenOffKeepsItsObjectUntilItIsFreed) {
    Ref<SceneObject> root = Quietly(Spawn("Probe:"));
    Ref<Probe> probe = root->GetComponent<Probe>();
    DestroyNow(probe);
    DestroyNow(root);
    // From here the component's reference is the test's only hold on the object.
    root = nullptr;
    StepFrames(2);
    EXPECT_EQ(probe->Name(), "Root");

    const int liveBefore = LiveObjectCount();
    probe = nullptr;
    FreeUnreferenced();
    // The component, the object it kept and that object's transform.
    EXPECT_EQ(LiveObjectCount(), liveBefore - 3);
}

TEST_F(LifeCycleTest, ChildCanLeaveATreeThatIsBeingDestroyed) {
    const Ref<SceneObject> root = Quietly(Spawn(FAMILY));
    const Ref<SceneObject> pool = New<SceneObject>("Pool");
    // B moves under an active object during its own Disable, so it is enabled again there and
    // escapes the destruction of A.
    Probe::plans["B.Disable"] = [pool](Probe& probe) { probe.GetTransform()->SetParent(pool->GetTransform()); };
    DestroyNow(At(root, "A"));

    EXPECT_EQ(Probe::TakeJournal(), "A.Disable B.Disable B.Enable A.Destroy");
    EXPECT_TRUE(At<Probe>(pool, "B")->IsActiveAndEnabled());
}

TEST_F(LifeCycleTest, HookMayDestroyTheParentThatOutlivesIt) {
    const Ref<SceneObject> root = Quietly(Spawn(FAMILY));
    // Root is destroyed while A's destruction is still under way. The inner call finishes B and
    // Off too, and nothing gets a hook twice.
    Probe::plans["A.Destroy"] = [root](Probe&) { DestroyNow(root); };
    DestroyNow(At(root, "A"));
    EXPECT_EQ(Probe::TakeJournal(), "A.Disable B.Disable A.Destroy Root.Disable Root.Destroy B.Destroy Off.Destroy");
}

TEST_F(LifeCycleTest, FrameHooksFollowTheirOrderAndSurviveChangesAndExceptions) {
    const Ref<SceneObject> root = Quietly(Spawn(R"(
children:
  A: {FrameProbe: }
  B: {FrameProbe: }
  Early: {FrameProbe: {order: -1}}
  Late: {active: false, FrameProbe: }
)"));
    // The exception must not end the pass: A.Frame still follows. The plan stays in place, so it
    // throws in both frames.
    Probe::plans["Early.Frame"] = [](Probe&) { throw InvalidOperationException("a broken hook"); };
    // B is hidden before its turn and loses its Frame. Late wakes during the pass and gets First
    // and After, but its first Frame comes one frame later.
    Probe::plans["A.Frame"] = [root](Probe&) {
        At(root, "B")->SetActive(false);
        At(root, "Late")->SetActive(true);
    };
    log.ExpectError("InvalidOperationException: a broken hook");

    StepFrames();
    EXPECT_EQ(Probe::TakeJournal(),
              "Early.First A.First B.First Early.Frame A.Frame B.Disable Late.Create Late.Enable "
              "Late.First Early.After A.After Late.After");
    StepFrames();
    EXPECT_EQ(Probe::TakeJournal(), "Early.Frame A.Frame Late.Frame Early.After A.After Late.After");
}

// Laying out a yard enables and disables behaviours thousands of times between two frames, and a hook may do the same
// in the middle of a pass, where one that comes back waits for the next pass and those yet to come are not skipped.
TEST_F(LifeCycleTest, FrameHooksKeepTheirOrderWhileBehavioursComeAndGoThousandsOfTimes) {
    constexpr int TIMES = 5000;
    const Ref<SceneObject> root = Quietly(Spawn(R"(
children:
  A: {FrameProbe: }
  B: {FrameProbe: }
  C: {FrameProbe: }
  Early: {FrameProbe: {order: -1}}
)"));
    const auto toggle = [root](std::string_view name) {
        for (int time = 0; time < TIMES; ++time) {
            At(root, name)->SetActive(false);
            At(root, name)->SetActive(true);
        }
    };
    // Toggling an object 5000 times writes 10000 Enable and Disable entries, which are dropped
    // here to leave the order of the frame hooks.
    const auto hooksOnly = [] {
        std::string hooks;
        for (const std::string& entry : Strings::Split(Probe::TakeJournal(), ' ')) {
            if (!entry.ends_with(".Enable") && !entry.ends_with(".Disable"))
                hooks += (hooks.empty() ? "" : " ") + entry;
        }
        return hooks;
    };
    StepFrames();
    Probe::TakeJournal();

    // Coming back puts A behind its equals B and C, while Early stays in front through its order
    // of -1.
    toggle("A");
    StepFrames();
    EXPECT_EQ(hooksOnly(), "Early.Frame B.Frame C.Frame A.Frame Early.After B.After C.After A.After");

    // Early has had its Frame but loses its After. C returns behind A and misses this Frame, and
    // A, still to come, keeps its turn.
    Probe::plans["B.Frame"] = [&](Probe&) {
        At(root, "Early")->SetActive(false);
        toggle("C");
    };
    StepFrames();
    EXPECT_EQ(hooksOnly(), "Early.Frame B.Frame A.Frame B.After A.After C.After");
    // With the plan left in place, C would be toggled again in the next pass and miss its Frame
    // once more.
    Probe::plans.clear();
    StepFrames();
    EXPECT_EQ(hooksOnly(), "B.Frame A.Frame C.Frame B.After A.After C.After");
}

TEST_F(LifeCycleTest, RoutinesOutlastDisablingButNotDeactivation) {
    const Ref<Probe> probe = Spawn("Probe:")->GetComponent<Probe>();
    int frames = 0;
    probe->StartRoutine(CountFrames(&frames));
    // Disabling the component leaves its routine running, so both frames are counted.
    probe->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(frames, 2);

    probe->GetSceneObject()->SetActive(false);
    log.ExpectError("is inactive");
    EXPECT_FALSE(probe->StartRoutine(CountFrames(&frames)));
    // Activating the object again does not revive the routine: the count stays at 2.
    probe->GetSceneObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(frames, 2);
}

bool IsProbeOrTransform(const TypeInfo& type) { return type.IsA<Probe>() || type.IsA<Transform>(); }

TEST_F(LifeCycleTest, ScenesAddUpAndUnloadAllButWhatIsKept) {
    WriteContent("Cellar.yaml", "children: {Barrel: {Probe: }, Keeper: {Probe: }}");
    WriteContent("Yard.yaml", "children: {Well: {Probe: }}");
    // Keeper marks itself while it is being created, so it is already exempt when its scene is
    // unloaded.
    Probe::plans["Keeper.Create"] = [](Probe& probe) { KeepAcrossScenes(&probe); };
    const Ref<Scene> yard = Scenes::Load("Yard");
    const AssetHandle load = Scenes::LoadAsync("Cellar");
    EXPECT_FALSE(load.IsDone());

    StepFrames();
    const Ref<Scene> cellar = load.Result<Scene>();
    EXPECT_EQ(Scenes::Find("Cellar"), cellar);
    EXPECT_EQ(Scenes::FindObject("Barrel")->GetScene(), cellar);
    EXPECT_EQ(Scenes::FindComponents<Probe>().Map([](const auto& probe) { return probe->Name(); }),
              (List<std::string>{"Well", "Barrel", "Keeper"}));
    // Each of the three objects matches twice, by its probe and by its transform, which makes 6.
    EXPECT_EQ(Scenes::FindComponentsOfKinds<IsProbeOrTransform>().Count(), 6) << "three probes on three objects";

    Probe::TakeJournal();
    Scenes::UnloadAsync(load);
    StepFrames();
    EXPECT_EQ(Probe::TakeJournal(), "Barrel.Disable Barrel.Destroy");
    EXPECT_FALSE(cellar);
    EXPECT_EQ(Scenes::Loaded(), List<Ref<Scene>>{yard});
}

TEST_F(LifeCycleTest, ReleasingAnInstantiationPreventsOrDestroysIt) {
    WriteContent("Moth.yaml", "Probe:");
    const Ref<Transform> lamp = New<SceneObject>("Lamp")->GetTransform();
    const AssetHandle kept = InstantiateAsync("Moth", lamp);
    // Released before a frame has passed, this request never produces a child; the released handle
    // of a finished one destroys its child.
    InstantiateAsync("Moth", lamp).Release();
    StepFrames();
    EXPECT_EQ(lamp->ChildCount(), 1);

    kept.Release();
    StepFrames();
    EXPECT_EQ(lamp->ChildCount(), 0);
}

}  // namespace
}  // namespace engine
