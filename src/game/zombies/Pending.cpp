#include "game/zombies/ZombieSkinHelper.h"
#include "game/zombies/ZombieSystemData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

void ZombieWgoData::OnRemoveOrgan(const Ref<Item>&) { PENDING(); }

void ZombieWgoData::OnAddOrgan(const Ref<Item>&) { PENDING(); }

void ZombieWgoData::SetZombieItem(const Ref<Item>&) { PENDING(); }

Ref<ZombieWgoData> ZombieSystemData::GetZombie(const SGuid&) const {
    PENDING();
    return {};
}

Ref<Item> ZombieWgoData::Hand() const {
    PENDING();
    return {};
}

ZombieType ZombieWgoData::GetZombieType() const {
    PENDING();
    return {};
}

int ZombieWgoData::GetMasteryLevelForTalentBranch(std::string_view) const {
    PENDING();
    return {};
}

Ref<Item> ZombieWgoData::CaretakerPortableItem() const {
    PENDING();
    return {};
}

ZombieGardenerState ZombieWgoData::GardenerState() const {
    PENDING();
    return {};
}

bool ZombieWgoData::GardenerCanCarry(const Ref<Item>&) {
    PENDING();
    return {};
}

bool ZombieWgoData::GardenerRefusesGatherOrders() const {
    PENDING();
    return {};
}

ZombieSkinHelper::Roll ZombieSkinHelper::RollZombie(std::string_view) {
    PENDING();
    return {};
}

}  // namespace hollowmere
