/*
 * Turns a stop or quit into one cancelled token, and holds a quit back while the blocker answers
 * true. A quit attempt enters at `OnWantsToQuit`, which cancels the token through `RequestQuit`
 * and may leave `QuitWhenUnblocked` to ask again later. The flags and the token source are shared
 * by the whole program until `RestoreToken` resets them.
 */
#include "game/gameflow/GameShutdown.h"

#include "engine/platform/Application.h"
#include "engine/tasks/Waits.h"

namespace hollowmere {
namespace {

CancellationSource cts;
Callback<bool()> quitBlocker;
bool isRequested = false;
bool isQuitting = false;
bool hooksRegistered = false;
bool quitDeferred = false;
bool quitForced = false;  // the deferral ran out: the next quit goes ahead whatever the blocker says

// The answer starts as false, so a blocker that fails before giving one does not hold the quit.
bool IsQuitBlocked() {
    bool isBlocked = false;
    Guarded([&] { isBlocked = quitBlocker(); });
    return isBlocked;
}

Task<> QuitWhenUnblocked() {
    // Real time, so a paused or slowed game does not stretch the wait: begun at 100 s, it ends by
    // 115 s. `NextFrame` gets no token, since `RequestQuit` has already cancelled it.
    const float deadline = Time::RealtimeSinceStartup() + GameShutdown::QUIT_DEFER_TIMEOUT_SECONDS;
    while (IsQuitBlocked() && Time::RealtimeSinceStartup() < deadline) co_await NextFrame();
    if (IsQuitBlocked()) {
        quitForced = true;
        Log::Warning("#shutdown# quit still blocked after {0}s, quitting anyway",
                     GameShutdown::QUIT_DEFER_TIMEOUT_SECONDS);
    }
    co_await NextFrame();
    Log::Message("#shutdown# re-issuing Application.Quit");
    Application::Quit();
}

}  // namespace

bool GameShutdown::IsRequested() { return isRequested; }

bool GameShutdown::IsQuitting() { return isQuitting; }

CancellationToken GameShutdown::Token() { return cts.Token(); }

void GameShutdown::ThrowIfRequested() { Token().ThrowIfCancellationRequested(); }

void GameShutdown::Request() {
    if (isRequested) return;
    // Set before the cancel, so that code unwinding from it already reads the shutdown as
    // requested.
    isRequested = true;
    Log::Message("#shutdown# GameShutdown.Request: cancelling token (isQuitting:[{0}])", isQuitting);
    cts.Cancel();
    Log::Message("#shutdown# GameShutdown.Request: token cancelled, unwind returned");
}

void GameShutdown::RequestQuit() {
    Log::Message("#shutdown# GameShutdown.RequestQuit (wasRequested:[{0}])", isRequested);
    // Set ahead of `Request`, which returns early when a plain stop came first; the quit is still
    // recorded then.
    isQuitting = true;
    Request();
}

void GameShutdown::RestoreToken() {
    Log::Message("#shutdown# GameShutdown.RestoreToken (wasRequested:[{0}] wasQuitting:[{1}])", isRequested,
                 isQuitting);
    isRequested = false;
    isQuitting = false;
    quitDeferred = false;
    quitForced = false;
    // A cancelled source cannot be used again. Tokens taken earlier stay cancelled, so work that
    // resumes must fetch a new one.
    cts = CancellationSource();
}

void GameShutdown::SetQuitBlocker(Callback<bool()> blocker) { quitBlocker = std::move(blocker); }

Task<bool> GameShutdown::WaitForResumeAsync() {
    if (isQuitting) co_return false;
    if (!isRequested) co_return true;

    const CompletionSource<bool> resumed;
    const Callback<> onResumed{Unowned, [resumed] { resumed.TrySetResult(true); }};
    Resumed.Add(onResumed);
    const ScopeGuard unsubscribe([&] { Resumed.Remove(onResumed); });
    co_return co_await resumed.GetTask();
}

void GameShutdown::ResetStatics() {
    UninstallHooks();
    RestoreToken();
    Resumed.Clear();
}

void GameShutdown::InstallHooks() {
    if (std::exchange(hooksRegistered, true)) return;
    Application::AddQuitGuard({Unowned, &OnWantsToQuit});
    Application::OnQuitting.Add(Unowned, &RequestQuit);
    Application::OnStopped.Add(Unowned, &ResetStatics);
}

void GameShutdown::UninstallHooks() {
    if (!std::exchange(hooksRegistered, false)) return;
    Application::RemoveQuitGuard({Unowned, &OnWantsToQuit});
    Application::OnQuitting.Remove(Unowned, &RequestQuit);
    Application::OnStopped.Remove(Unowned, &ResetStatics);
}

bool GameShutdown::OnWantsToQuit() {
    Log::Message("#shutdown# Application.wantsToQuit received");
    RequestQuit();
    if (!quitForced && IsQuitBlocked()) {
        // Repeated quit attempts during the wait are refused too, but only the first starts the
        // waiting task.
        if (!std::exchange(quitDeferred, true)) QuitWhenUnblocked();
        Log::Message("#shutdown# Application.wantsToQuit: deferring quit until in-flight engine work lands");
        return false;
    }
    Log::Message("#shutdown# Application.wantsToQuit: allowing quit");
    return true;
}

}  // namespace hollowmere
