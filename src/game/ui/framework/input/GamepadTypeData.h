#pragma once

#include "game/foundation/MireSingletonSO.h"

namespace MirelightTechnology {

class GamepadTypeData : public MireSingletonSO<GamepadTypeData> {};

}  // namespace MirelightTechnology
