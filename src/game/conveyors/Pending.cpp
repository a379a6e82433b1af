/*
 * Registers the conveyor animation orchestrator for reflection as a Behaviour without reflected
 * fields; the bodies for registering, unregistering and setting a state consist of the PENDING
 * macro alone.
 */
#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorSystemAnimationOrchestrator, Behaviour) {}

void ConveyorSystemAnimationOrchestrator::Register(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::Unregister(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::SetState(std::string) { PENDING(); }
}  // namespace hollowmere
