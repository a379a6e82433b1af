#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// Whose button prompts are shown.
enum class PlatformType { PC, XBox, PlayStation, Switch, Mobile, Switch2 };

namespace Platform {

inline constexpr PlatformType CURRENT = PlatformType::PC;

PlatformType Type();
void ForceDebugPlatform(PlatformType platformType);
void ClearForcedPlatform();

}  // namespace Platform
}  // namespace MirelightTechnology

namespace hollowmere {

// Whose graphics features and asset settings apply.
enum class GamePlatform { PC, Switch, Switch2, PS4, PS5, XboxOne, XboxSeries };

namespace GamePlatformResolver {

GamePlatform Current();
constexpr GamePlatform ResolveBuildPlatform() { return GamePlatform::PC; }
constexpr bool HasEditorOverride() { return false; }

// The key of the platform's texture and sound compression settings.
std::string ToTextureImporterPlatformName(GamePlatform platform);

}  // namespace GamePlatformResolver
}  // namespace hollowmere
