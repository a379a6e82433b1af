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

// `talentId` names the branch whose mastery is missing.
Ref<Sprite> GetCraftStatusIcon(CraftStatus status, ItemType itemType, std::string_view talentId = {});
// A planting craft waits for the shovel.
Ref<Sprite> GetPlantingDigStatusIcon();
// The sprite's name, for the same arguments.
std::string CraftStatusIconName(CraftStatus status, ItemType itemType, std::string_view talentId = {});

}  // namespace CraftStatusIconHelper
}  // namespace hollowmere
