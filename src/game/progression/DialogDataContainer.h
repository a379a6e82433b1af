#pragma once

#include "game/Prelude.h"

namespace hollowmere {

namespace DialogDataContainer {

bool IsVoiceOverMuted(std::string localeKey);

}  // namespace DialogDataContainer

}  // namespace hollowmere
