/*
 * Keeps the program's identity, arguments, frame cap and exit decision in file-level variables
 * that the static functions read and write. Folder paths are worked out from the environment and
 * the product at each call, so the product must be set before a folder is asked for. A quit passes
 * through the guards first, and only their consent stores an exit code, which then marks the
 * program as quitting until it is forgotten.
 */
#include "engine/platform/Application.h"

#include <SDL.h>

#include <filesystem>

#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

ProductInfo productInfo;
PlatformKind platformKind = PlatformKind::Desktop;
std::vector<std::string> commandLine;
std::string lastOpenedUrl;
int targetFrameRate = 60;

std::vector<Callback<bool()>> quitGuards;
bool isAskingGuards = false;
// Empty means that no quit has been allowed, so a quit with code 0 still counts as one.
std::optional<int> exitCodeOfQuit;

// The XDG rules have a variable ignored unless it holds an absolute path.
std::string ProductFolderPath(const std::string& variable, std::string_view defaultInHome) {
    std::string base = Application::EnvironmentVariable(variable);
    // With the variable unset or holding "data", HOME "/home/player" and default ".local/share",
    // the base becomes "/home/player/.local/share".
    if (!base.starts_with('/')) base = Path::Combine(Application::EnvironmentVariable("HOME"), defaultInHome);
    return Path::Combine(Path::Combine(base, productInfo.company), productInfo.name);
}

std::string ProductFolder(const std::string& variable, std::string_view defaultInHome) {
    std::string folder = ProductFolderPath(variable, defaultInHome);
    Folder::Create(folder);
    return folder;
}

bool IsOpenableUrl(std::string_view url) {
    constexpr std::array SCHEMES = {"https://", "http://", "mailto:", "file://"};
    return std::ranges::any_of(SCHEMES, [&](const char* scheme) { return url.starts_with(scheme); });
}

// A guard that fails, or whose owner is gone, must not keep the player from leaving.
bool AllowsQuit(const Callback<bool()>& guard) {
    // Starts as true and changes only when the guard returns an answer, so a missing or failing
    // guard counts as consent.
    bool allows = true;
    if (guard) Guarded([&] { allows = guard(); });
    return allows;
}

}  // namespace

REFLECT_ENUM(PlatformKind);

const ProductInfo& Application::Product() { return productInfo; }

void Application::SetProduct(ProductInfo product) { productInfo = std::move(product); }

PlatformKind Application::GetPlatformKind() { return platformKind; }

void Application::SetPlatformKind(PlatformKind kind) { platformKind = kind; }

std::string Application::DataFolder() { return ProductFolder("XDG_DATA_HOME", ".local/share"); }

std::string Application::DataFolderPath() { return ProductFolderPath("XDG_DATA_HOME", ".local/share"); }

std::string Application::TemporaryFolder() { return ProductFolder("XDG_CACHE_HOME", ".cache"); }

// The kernel keeps this link to the running executable, so the answer depends on neither the
// working directory nor the first argument.
std::string Application::InstallFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

const std::vector<std::string>& Application::Arguments() { return commandLine; }

void Application::SetArguments(std::vector<std::string> arguments) { commandLine = std::move(arguments); }

bool Application::HasArgument(std::string_view argument) {
    return std::ranges::find(commandLine, argument) != commandLine.end();
}

std::string Application::EnvironmentVariable(const std::string& name) { return Environment::Variable(name); }

bool Application::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Can't open [{}]: it is no web, mail or file address", url);
        return false;
    }
    // Noted before the desktop is asked, so it stays even when opening fails; an address of
    // another scheme leaves the former one.
    lastOpenedUrl = url;
    if (Window::IsHeadless() || SDL_OpenURL(url.c_str()) == 0) return true;

    Log::Warning("Can't open [{}]: {}", url, SDL_GetError());
    return false;
}

const std::string& Application::LastOpenedUrl() { return lastOpenedUrl; }

int Application::TargetFrameRate() { return targetFrameRate; }

void Application::SetTargetFrameRate(int framesPerSecond) { targetFrameRate = framesPerSecond; }

void Application::Quit(int exitCode) {
    // A guard may call this itself, which would otherwise ask the guards without end. After an
    // allowed quit the first code stands: 3, then 0, ends with 3.
    if (IsQuitting() || isAskingGuards) return;

    isAskingGuards = true;
    bool allowed = true;
    // Walks a copy, since a guard may add or remove guards while it is asked. `&=` does not stop
    // early, so the guards after a refusal are still asked.
    for (const auto& guard : std::vector(quitGuards)) allowed &= AllowsQuit(guard);
    isAskingGuards = false;

    if (allowed) exitCodeOfQuit = exitCode;
}

void Application::AddQuitGuard(Callback<bool()> mayQuit) { quitGuards.push_back(std::move(mayQuit)); }

void Application::RemoveQuitGuard(const Callback<bool()>& mayQuit) { std::erase(quitGuards, mayQuit); }

bool Application::IsQuitting() { return exitCodeOfQuit.has_value(); }

int Application::ExitCode() { return exitCodeOfQuit.value_or(0); }

void Application::ForgetQuit() { exitCodeOfQuit.reset(); }

}  // namespace engine
