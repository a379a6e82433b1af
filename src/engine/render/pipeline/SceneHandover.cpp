/*
 * Keeps the address of one waiting function, which must stay alive until it runs, and clears it
 * before the call, so that each `Expect` leads to one run at most.
 */
#include "engine/render/pipeline/SceneHandover.h"

#include "engine/platform/Window.h"
#include "engine/render/gl/Objects.h"

namespace engine::SceneHandover {
namespace {

const std::function<void()>* waiting = nullptr;

}  // namespace

void Expect(const std::function<void()>& work) { waiting = work ? &work : nullptr; }

void HandOver() {
    if (!waiting) return;
    if (Window::IsOpen()) glFlush();
    Finish();
}

void Finish() {
    const std::function<void()>* work = std::exchange(waiting, nullptr);
    if (work) Guarded(*work);
}

}  // namespace engine::SceneHandover
