#pragma once

#include <array>

#include "game/foundation/Direction.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class GameScene;
class ZombieWgoData;

// A station that a carried zombie is put on to work there and taken off again. The press puts the carried zombie
// down while the station is free, or else takes its zombie back when the keeper has a hand free; either way the
// keeper's interaction is reset afterwards.
class ZombieWorkStationInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& interactor) override;
    bool Interact2(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool HasInteraction2(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;
    // The scene the keeper stands in, where a zombie he puts down goes.
    static std::string SceneIdOf(const Ref<PlayerController>& player);

protected:
    bool HasWorker() const;
    Ref<ZombieWgoData> WorkerZombie() const;
    static bool HasFreeCarrySlot();
    bool CanPutZombie();
    bool CanTakeWorker() const { return HasWorker() && HasFreeCarrySlot(); }
    // The player who pressed, or else the one who stands at the station.
    Ref<PlayerController> Presser(const Ref<PlayerController>& interactor) const;

    // Brings the carried zombie out of the store onto the station and gives it its role.
    virtual void PutZombie(const Ref<PlayerController>& player, const Ref<Item>& zombieItem) = 0;
    // Releases the station's zombie; the base then stores it for the keeper.
    virtual void ReleaseZombie(const Ref<ZombieWgoData>& zombie);
    virtual bool MayTakeZombies() const { return true; }
    // The hint rows once the base has none; by default those of a work place.
    virtual void AddHints(InteractionInfos& infos);

    // The station's dock point for a worker nearest to the player, with its record; false when it has none.
    bool TryGetNearestWorkerDock(const Ref<PlayerController>& player, Vector3& position, Direction& direction,
                                 Ref<class DockPointData>& record) const;
    // The station's navigation point of that id, or the station itself when it lacks one.
    void GetStationPoint(std::string_view pointId, Vector3& position, Direction& direction) const;
    void NotifyZoneChanged() const;
    // Gives the zombie's view the station's head that matches its own head; heads are numbered from 1050.
    static void SetupZombieVisual(const Ref<ZombieWgoData>& zombie, const std::array<int, 9>& heads, int defaultHead);

private:
    REFLECTED(ZombieWorkStationInteractionHandler);

    void TakeZombie(const Ref<ZombieWgoData>& zombie);
};

}  // namespace hollowmere
