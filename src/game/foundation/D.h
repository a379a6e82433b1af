#pragma once

#include "game/Prelude.h"

// Log shortcuts.
namespace MirelightTechnology::D {

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// The log is plain text: it shows neither the colour nor the context.
void LogColor(std::string_view text, Color color, const Ref<Object>& context = {});

}  // namespace MirelightTechnology::D
