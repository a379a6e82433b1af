#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class DockPointData;
class ZombieWgoData;

// The player puts carried zombies onto the treadwheel's docks, where they power the zone, and takes them off again.
class PowerSourceInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    std::string CarriedZombieRefusal() override;

    bool HasNotOccupiedDockPoints() const;
    bool HasOccupiedDockPoints() const;
    bool HasWorkbenchExtension() const;

private:
    bool CanPutZombie();
    bool CanTakeZombie() const;
    void PutZombie();
    void TakeZombie();
    List<Ref<DockPointData>> ZombieDocks(bool occupied) const;
    Ref<ZombieWgoData> LastWalker() const;
};

}  // namespace hollowmere
