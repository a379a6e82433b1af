#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"

namespace engine {

enum class PlatformKind { Desktop, Switch, Switch2, PS4, PS5, XboxOne, XboxSeries };

struct ProductInfo {
    std::string company;
    std::string name;
    std::string version;
};

// The running program: who it is, where its files are, how it was started and when it ends.
class Application {
public:
    static const ProductInfo& Product();
    // The version of this engine, which reports name beside the game's.
    static constexpr const char* ENGINE_VERSION = "1.0";
    static void SetProduct(ProductInfo product);

    // `Desktop`, unless a test or a developer tool says otherwise.
    static PlatformKind GetPlatformKind();
    static void SetPlatformKind(PlatformKind kind);

    // The player's files: "$XDG_DATA_HOME/<company>/<product>". Made when first asked for.
    static std::string DataFolder();
    // Where the data folder is, without making it: for telling the player of a folder that cannot be made.
    static std::string DataFolderPath();
    // Files that may vanish between runs: "$XDG_CACHE_HOME/<company>/<product>". Made when first asked for.
    static std::string TemporaryFolder();
    // The folder of the executable.
    static std::string InstallFolder();

    // The command line, beginning with the program's own name.
    static const std::vector<std::string>& Arguments();
    static void SetArguments(std::vector<std::string> arguments);
    static bool HasArgument(std::string_view argument);
    // Empty when the variable is not set.
    static std::string EnvironmentVariable(const std::string& name);

    // Hands a web address, a mail address or a "file://" address to the desktop. Without a display it is only noted.
    static bool OpenUrl(const std::string& url);
    static const std::string& LastOpenedUrl();

    // Frames per second; 0 or less lifts the cap. Vertical sync is never used.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks every quit guard, and ends the program after this frame unless one of them answers false. Closing the
    // window does the same.
    static void Quit(int exitCode = 0);
    static void AddQuitGuard(Callback<bool()> mayQuit);
    static void RemoveQuitGuard(const Callback<bool()>& mayQuit);
    static bool IsQuitting();
    static int ExitCode();
    // Forgets an allowed quit and its exit code, once the run that it ended is over, so that a later run goes on.
    static void ForgetQuit();

    // Raised once after the last frame, while the scenes are still there.
    static inline Event<> OnQuitting;
    // Raised once the run has stopped: the scenes and the devices are gone. What lasts longer than a run, such as
    // the state of a static, goes back to how a run begins, for a program that starts another.
    static inline Event<> OnStopped;
};

}  // namespace engine
