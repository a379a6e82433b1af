#pragma once

#include "engine/reflect/Document.h"
#include "game/Prelude.h"

namespace hollowmere {

class SaveSlotData;

// The "gameStatus" of a report: where the game stands, what is loaded and which mods are in play.
namespace BugReportGameStatus {

Document Build(const Ref<SaveSlotData>& slot);

}  // namespace BugReportGameStatus

}  // namespace hollowmere
