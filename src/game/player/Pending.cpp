#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMouseCombatHandler.h"
#include "game/player/PlayerPhysicalBody.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/fishing/PlayerFishingComponent.h"

namespace hollowmere {

void PlayerSkinHelper::ApplyPlayerColorsByData(const Ref<PlayerCustomizationData>&, bool) { PENDING(); }

void PlayerSkinHelper::ApplyArmorColorsByIndex(int, bool) { PENDING(); }

void PlayerPhysicalBody::InitNetworkPlayer(const Ref<NetworkPlayer>&) { PENDING(); }

void PlayerMouseCombatHandler::Update() { PENDING(); }

bool MouseAimHelper::IsPointerOverUI() {
    PENDING();
    return false;
}

REFLECT(PlayerFishingComponent, Behaviour) {}

}  // namespace hollowmere
