#include "game/crafting/GardenTabletWorldIconLogic.h"

#include "game/definitions/GameBalance.h"
#include "game/definitions/WGODef.h"

namespace hollowmere {

bool GardenTabletWorldIconLogic::IsGardenTablet(std::string_view wgoId) {
    if (wgoId.empty()) return false;
    if (const Ref<GameBalance> balance = GameBalance::Me()) {
        if (balance->HasWgoIdByGroup(GARDEN_TABLETS_GROUP, wgoId)) return true;
        const Ref<WGODef> definition = balance->GetDataOrNull<WGODef>(wgoId);
        if (definition && definition->wgoGroup == GARDEN_TABLETS_GROUP) return true;
    }
    return wgoId.starts_with(GARDEN_TABLET_PREFIX);
}

}  // namespace hollowmere
