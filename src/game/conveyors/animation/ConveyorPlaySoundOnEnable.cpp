#include "game/conveyors/animation/ConveyorPlaySoundOnEnable.h"

#include "engine/reflect/Reflect.h"
#include "game/conveyors/animation/ConveyorSoundSystem.h"

namespace hollowmere {

REFLECT(ConveyorPlaySoundOnEnable, PlaySoundOnEnable) { FIELD(massMultiplier); }

void ConveyorPlaySoundOnEnable::OnEnable() { ConveyorSoundSystem::Instance()->Register(this); }

void ConveyorPlaySoundOnEnable::OnDisable() {
    if (const Ref<ConveyorSoundSystem> system = ConveyorSoundSystem::Registered()) system->Unregister(this);
}

void ConveyorPlaySoundOnEnable::OnDestroy() {
    if (const Ref<ConveyorSoundSystem> system = ConveyorSoundSystem::Registered()) system->Unregister(this);
}

}  // namespace hollowmere
