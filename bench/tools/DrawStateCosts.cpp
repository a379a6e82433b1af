// Usage: draw_state_costs [LIST_FILE] [--reverse] [--cache FOLDER]
//
// Opens a real window and draws each state of a list once, each the first of its kind in this process, and prints
// what each of those first draws cost the driver, then their total. The list is written as
// content/config/DrawStates.txt is, which is also the one read when none is given: to see what a change costs,
// copy some lines, edit a field and run the copy. A state that shares its program and vertex layout with one drawn
// before it pays less, since the driver keeps its vertex code; `--reverse` draws the list from its end to tell that
// share. Before the list a state that no list holds is drawn, so that the driver's one-off start is not billed to the
// first listed state.
//
// A driver may keep the code it builds in the user's cache folder and read it back in later runs, so by default the
// program points XDG_CACHE_HOME at a new empty folder: the costs are those of a player's very first launch. With
// `--cache FOLDER` it uses that folder instead; a second run on the same folder shows what a later launch pays.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/Graphics.h"

namespace engine {
namespace {

constexpr std::string_view SHIPPED_LIST = "config/DrawStates.txt";
constexpr std::string_view DRIVER_START =
    "shader=ui; keywords=; blend=Multiply; depth=Off; cull=Front; mirrored=False; mask=Ignore; clip=False; "
    "bias=False; target=Rgba8; vertices=Screen; textures=Rgba8 Point Clamp pot pot";
constexpr double MILLISECONDS = 1000;

struct Options {
    std::string listFile;
    std::string cacheFolder;
    bool reversed = false;
};

std::optional<Options> ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view argument = arguments[index];
        if (argument == "--cache" && index + 1 < arguments.size()) {
            options.cacheFolder = arguments[++index];
        } else if (argument == "--reverse") {
            options.reversed = true;
        } else if (argument.starts_with("--") || !options.listFile.empty()) {
            return std::nullopt;
        } else {
            options.listFile = argument;
        }
    }
    if (options.listFile.empty()) options.listFile = Path::Combine(Assets::ContentFolder(), SHIPPED_LIST);
    return options;
}

std::string TextOf(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// None for a state that cannot be drawn: its shader is gone, does not compile or has other textures now.
std::optional<double> FirstDrawMilliseconds(const DrawState& state) {
    DrawStateWarmUp::Begin({{state, 0}});
    DrawStateWarmUp::Finish();
    if (!DrawStates::WasDrawnIn(state)) return std::nullopt;
    return DrawStates::FirstDrawSeconds(state) * MILLISECONDS;
}

std::string NewEmptyFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "draw-state-costs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw IOException("Can't make an empty cache folder");
    return pattern;
}

// Every state of the list drawn for the first time, in order.
std::vector<std::optional<double>> Measure(const std::vector<ListedDrawState>& states) {
    Window::Open({.title = "Drawing state costs"});
    const std::optional<double> start = FirstDrawMilliseconds(*DrawState::Parse(DRIVER_START));
    std::printf("%7.1f  the driver's start, on %s\n", start.value_or(0), DeviceInfo::Graphics().name.c_str());
    std::vector<std::optional<double>> costs;
    for (const ListedDrawState& listed : states) costs.push_back(FirstDrawMilliseconds(listed.state));
    Graphics::Shutdown();
    Window::Close();
    return costs;
}

void PrintCosts(const std::vector<ListedDrawState>& states, const std::vector<std::optional<double>>& costs) {
    double total = 0;
    int drawn = 0;
    for (size_t index = 0; index < states.size(); ++index) {
        const std::string text = states[index].state.ToText();
        if (costs[index]) {
            std::printf("%7.1f  %s\n", *costs[index], text.c_str());
            total += *costs[index];
            ++drawn;
        } else {
            std::printf("skipped  %s\n", text.c_str());
        }
    }
    std::printf("%7.0f  total ms, %d states\n", total, drawn);
}

int Run(std::span<char*> arguments) {
    const std::optional<Options> options = ReadOptions(arguments);
    if (!options) {
        std::fprintf(stderr, "usage: draw_state_costs [LIST_FILE] [--reverse] [--cache FOLDER]\n");
        return 2;
    }
    std::vector<ListedDrawState> states = DrawStates::ParseList(TextOf(options->listFile));
    if (states.empty()) {
        std::fprintf(stderr, "%s holds no state that still parses\n", options->listFile.c_str());
        return 1;
    }
    if (options->reversed) std::ranges::reverse(states);
    const std::string cacheFolder = options->cacheFolder.empty() ? NewEmptyFolder() : options->cacheFolder;
    setenv("XDG_CACHE_HOME", cacheFolder.c_str(), true);
    PrintCosts(states, Measure(states));
    return 0;
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) { return engine::Run({argv, static_cast<size_t>(argc)}); }
