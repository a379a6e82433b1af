/*
 * Stores developer switches in the preferences and answers questions about them. Many getters
 * return a fixed answer whatever their setters stored; the native camera switch and the log
 * channel mask are read back, the mask only in a run started with the developer argument. State
 * that lasts just for the run, such as the zones hidden by the debug fog, sits in one DevState
 * reached through State().
 */
#include "game/diagnostics/DevUtils.h"

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "game/environment/VerticalFog.h"
#include "game/environment/WeatherSystem.h"

namespace hollowmere::DevUtils {
namespace {

constexpr const char* DEBUG_FOG_WEATHER_COMPONENT = "DebugFogOpacity";

struct DevState {
    bool isMainSceneSkipped = false;
    // Weak references, so that this list does not keep zones alive after their scene is gone.
    List<Weak<VerticalFogDisableZone>> verticalFogDisableZones;  // while the debug fog is on
    bool isDevWindValueSet = false;
    float devWindValue = 0;
};

// The static is built on the first call, so it can be used at any time without depending on the
// start-up order of other globals.
DevState& State() {
    static DevState state;
    return state;
}

void Store(const char* key, bool value) { Preferences::SetInt(key, value ? 1 : 0); }

bool DeveloperToolsAsked() { return Application::HasArgument(DEVELOPER_TOOLS_ARGUMENT); }

int Bits(LogChannel channel) { return static_cast<int>(channel); }

// Does nothing while there is no weather system.
void ShowWeatherFogOverride(bool isActive) {
    if (const Ref<WeatherSystem> weather = WeatherSystem::Instance()) {
        weather->SetWeatherComponent(DEBUG_FOG_WEATHER_COMPONENT, isActive);
    }
}

}  // namespace

bool SkipMainScene() { return false; }
void SetSkipMainScene(bool value) { Store(KEY_SKIP_MAIN_SCENE, value); }
bool AutoSelectWgo() { return false; }
void SetAutoSelectWgo(bool value) { Store(KEY_AUTO_SELECT_WGO, value); }
bool AutoSelectConstructorPart() { return false; }
void SetAutoSelectConstructorPart(bool value) { Store(KEY_AUTO_SELECT_CONSTRUCTOR_PART, value); }
bool EnableAnalyzer() { return false; }
void SetEnableAnalyzer(bool value) { Store(KEY_ENABLE_ANALYZER, value); }
bool SkipQuestAutoStart() { return false; }
void SetSkipQuestAutoStart(bool value) { Store(SKIP_QUEST_AUTO_START, value); }
bool SkipCameraAnimation() { return false; }
void SetSkipCameraAnimation(bool value) { Store(KEY_SKIP_CAMERA_ANIMATION, value); }

// The key holds the opposite of the question: SetNativeCameraInUse(true) stores 0, and 0 reads
// back as in use.
bool IsNativeCameraInUse() { return Preferences::GetInt(KEY_NATIVE_CAMERA_DISABLED) == 0; }
void SetNativeCameraInUse(bool inUse) { Store(KEY_NATIVE_CAMERA_DISABLED, !inUse); }
int PixelSize() { return IsNativeCameraInUse() ? 1 : 2; }
void SetCameraRenderType(bool) {}

// The switch that would turn the upscaled world off is not offered: the world is always upscaled.
bool IsWorldUpscaleEnabled() { return true; }
void SetWorldUpscaleEnabled(bool) {}

int EnabledLogChannels() { return DeveloperToolsAsked() ? Preferences::GetInt(KEY_LOG_CHANNELS) : 0; }
void SetEnabledLogChannels(int mask) { Preferences::SetInt(KEY_LOG_CHANNELS, mask); }
// None has no bits, so asking for it gives false whatever the mask.
bool IsLogChannelEnabled(LogChannel channel) { return (EnabledLogChannels() & Bits(channel)) != 0; }

void SetLogChannelEnabled(LogChannel channel, bool enabled) {
    const int mask = EnabledLogChannels();
    // With mask 1 (Zombie), enabling Fighting stores 1 | 2 = 3; disabling Zombie then stores 3 &
    // ~1 = 2. The other channels keep their bits.
    SetEnabledLogChannels(enabled ? mask | Bits(channel) : mask & ~Bits(channel));
}

void ToggleLogChannel(LogChannel channel) { SetEnabledLogChannels(EnabledLogChannels() ^ Bits(channel)); }

int GetAllLogChannelsMask() {
    // The mask is 1 | 2 | 4 = 7. A new channel has to be added here by hand to be counted.
    return Bits(LogChannel::Zombie) | Bits(LogChannel::Fighting) | Bits(LogChannel::Conveyor);
}

bool ZombieLog() { return IsLogChannelEnabled(LogChannel::Zombie); }
void SetZombieLog(bool value) { SetLogChannelEnabled(LogChannel::Zombie, value); }

OrderedSet<std::string> GameplayScenes() {
    return {"RuinedTemple", "NorthRuinedTemple", "Prison", "IntroScoutBuilding", "IntroScoutSewer", "PalaceSewer"};
}

// Gives "-gnd" for a constructor part and "_gnd" otherwise; the shadow form below follows the same
// pattern with "sh".
std::string GetTextureGndPostfix(bool isConstructor) {
    return std::string(isConstructor ? "-" : "_") + GND_TEXTURE_SUFFIX;
}

std::string GetTextureShPostfix(bool isConstructor) {
    return std::string(isConstructor ? "-" : "_") + SH_TEXTURE_SUFFIX;
}

void SetDebugFogState(bool isActive) {
    List<Weak<VerticalFogDisableZone>>& kept = State().verticalFogDisableZones;
    if (isActive) {
        // Zones kept from an earlier call are dropped first, so the list holds just those switched
        // off by this one.
        kept.Clear();
        for (const Ref<VerticalFogDisableZone>& zone : Scenes::FindComponents<VerticalFogDisableZone>()) {
            kept.Add(zone);
            zone->GetSceneObject()->SetActive(false);
        }
    } else {
        for (const Weak<VerticalFogDisableZone>& zone : kept) {
            // A zone may have been destroyed while the fog was on; its weak reference is then
            // empty and is skipped.
            if (zone) zone->GetSceneObject()->SetActive(true);
        }
        // Emptying the list is also what makes IsDebugFogActive return false.
        kept.Clear();
    }
    ShowWeatherFogOverride(isActive);
}

bool IsDebugFogActive() { return !State().verticalFogDisableZones.IsEmpty(); }

bool SimulateFestivalDemo() { return false; }
void SetSimulateFestivalDemo(bool value) { Store(KEY_SIMULATE_FESTIVAL_DEMO, value); }

// No build of the game is the fair's.
bool IsFestivalDemoActive() { return false; }

bool IsDevWindValueSet() { return State().isDevWindValueSet; }
float DevWindValue() { return State().devWindValue; }

}  // namespace hollowmere::DevUtils
