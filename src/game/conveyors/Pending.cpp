#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorAnimator.h"
#include "game/conveyors/ConveyorConnectorHint.h"
#include "game/conveyors/ConveyorPreset.h"
#include "game/conveyors/ConveyorSoundSystem.h"
#include "game/conveyors/ConveyorSystemAnimationOrchestrator.h"
#include "game/conveyors/ConveyorWgoData.h"
#include "game/conveyors/ConveyorWorkbenchBuildConnector.h"
#include "game/conveyors/ConveyorWorkbenchComponent.h"
#include "game/crafting/CraftComponent.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

REFLECT(ConveyorWorkbenchComponent, ConveyorComponent) {
    FIELD(connectedInWgoDataUniqueId);
    FIELD(connectedOutWgoDataUniqueId);
    FIELD(occupiedConnectorsData);
}
REFLECT(ConveyorPreset, Object) {
    FIELD(presetName);
    FIELD(wgoData);
    FIELD(workers);
    FIELD(carouselWorkers);
    FIELD(extensions);
}
REFLECT(ConveyorAnimator, Behaviour) {}
REFLECT(ConveyorSystemAnimationOrchestrator, Behaviour) {}
REFLECT(ConveyorSoundSystem, Behaviour) {}

// The workbench

void ConveyorWorkbenchComponent::Init() { PENDING(); }
void ConveyorWorkbenchComponent::DeInit() { PENDING(); }
void ConveyorWorkbenchComponent::GetEndElement(List<Ref<ConveyorComponent>>&) { PENDING(); }
void ConveyorWorkbenchComponent::DoJob(const Ref<ConveyorComponent>&) { PENDING(); }
bool ConveyorWorkbenchComponent::Connect(const Ref<ConveyorWgoData>&, ConveyorConnectionType, Direction) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::Disconnect(const Ref<ConveyorWgoData>&, ConveyorConnectionType) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::DisconnectChilds() {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::HandleCycleDependency(const Ref<ConveyorComponent>&) { PENDING(); }
List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorInWgoDataList() const {
    PENDING();
    return {};
}
List<Ref<ConveyorWgoData>> ConveyorWorkbenchComponent::ConveyorOutWgoDataList() const {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::TryGetConnectorDirection(const SGuid&, Direction&) const {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::DoJobIn() { PENDING(); }
void ConveyorWorkbenchComponent::DoJobOut() { PENDING(); }
void ConveyorWorkbenchComponent::DoJobOutForce(CraftComponentStatus) { PENDING(); }
bool ConveyorWorkbenchComponent::GetItemFromConveyor(const Ref<ConveyorWgoData>&) {
    PENDING();
    return {};
}
bool ConveyorWorkbenchComponent::PutItemToConveyor(const Ref<ConveyorWgoData>&) {
    PENDING();
    return {};
}
void ConveyorWorkbenchComponent::TryFinishNormalCraft() { PENDING(); }
void ConveyorWorkbenchComponent::TryStartOrFinishAutoCraft() { PENDING(); }
// Presets

bool ConveyorPreset::SaveLayoutToPreset(std::string) {
    PENDING();
    return {};
}
void ConveyorPreset::LoadPreset(std::string) { PENDING(); }
void ConveyorPreset::ApplyPreset(const Ref<ConveyorPreset>&) { PENDING(); }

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
