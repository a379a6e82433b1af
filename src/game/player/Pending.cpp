/*
 * Registers PlayerFishingComponent with the reflection system as a Behaviour; the body is empty,
 * so no field or method of it is listed here.
 */
#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerView.h"
#include "game/player/customization/PlayerSkinHelper.h"
#include "game/player/customization/SkinChangerHM2.h"
#include "game/player/customization/SkinPresetHM2.h"
#include "game/player/fishing/PlayerFishingComponent.h"

namespace hollowmere {

REFLECT(PlayerFishingComponent, Behaviour) {}

}  // namespace hollowmere
