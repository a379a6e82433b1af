// The one order of a frame. docs/engine/frame.md explains it; keep the two in step.

#include "engine/animation/Animator.h"
#include "engine/animation/TimelineDirector.h"
#include "engine/animation/Tweens.h"
#include "engine/app/App.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/platform/FreeMemory.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneLoop.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UILoop.h"

namespace engine {
namespace {

void TakeInput() {
    Window::HandleEvents();
    Input::BeginFrame();
    UILoop::DispatchInput();
}

void StepPhysics() {
    SceneLoop::RunPhysicsStepHooks();
    Physics::Step(Time::FixedDeltaTime());
    Scheduler::Resume(WaitPhase::PhysicsStep);
}

void Update() {
    Physics::Interpolate();
    Collider2D::DeliverTriggers();
    Navigation::Update(Time::DeltaTime());
    SceneLoop::RunFrameHooks();
    Scheduler::Resume(WaitPhase::Frame);
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    Animator::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
    TimelineDirector::UpdateAll(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void FinishUpdate() {
    SceneLoop::RunAfterFrameHooks();
    UILoop::Update();
}

void UpdateSound() { Audio::Update(Time::UnscaledDeltaTime()); }

// Needs no picture, and changes nothing that the cameras draw.
void WhileTheWorldIsDrawn() {
    UpdateSound();
    UILoop::Gather();
}

// While the screen is covered only the interface shows. A frame whose picture would be the one the window shows
// already draws and presents nothing, which spares the device a whole picture and the window system its copy.
bool HasNewPicture() {
    if (!Graphics::IsScreenCovered()) return true;
    const bool isWarmingUp = DrawStateWarmUp::FrameBudget() > 0 && !DrawStateWarmUp::IsFinished();
    return isWarmingUp || UILoop::HasNewPicture();
}

void Draw() {
    static const std::function<void()> WHILE_THE_WORLD_IS_DRAWN = WhileTheWorldIsDrawn;
    Graphics::DrawCameras(WHILE_THE_WORLD_IS_DRAWN);
    UILoop::Draw();
    DrawStateWarmUp::RunSlice();
}

void CleanUp() {
    SceneLoop::DestroyPending();
    Scheduler::DestroyEndedRoutines();
    FreeUnreferenced();
    AssetStore::Instance().ForgetHeldDocuments();
    FreeMemory::GiveBackIfAsked();
}

}  // namespace

void App::RunFrame(float elapsedSeconds, Drawing drawing) {
    Time::BeginFrame(elapsedSeconds);
    Log::DeliverQueued();
    SceneLoop::FinishLoads();

    Guarded(TakeInput);
    while (Time::NextPhysicsStep()) Guarded(StepPhysics);
    Guarded(Update);
    Guarded(FinishUpdate);
    const bool isDrawn = drawing == Drawing::On && HasNewPicture();
    if (isDrawn) {
        Guarded(Draw);
    } else {
        Guarded(UpdateSound);
    }
    if (drawing == Drawing::On && !isDrawn) Graphics::KeepPicture();
    Scheduler::Resume(WaitPhase::EndOfFrame);
    if (isDrawn) Guarded(Window::Present);
    CleanUp();
}

}  // namespace engine
