#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// What the game's markup in texts stands for.
class LocaleReplacementRuleSet : public Object {};

}  // namespace MirelightTechnology
