#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorAnimator.h"
#include "game/conveyors/ConveyorConnectorHint.h"
#include "game/conveyors/ConveyorSoundSystem.h"
#include "game/conveyors/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/ConveyorWorkbenchBuildConnector.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorAnimator, Behaviour) {}
REFLECT(ConveyorSystemAnimationOrchestrator, Behaviour) {}
REFLECT(ConveyorSoundSystem, Behaviour) {}

void ConveyorAnimator::Register() { PENDING(); }
void ConveyorAnimator::Unregister() { PENDING(); }

void ConveyorSystemAnimationOrchestrator::Register(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::Unregister(const Ref<ConveyorSystemAnimator>&) { PENDING(); }
void ConveyorSystemAnimationOrchestrator::SetState(std::string) { PENDING(); }
void ConveyorSoundSystem::PauseSounds() { PENDING(); }
void ConveyorSoundSystem::PlaySounds() { PENDING(); }

REFLECT(ConveyorConnectorHint, Behaviour) {
    FIELD(icon);
    FIELD(yOffset);
}
void ConveyorConnectorHint::Display(const Ref<BuildConnector>&) { PENDING(); }
void ConveyorConnectorHint::Remove() { PENDING(); }
void ConveyorConnectorHint::UpdatePos() { PENDING(); }
void ConveyorConnectorHint::OnAfterFrame() {}
Direction ConveyorConnectorHint::GetOppositeSide(Direction) {
    PENDING();
    return {};
}

REFLECT(ConveyorWorkbenchBuildConnector, BuildConnector) {
    FIELD(direction);
    FIELD(customHintPoint);
}
bool ConveyorWorkbenchBuildConnector::TryConnect(const Ref<Wgo>&) {
    PENDING();
    return {};
}
Direction ConveyorWorkbenchBuildConnector::GetDirection() const {
    PENDING();
    return {};
}
Ref<Transform> ConveyorWorkbenchBuildConnector::HintPoint() const {
    PENDING();
    return {};
}

}  // namespace hollowmere
