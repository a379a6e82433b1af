#pragma once

#include "game/Prelude.h"

namespace engine {
class Sprite;
}

namespace hollowmere {

enum class CraftStatus;
enum class ItemType;

// The small pictures that tell why a craft cannot go on.
namespace CraftStatusIconHelper {

Ref<Sprite> GetCraftStatusIcon(CraftStatus status, ItemType itemType);
// A planting craft waits for the shovel.
Ref<Sprite> GetPlantingDigStatusIcon();

}  // namespace CraftStatusIconHelper
}  // namespace hollowmere
