#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/crafting/Orders.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/MultiInventory.h"
#include "game/navigation/movement/MovementComponent.h"
#include "game/navigation/physics/DockPoint.h"
#include "game/player/PlayerData.h"
#include "game/rendering/palettes/ColorReplacePalette.h"
#include "game/zombies/ZombieCustomizationConfig.h"
#include "game/zombies/ZombieDeliveryIndication.h"
#include "game/zombies/ZombiePorterSystem.h"
#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystem.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

}  // namespace hollowmere
