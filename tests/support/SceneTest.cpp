/*
 * Runs scenes without starting the app: StepFrames plays the phases of a frame itself, in a fixed
 * order. Objects come from YAML templates, and content files go to a temporary folder that
 * replaces the game's until TearDown.
 */
#include "support/SceneTest.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoop.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Scheduler.h"
#include "support/BackgroundWork.h"

namespace engine {

SceneTest::SceneTest() { Time::Reset(); }

void SceneTest::TearDown() {
    SceneLoop::Shutdown();
    Scheduler::DestroyEndedRoutines();
    FreeUnreferenced();
    // Only a test that wrote content has switched the folder, and only then does gameContent hold
    // the one to give back.
    if (content) Assets::SetContentFolder(gameContent);
    Time::Reset();
}

Ref<SceneObject> SceneTest::ParseTemplate(std::string_view yaml) { return Template::Parse(yaml, "Root")->Root(); }

Ref<SceneObject> SceneTest::Spawn(std::string_view yaml, const Ref<Transform>& parent) {
    return Instantiate(ParseTemplate(yaml), parent);
}

void SceneTest::WriteContent(std::string_view path, std::string_view text) {
    // The game's folder is remembered on the first write only; on a later one the current folder
    // would already be the temporary one.
    if (!content) {
        gameContent = Assets::ContentFolder();
        content.emplace();
    }
    content->Write(path, text);
    Assets::SetContentFolder(content->Root());
}

void SceneTest::StepFrames(int count, float frameSeconds) {
    for (int frame = 0; frame < count; ++frame) {
        FinishBackgroundWork();
        Time::BeginFrame(frameSeconds);
        SceneLoop::FinishLoads();
        // A frame runs as many physics steps as Time hands out, which may be none.
        while (Time::NextPhysicsStep()) {
            SceneLoop::RunPhysicsStepHooks();
            SimulatePhysics();
            Scheduler::Resume(WaitPhase::PhysicsStep);
        }
        Navigate();
        SceneLoop::RunFrameHooks();
        Scheduler::Resume(WaitPhase::Frame);
        Animate();
        SceneLoop::RunAfterFrameHooks();
        LayOutAndDraw();
        Scheduler::Resume(WaitPhase::EndOfFrame);
        // Clearing up comes last, after the routines waiting for the end of the frame have run.
        SceneLoop::DestroyPending();
        Scheduler::DestroyEndedRoutines();
        FreeUnreferenced();
    }
}

// Rounds up, so part of a frame still runs as a whole one.
void SceneTest::StepSeconds(float seconds) { StepFrames(static_cast<int>(std::ceil(seconds / FRAME_SECONDS))); }

}  // namespace engine
