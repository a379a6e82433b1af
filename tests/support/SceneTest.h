#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "support/LogWatcher.h"
#include "support/TemporaryFolder.h"

namespace engine {

// For tests that need scene objects and frames, but no window, input or drawing. An error that is logged without
// `log.ExpectError` fails the test.
class SceneTest : public testing::Test {
public:
    // The root of a template given as YAML, and a live copy of one.
    static Ref<SceneObject> ParseTemplate(std::string_view yaml);
    static Ref<SceneObject> Spawn(std::string_view yaml, const Ref<Transform>& parent = {});

protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60;

    // Each test starts with fresh clocks and leaves them so.
    SceneTest();
    void TearDown() override;

    // The object at a path below `root`, or one of its components. Throws if there is none.
    template <class T = SceneObject>
    static Ref<T> At(const Ref<SceneElement>& root, std::string_view path) {
        const Ref<Transform> transform = root->GetTransform()->Find(path);
        if constexpr (std::is_same_v<T, SceneObject>) {
            return transform->GetSceneObject();
        } else {
            return &*transform->GetComponent<T>();
        }
    }

    // Puts a file into a content folder of the test's own, which takes the place of the game's until the test ends.
    // Unloads all assets.
    void WriteContent(std::string_view path, std::string_view text);

    // Loads, hooks, routines, tasks, destruction and freeing.
    void StepFrames(int count = 1, float frameSeconds = FRAME_SECONDS);
    void StepSeconds(float seconds);

    // Where the fixture of another engine folder adds its share of the frame.
    virtual void SimulatePhysics() {}
    virtual void Navigate() {}
    virtual void Animate() {}
    virtual void LayOutAndDraw() {}

    LogWatcher log;

private:
    std::optional<TemporaryFolder> content;
    std::string gameContent;  // given back when the test ends
};

}  // namespace engine
