#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class GameSave;

namespace SaveCodeFixes_Helper {

void PushPlayerOutOfBed(const Ref<GameSave>& gameSave);

}  // namespace SaveCodeFixes_Helper

}  // namespace hollowmere
