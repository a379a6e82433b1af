#include "engine/platform/WorkerContext.h"

#include "engine/core/Log.h"
#include "engine/platform/WindowState.h"

namespace engine {
namespace {

constexpr int HIDDEN_SIDE = 16;  // nothing is ever shown in it

}  // namespace

struct WorkerContext::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }
};

WorkerContext::WorkerContext(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

WorkerContext::~WorkerContext() = default;

std::unique_ptr<WorkerContext> WorkerContext::Open() {
    const WindowState& main = TheWindow();
    if (!main.window || !main.context) return nullptr;
    // The window's attributes still hold, so the hidden window gets its pixel format.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    auto handles = std::make_unique<Handles>();
    handles->window = SDL_CreateWindow("", 0, 0, HIDDEN_SIDE, HIDDEN_SIDE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (handles->window) handles->context = SDL_GL_CreateContext(handles->window);
    // Making a context makes it current.
    SDL_GL_MakeCurrent(main.window, main.context);
    if (!handles->context) {
        Log::Warning("No second OpenGL context for a worker: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<WorkerContext>(new WorkerContext(std::move(handles)));
}

bool WorkerContext::MakeCurrent() { return SDL_GL_MakeCurrent(handles->window, handles->context) == 0; }

void WorkerContext::Release() {
    SDL_GL_MakeCurrent(handles->window, nullptr);
    SDL_TLSCleanup();  // what the window system kept for this thread, which it does not free for threads of ours
}

}  // namespace engine
