#pragma once

#include "game/Prelude.h"

namespace hollowmere {

// Selects the voice-over pack of a language.
namespace VoiceOverModLoader {

void Refresh(std::string language);
bool IsActive();
std::string ActiveLanguage();

}  // namespace VoiceOverModLoader

}  // namespace hollowmere
