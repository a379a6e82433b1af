#include "game/ui/windows/character/UIZombieWorkerWindowData.h"

#include "engine/reflect/Reflect.h"
#include "game/gameflow/MainGame.h"
#include "game/items/drops/DropData.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT_ENUM(UIZombieWorkerWindowData::ZombieState);

REFLECT(UIZombieWorkerWindowData, MireWidgetDataBase) {
    FIELD(zombieWgoData);
    FIELD(state);
}

void UIZombieWorkerWindowData::Construct(const Ref<ZombieWgoData>& zombie) {
    zombieWgoData = zombie;
    state = ZombieState::Worker;
    FillCommon();
}

// The zombie item and the zombie record share their unique id.
void UIZombieWorkerWindowData::Construct(const Ref<DropData>& dropData) {
    const Ref<ZombieSystemData> zombies = MainGame::GetZombieSystemData();
    zombieWgoData = zombies && dropData ? zombies->GetZombie(dropData->UniqueId()) : nullptr;
    state = ZombieState::Body;
    FillCommon();
}

}  // namespace hollowmere
