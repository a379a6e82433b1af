#include "game/foundation/platform/Platform.h"

#include "engine/platform/Application.h"

namespace MirelightTechnology {
namespace {

std::optional<PlatformType> forcedPlatformType;

}  // namespace

REFLECT_ENUM(PlatformType);

PlatformType Platform::Type() { return forcedPlatformType.value_or(CURRENT); }

void Platform::ForceDebugPlatform(PlatformType platformType) { forcedPlatformType = platformType; }

void Platform::ClearForcedPlatform() { forcedPlatformType.reset(); }

}  // namespace MirelightTechnology

namespace hollowmere {

REFLECT_ENUM(GamePlatform);

// The engine's platform kinds follow the same order, so that a test can stand in for a console.
GamePlatform GamePlatformResolver::Current() { return static_cast<GamePlatform>(Application::GetPlatformKind()); }

std::string GamePlatformResolver::ToTextureImporterPlatformName(GamePlatform platform) {
    switch (platform) {
        case GamePlatform::Switch: return "Switch";
        case GamePlatform::Switch2: return "Switch2";
        case GamePlatform::PS4: return "PS4";
        case GamePlatform::PS5: return "PS5";
        case GamePlatform::XboxOne: return "GameCoreXboxOne";
        case GamePlatform::XboxSeries: return "GameCoreScarlett";
        default: return "Standalone";
    }
}

}  // namespace hollowmere
