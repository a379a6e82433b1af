#pragma once

#include "game/world/data/WgoData.h"

namespace hollowmere {

enum class ZombieType {
    Free,
    Crafter,
    Caretaker,
    ConveyorCrafter,
    Worker,
    Porter,
    Gardener,
    ConveyorTransporter,
    Fighter,
    Quarryman
};
enum class ZombieGardenerState { OnStation };

class ZombieWgoData : public WgoData {
public:
    // The empty item when none is equipped.
    Ref<Item> Weapon() const;
    Ref<Item> Hand() const;
    ZombieType GetZombieType() const;
    int GetMasteryLevelForTalentBranch(std::string_view branchId) const;

    Ref<Item> CaretakerPortableItem() const;
    ZombieGardenerState GardenerState() const;
    bool GardenerCanCarry(const Ref<Item>& item);
    bool GardenerRefusesGatherOrders() const;
    void SetZombieItem(const Ref<Item>& item);
    void OnAddOrgan(const Ref<Item>& item);
    void OnRemoveOrgan(const Ref<Item>& item);
};

}  // namespace hollowmere
