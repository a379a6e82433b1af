#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

namespace MireLoc {

std::string GetCurrentLocaleCode();

}  // namespace MireLoc

}  // namespace MirelightTechnology
