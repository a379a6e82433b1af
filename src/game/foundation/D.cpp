/*
 * Thin wrappers that pass text on to the engine's log; only Log adds a prefix, "#inner# ", to its
 * messages.
 */
#include "game/foundation/D.h"

namespace MirelightTechnology::D {

void Log(std::string_view text) { engine::Log::Message("#inner# {}", text); }

void LogWarning(std::string_view text) { engine::Log::Warning(text); }

void LogError(std::string_view text) { engine::Log::Error(text); }

void LogColor(std::string_view text, Color, const Ref<Object>&) { engine::Log::Message(text); }

}  // namespace MirelightTechnology::D
