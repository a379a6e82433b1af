#include "Probe.h"
#include "engine/scene/KnownComponent.h"

namespace engine {
namespace {

using KnownComponentTest = ProbeTest;

// The lookup must follow every change to the object's components, since the walkers ask for theirs each frame.
TEST_F(KnownComponentTest, FollowsTheComponentsAsTheyComeAndGo) {
    const Ref<SceneObject> walker = New<SceneObject>("walker");
    const Ref<Probe> asker = walker->AddComponent<Probe>();
    const KnownComponent<FrameProbe> known;
    EXPECT_FALSE(known.Of(*asker));
    EXPECT_FALSE(known.Of(*asker)) << "none is remembered too";

    const Ref<FrameProbe> first = walker->AddComponent<FrameProbe>();
    EXPECT_EQ(known.Of(*asker), first) << "a component added after a lookup that found none";
    const Ref<FrameProbe> second = walker->AddComponent<FrameProbe>();
    EXPECT_EQ(known.Of(*asker), first) << "the first of its type, as a lookup gives";

    Destroy(first);
    StepFrames();
    EXPECT_EQ(known.Of(*asker), second);
    Destroy(second);
    StepFrames();
    EXPECT_FALSE(known.Of(*asker));
}

}  // namespace
}  // namespace engine
