#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSoundSystem.h"
#include "game/conveyors/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorSystemAnimationOrchestrator, Behaviour) {}
REFLECT(ConveyorSoundSystem, Behaviour) {}

void ConveyorSystemAnimationOrchestrator::Register(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::Unregister(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::SetState(std::string) { PENDING(); }
void ConveyorSoundSystem::PauseSounds() { PENDING(); }
void ConveyorSoundSystem::PlaySounds() { PENDING(); }
}  // namespace hollowmere
