#include "engine/reflect/Reflect.h"
#include "game/conveyors/ConveyorAnimator.h"
#include "game/conveyors/ConveyorCellStationComponent.h"
#include "game/conveyors/ConveyorComponent.h"
#include "game/conveyors/ConveyorMovableItemData.h"
#include "game/conveyors/ConveyorPickupOrder.h"
#include "game/conveyors/ConveyorPreset.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/conveyors/ConveyorWgoData.h"

namespace hollowmere {

void ConveyorSystem::AddConveyorObject(const Ref<ConveyorComponent>&) { PENDING(); }

bool ConveyorPickupOrder::IsStale() const {
    PENDING();
    return {};
}

bool ConveyorSystem::HasEnoughPower() const {
    PENDING();
    return {};
}

Ref<WorldZoneData> ConveyorSystem::ConveyorWorldZone() const {
    PENDING();
    return {};
}

void ConveyorSystem::CustomUpdate(float) { PENDING(); }

void ConveyorWgoData::Construct(ConveyorElementType, std::string, Vector3, std::string) { PENDING(); }

void ConveyorCellStationComponent::RemoveConveyorPickupOrders() { PENDING(); }

Ref<ConveyorComponent> ConveyorWgoData::GetConveyorComponent() const {
    PENDING();
    return {};
}

void ConveyorSystem::Init() { PENDING(); }

void ConveyorPreset::LoadPreset(std::string) { PENDING(); }

REFLECT(ConveyorSystemData, Object) { FIELD(isInitialized); }

REFLECT(ConveyorMovableItemData, Object) { FIELD(itemId); }

REFLECT(ConveyorAnimator, Behaviour) {}

void ConveyorAnimator::Register() { PENDING(); }

void ConveyorAnimator::Unregister() { PENDING(); }

bool ConveyorSystemData::ContainsConveyorComponent(const Ref<ConveyorComponent>&) const {
    PENDING();
    return {};
}

void ConveyorComponent::DisconnectChilds() { PENDING(); }

void ConveyorSystem::RemoveConveyorObject(const Ref<ConveyorComponent>&) { PENDING(); }

const List<SGuid>& ConveyorWgoData::HardConnectedWGOs() const {
    PENDING();
    static const List<SGuid> none;
    return none;
}

void ConveyorSystemData::PrepareForGame(const Ref<WorldData>&) { PENDING(); }

}  // namespace hollowmere
