/*
 * Fills the map page's record from a save; without a save the player data is null, while the other
 * values are still set.
 */
#include "engine/reflect/Reflect.h"
#include "game/saves/GameSave.h"
#include "game/ui/windows/character/MapPageWidget.h"

namespace hollowmere {

REFLECT(MapPageWidgetData, MireWidgetDataBase) {}

void MapPageWidgetData::Construct(const Ref<GameSave>& save, bool interactable, std::string milestone) {
    playerData = save ? save->playerData : nullptr;
    milestonesInteractable = interactable;
    currentMilestone = std::move(milestone);
}

}  // namespace hollowmere
