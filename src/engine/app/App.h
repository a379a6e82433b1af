#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Callback.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace engine {

// All that the engine has to be told about the game it runs.
struct AppSettings {
    ProductInfo product;
    WindowSettings window;   // an empty title stands for the product's name
    std::string firstScene;  // an address; empty starts without a scene
    AudioOutput audio = AudioOutput::Device;

    // The window is open and assets can be loaded, but no scene is there yet.
    Callback<> beforeFirstScene;
    // The scene's creation hooks have run; its first frame has not.
    Callback<> afterFirstScene;
};

enum class Drawing { On, Skipped };

class FramePacer;

// The top layer of the engine: it starts the others, calls them in order every frame, and stops them.
class App {
public:
    // The whole life of the program; gives its exit code. If it cannot start, it prints one line that says why.
    static int Run(const AppSettings& settings, std::vector<std::string> arguments);

    // The steps of `Run`, for tests that set their own pace. `Start` throws when it cannot.
    static void Start(const AppSettings& settings);
    static void RunFrame(float elapsedSeconds, Drawing drawing = Drawing::On);
    // One frame of `Run`: it waits for its turn at the target frame rate. While the screen is covered
    // (`Graphics::IsScreenCovered`) nothing it shows moves with the frames, so it waits for nothing, and is drawn only
    // when a frame at the target rate would be due: what loads behind the cover gets every frame the machine can give.
    static void RunPacedFrame(FramePacer& pacer, Drawing drawing = Drawing::On);
    static void Stop();
};

}  // namespace engine
