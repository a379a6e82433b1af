/*
 * Builds a plain text report on the application, the machine and its devices, and writes it to the
 * log. `BuildReport` passes one string through a chain of helpers, each adding its own section, so
 * the order of the calls is the order of the report. Each section ends its own last line, which
 * the next one counts on. Facts that are missing are shown as a fixed placeholder or left out.
 */
#include "game/foundation/platform/UserEnvironment.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Locale.h"

namespace hollowmere::UserEnvironment {
namespace {

constexpr std::string_view UNKNOWN = "n/a";
constexpr int KILO = 1024;

void AppendApplication(std::string& report, const SystemFacts& system) {
    const ProductInfo& product = Application::Product();
    // Numbered places let one value appear twice: `{1}` gives the product's version as the
    // engine's version too.
    report += Format("App: {0} v{1} | Mire engine {1} | {2} | n/a\n", product.name, product.version,
                     Safe(system.operatingSystemFamily));
    report += Format("Runtime: native, compiler {0} | C++ {1} | process {2} | OS arch {2}\n", __VERSION__, __cplusplus,
                     Safe(system.architecture));
    report += Format("Locale: {0} | culture {1} | UI {1}\n", Locale::Language(), Locale::CultureName());
}

void AppendOperatingSystem(std::string& report, const SystemFacts& system) {
    // The system counts as 64-bit when its architecture name contains "64", as "x86_64" and
    // "arm64" do. The process is judged by its pointer size, so a 32-bit build on a 64-bit system
    // shows the two apart.
    report +=
        Format("OS: {} | family {} | 64-bit OS {} | 64-bit process {}\n", Safe(system.operatingSystem),
               Safe(system.operatingSystemFamily), Strings::Contains(system.architecture, "64"), sizeof(void*) == 8);
    report += Format("Device: type {} | model {}\n", Application::GetPlatformKind(), Safe(system.deviceModel));
}

void AppendCpu(std::string& report, const SystemFacts& system) {
    report += "CPU: " + Safe(system.processor);
    // An empty manufacturer turns into the placeholder and the part is left out, as is the clock
    // speed below when it isn't above zero.
    if (Safe(system.processorManufacturer) != UNKNOWN) report += " | manufacturer " + system.processorManufacturer;
    report += Format(" | cores {}", system.processorCount);
    if (system.processorMegahertz > 0) report += Format(" | {} MHz", system.processorMegahertz);
    report += '\n';
}

void AppendMemory(std::string& report, const SystemFacts& system) {
    report += Format("RAM: {} | managed heap {}\n", FormatMegabytes(system.memoryMegabytes),
                     FormatBytes(DeviceInfo::HeapBytes()));
}

void AppendGpu(std::string& report) {
    const GraphicsFacts graphics = DeviceInfo::Graphics();
    report += Format("GPU: {} | vendor {} | OpenGLCore\n", Safe(graphics.name), Safe(graphics.vendor));
    report += Format("GPU driver: {} | VRAM {} | SM {} | max texture {}\n", Safe(graphics.version),
                     FormatMegabytes(graphics.memoryMegabytes), graphics.shaderLevel, graphics.maxTextureSize);
    // Compute and instancing are derived from the shader level, not asked of the driver: level 41
    // reports instancing but no compute. The other features are fixed text.
    report += Format(
        "GPU features: multithreaded False | threading Direct | compute {} | instancing {} | ray tracing False | "
        "copyTexture n/a\n",
        graphics.shaderLevel >= 43, graphics.shaderLevel >= 33);
}

void AppendDisplay(std::string& report) {
    const DisplayMode desktop = Screen::DesktopMode();
    // Leaves the line open because the DPI may follow. The displays' text therefore starts with
    // the line break.
    report += Format("Screen: window {}x{} | desktop {}x{} @ {} Hz | {} | fullscreen {}", Screen::Width(),
                     Screen::Height(), desktop.width, desktop.height, FormatRefreshRate(desktop),
                     Screen::GetFullScreenMode(), Screen::IsFullScreen());
    if (Screen::Dpi() > 0) report += Format(" | DPI {:0.#}", Screen::Dpi());

    const std::vector<DisplayInfo> displays = Screen::Displays();
    report += Format("\nDisplays: {}", displays.size());
    for (size_t i = 0; i < displays.size(); ++i) {
        const auto& [native, showsWindow] = displays[i];
        // The display with the window reports the window's size as rendered, the others their own.
        // A 1280x720 window on a 1920x1080 display gives "native 1920x1080 render 1280x720
        // active".
        const DisplayMode rendered = showsWindow ? DisplayMode{Screen::Width(), Screen::Height()} : native;
        report += Format(" | [{}] native {}x{} render {}x{}", i, native.width, native.height, rendered.width,
                         rendered.height);
        if (showsWindow) report += " active";
    }
    report += '\n';
}

void AppendHdr(std::string& report) { report += "HDR: flags None\n"; }

void AppendAudio(std::string& report) {
    const int frequency = Audio::OutputFrequency();
    // An output frequency of 0 is taken as no audio, and the details are then left out.
    report += Format("Audio: available {}", frequency > 0);
    if (frequency > 0) report += Format(" | n/a | {} Hz | DSP n/a", frequency);
    report += '\n';
}

// The engine has no quality levels, and never waits for the vertical sync.
void AppendQuality(std::string& report) {
    report +=
        Format("Quality: n/a (0) | vSync 0 | target FPS {} | async upload n/a ms\n", Application::TargetFrameRate());
}

}  // namespace

void LogUserEnvironment() {
    // The report is only a help, so a failure while collecting it ends as a warning and doesn't
    // reach the caller. Nothing of a half-built report is logged.
    try {
        Log::Message(BuildReport());
    } catch (const std::exception& error) {
        Log::Warning("[UserEnvironment] Failed to collect environment data: {}", error);
    }
}

std::string BuildReport() {
    // Read once and shared by the first four sections, so they all describe the same reading.
    const SystemFacts system = DeviceInfo::System();
    std::string report = "[UserEnvironment]\n";
    AppendApplication(report, system);
    AppendOperatingSystem(report, system);
    AppendCpu(report, system);
    AppendMemory(report, system);
    AppendGpu(report);
    AppendDisplay(report);
    AppendHdr(report);
    AppendAudio(report);
    AppendQuality(report);
    return report;
}

// Returns a string of its own, so the result may outlive `text`.
std::string Safe(std::string_view text) { return std::string(text.empty() ? UNKNOWN : text); }

std::string FormatMegabytes(int megabytes) {
    // Zero and negative sizes count as unknown.
    if (megabytes < 1) return std::string(UNKNOWN);
    if (megabytes < KILO) return Format("{} MB", megabytes);
    // The cast keeps the fraction that whole-number division would drop: 1536 gives "1536 MB (1.5
    // GB)".
    return Format("{} MB ({:0.#} GB)", megabytes, static_cast<float>(megabytes) / KILO);
}

std::string FormatBytes(int64_t bytes) {
    const auto size = static_cast<float>(bytes);
    if (bytes < KILO) return Format("{} B", bytes);
    // Each limit belongs to the larger unit: 1023 gives "1023 B", 1024 gives "1 KB" and 1536 gives
    // "1.5 KB".
    if (bytes < KILO * KILO) return Format("{:0.#} KB", size / KILO);
    // The product is worked out in int and still fits at 1073741824. A further step up would
    // overflow and need a wider type.
    if (bytes < KILO * KILO * KILO) return Format("{:0.#} MB", size / (KILO * KILO));
    return Format("{:0.#} GB", size / (KILO * KILO * KILO));
}

std::string FormatRefreshRate(const DisplayMode& resolution) {
    // A rate of 0 or less counts as unknown.
    return resolution.refreshRate > 0 ? ToString(resolution.refreshRate) : std::string(UNKNOWN);
}

}  // namespace hollowmere::UserEnvironment
