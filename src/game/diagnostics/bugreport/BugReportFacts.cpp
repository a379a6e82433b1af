/*
 * Supplies the facts about the build, the player's language and the machine that go into a report.
 * Each public function copes with missing data in its own way: the version falls back to a fixed
 * word, the language becomes an empty optional, and the hardware map keeps what it had gathered so
 * far.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "game/diagnostics/bugreport/BugReportCollector.h"
#include "game/diagnostics/bugreport/BugReportLimits.h"
#include "game/diagnostics/bugreport/BugReportText.h"
#include "game/gameflow/GameInfo.h"
#include "game/gameflow/GameSettings.h"
#include "game/localization/MireLocBase.h"

namespace hollowmere::BugReportCollector {
namespace {

// The refresh rate is whole hertz already, so no rounding is left to do.
std::string ScreenResolution() {
    // A mode 1920 wide and 1080 high at 60 hertz becomes "1920x1080@60".
    const DisplayMode mode = Screen::CurrentMode();
    return Format("{0}x{1}@{2}", mode.width, mode.height, mode.refreshRate);
}

// A missing GameInfo and a throwing one both give an empty string, which sends GameVersion on to
// its last fallback.
std::string VersionOfTheGameInfo() {
    try {
        const Ref<GameInfo> info = GameInfo::Instance();
        return info ? info->Version() : "";
    } catch (const std::exception&) {
        return "";
    }
}

void AddSystemFacts(Document& hardware) {
    const SystemFacts system = DeviceInfo::System();
    hardware.Append("operatingSystem", Document::Text(system.operatingSystem));
    hardware.Append("operatingSystemFamily", Document::Text(system.operatingSystemFamily));
    hardware.Append("deviceModel", Document::Text(system.deviceModel));
    hardware.Append("deviceType", Document::Text("Desktop"));
    hardware.Append("processorType", Document::Text(system.processor));
    hardware.Append("processorCount", Document::Integer(system.processorCount));
    hardware.Append("processorFrequency", Document::Integer(system.processorMegahertz));
    hardware.Append("systemMemorySize", Document::Integer(system.memoryMegabytes));
}

void AddGraphicsFacts(Document& hardware) {
    const GraphicsFacts graphics = DeviceInfo::Graphics();
    hardware.Append("graphicsDeviceName", Document::Text(graphics.name));
    hardware.Append("graphicsDeviceVendor", Document::Text(graphics.vendor));
    hardware.Append("graphicsDeviceVersion", Document::Text(graphics.version));
    hardware.Append("graphicsDeviceType", Document::Text("OpenGLCore"));
    hardware.Append("graphicsMemorySize", Document::Integer(graphics.memoryMegabytes));
    hardware.Append("graphicsShaderLevel", Document::Integer(graphics.shaderLevel));
}

}  // namespace

// Takes the first source that isn't empty: the product's version, the GameInfo's, then "unknown",
// so the field has text to send. The length limit comes last and so applies to whichever source
// won.
std::string GameVersion() {
    std::string version = Application::Product().version;
    if (version.empty()) version = VersionOfTheGameInfo();
    if (version.empty()) version = "unknown";
    return BugReportText::Limit(version, BugReportLimits::GAME_VERSION_MAX_CHARS);
}

// The setting holds the game's own language id, which is looked up to get the ISO code. No
// settings, an unknown id, a code that fails the check or an exception all leave the language out
// of the report.
std::optional<std::string> CurrentLanguage() {
    try {
        const Ref<GameSettings> settings = GameSettings::Instance();
        if (!settings || settings->language.empty()) return {};
        const std::optional<MireLocBase::LanguageInfo> info = MireLocBase::GetLanguageInfoById(settings->language);
        if (!info || !BugReportText::IsLanguageCode(info->iso)) return {};
        return info->iso;
    } catch (const std::exception&) {
        return {};
    }
}

// The game has no quality levels to name, so "qualityLevel" is left out.
Document CollectHardware() {
    // The map is created outside the try so that a failure keeps earlier entries. If the graphics
    // query throws, the system facts stay, while the screen mode and engine version are missing.
    Document hardware = Document::EmptyMap();
    try {
        AddSystemFacts(hardware);
        AddGraphicsFacts(hardware);
        hardware.Append("screenResolution", Document::Text(ScreenResolution()));
        hardware.Append("fullScreenMode", Document::Text(ToString(Screen::GetFullScreenMode())));
        hardware.Append("engineVersion", Document::Text(Application::ENGINE_VERSION));
    } catch (const std::exception& failure) {
        Log::Warning("[BugReporter] Hardware info was only partially collected: {0}", failure.what());
    }
    return hardware;
}

}  // namespace hollowmere::BugReportCollector
