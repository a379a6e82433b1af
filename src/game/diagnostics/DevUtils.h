#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// The channels of the developer's channel log; a mask of them is kept in the preferences.
enum class LogChannel { None = 0, Zombie = 1, Fighting = 2, Conveyor = 4 };

// Developer switches kept in the preferences. Shipped builds read them as off, except the native camera; a run
// started with DEVELOPER_TOOLS_ARGUMENT reads the stored log channels, so that the channel log writes.
namespace DevUtils {

inline constexpr const char* DEVELOPER_TOOLS_ARGUMENT = "--developer-tools";

inline constexpr const char* KEY_SKIP_MAIN_SCENE = "main_scene_skip";
inline constexpr const char* KEY_AUTO_SELECT_WGO = "auto_select_wgo";
inline constexpr const char* KEY_AUTO_SELECT_CONSTRUCTOR_PART = "auto_select_constructor_part";
inline constexpr const char* KEY_ENABLE_ANALYZER = "enable_analyzer";
inline constexpr const char* SKIP_QUEST_AUTO_START = "skip_quest_auto_start";
inline constexpr const char* KEY_SKIP_CAMERA_ANIMATION = "skip_camera_animation";
inline constexpr const char* KEY_NATIVE_CAMERA_DISABLED = "native_camera_disable";
inline constexpr const char* KEY_WORLD_UPSCALE_DISABLED = "world_upscale_disable";
inline constexpr const char* KEY_ZOMBIE_LOG = "zombie_log";
inline constexpr const char* KEY_LOG_CHANNELS = "log_channels";
inline constexpr const char* KEY_AUTOLOADER_SCENE = "scene_autoloader";
inline constexpr const char* KEY_SIMULATE_FESTIVAL_DEMO = "simulate_festival_demo";

// Endings and beginnings by which the world's mesh code tells mesh variants apart.
inline const List<std::string> MeshUnlitMaterialPostfixes = {"_ut", "-ut"};  // drawn without light
inline constexpr const char* MESH_BLACKOUT_MATERIAL_POSTFIX = "-blackout";
inline constexpr const char* MESH_MERGE_TECH_POSTFIX = "-MERGE";
inline constexpr const char* TREE_MESH_PREFIX = "tree_";
inline constexpr const char* TREE_LEAVES_MESH_PART = "_fm";
inline constexpr const char* MESH_SHADOW_POSTFIX_0 = "_sh";
inline constexpr const char* MESH_SHADOW_POSTFIX_1 = "-sh";
inline constexpr const char* MESH_SHADOW_POSTFIX_2 = "_sh2";
inline constexpr const char* MESH_SHADOW_POSTFIX_3 = "-sh2";
inline constexpr const char* MESH_WIND_CLOTH_POSTFIX = "-wind";
inline constexpr const char* GND_TEXTURE_SUFFIX = "gnd";
inline constexpr const char* SH_TEXTURE_SUFFIX = "sh";

// Each reads as off; the setters still store 1 or 0 under their keys.
bool SkipMainScene();
void SetSkipMainScene(bool value);
bool AutoSelectWgo();
void SetAutoSelectWgo(bool value);
bool AutoSelectConstructorPart();
void SetAutoSelectConstructorPart(bool value);
bool EnableAnalyzer();
void SetEnableAnalyzer(bool value);
bool SkipQuestAutoStart();
void SetSkipQuestAutoStart(bool value);
bool SkipCameraAnimation();
void SetSkipCameraAnimation(bool value);

// Whether the world is drawn by the native camera; a developer can switch it off in the preferences.
bool IsNativeCameraInUse();
void SetNativeCameraInUse(bool inUse);
// The pixel size used before a resolution is chosen: 1 while the native camera is in use, else 2.
int PixelSize();
void SetCameraRenderType(bool isNativeCameraInUse);
bool IsWorldUpscaleEnabled();
void SetWorldUpscaleEnabled(bool enabled);

// The mask of LogChannel values whose lines the channel log writes.
int EnabledLogChannels();
void SetEnabledLogChannels(int mask);
bool IsLogChannelEnabled(LogChannel channel);
void SetLogChannelEnabled(LogChannel channel, bool enabled);
void ToggleLogChannel(LogChannel channel);
int GetAllLogChannelsMask();
bool ZombieLog();
void SetZombieLog(bool value);

// The scenes that are played in, as opposed to menus and cinematics; a new set on every call.
OrderedSet<std::string> GameplayScenes();
std::string GetTextureGndPostfix(bool isConstructor);
std::string GetTextureShPostfix(bool isConstructor);

// Hides the fog: the vertical fog's disable zones are switched off and the weather's fog opacity is overridden.
void SetDebugFogState(bool isActive);
bool IsDebugFogActive();

bool SimulateFestivalDemo();
void SetSimulateFestivalDemo(bool value);
// The build shown at fairs: voice-over is off, and a new game starts at once.
bool IsFestivalDemoActive();

// With the developer tools, Shift+F9 opens and closes the buttons test window. Called once a frame.
void TickDeveloperTools();

// A wind override for experiments; nothing reads it.
bool IsDevWindValueSet();
float DevWindValue();

}  // namespace DevUtils

// A log that writes a line only while its channel is switched on: "#zombie# text".
namespace FeatureLog {

void Log(LogChannel channel, std::string_view message);
void Log(LogChannel channel, std::string_view message, std::string_view context);
void Warn(LogChannel channel, std::string_view message);
void Error(LogChannel channel, std::string_view message);
// The channel's name in lower case.
std::string Tag(LogChannel channel);

}  // namespace FeatureLog

}  // namespace hollowmere
