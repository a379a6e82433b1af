#include "game/crafting/Orders.h"

namespace hollowmere {

Ref<WgoData> OrderBase::GetRelatedWgoData() const {
    PENDING();
    return {};
}

bool FinishCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool StartCraftOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool DeliveryOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool PickupOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool PlantOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

bool GatherOrder::CanBeTakenBy(const Ref<ZombieWgoData>&) const {
    PENDING();
    return {};
}

}  // namespace hollowmere
