#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class BuildController;
class CraftComponent;
class ConveyorComponent;
class FightingAgent;
class IWorker;
class Inventory;
class PlayerWorkComponent;
class Wgo;
class WgoData;
class WgoPart;
class ZombieWgoData;

// What the visual rules of one part look at. The flags are worked out once per evaluation pass and shared by all the
// rules of that pass; the rest is read through the chain part, view, record, and is none where a link is missing.
class ConditionalDrawerContext : public Object {
public:
    void Construct(const Ref<WgoPart>& wgoPart, const Ref<BuildController>& buildController);

    Ref<WgoPart> GetWgoPart() const { return wgoPart; }
    Ref<BuildController> GetBuildController() const { return buildController; }
    Ref<WgoData> GetWgoData() const;
    Ref<Inventory> GetInventory() const;
    Ref<CraftComponent> GetCraftComponent() const;
    // Only on a conveyor's record.
    Ref<ConveyorComponent> GetConveyorComponent() const;
    Ref<ZombieWgoData> GetZombieWgoData() const;
    // None without a player.
    Ref<PlayerWorkComponent> PlayerWorkComp() const;
    // On the part's own object.
    Ref<FightingAgent> GetFightingAgent() const;

    bool IsInWork() const { return isInWork; }
    bool HasWorker() const { return hasWorker; }
    bool IsCraftStarted() const { return isCraftStarted; }
    // False during a full evaluation of all rules.
    bool IsCalledFromEvent() const { return isCalledFromEvent; }
    bool IsFightingAgentActive() const { return isFightingAgentActive; }
    void SetIsFightingAgentActive(bool value) { isFightingAgentActive = value; }
    bool IsBuildingModeActive() const { return isBuildingModeActive; }
    bool IsZombieCareTakerOnStation() const { return isZombieCareTakerOnStation; }

    void UpdateCachedValues(bool fromCalledEvent);

    // Whether the worker is busy at the object of that view: the player swinging his tool, a zombie crafting.
    static bool IsWorkerAtWork(const Ref<IWorker>& worker, const Ref<Wgo>& view);

private:
    bool IsBuildModeOn() const;
    bool IsFightingAgentValid() const;
    bool IsCaretakerOnStation() const;
    bool ComputeIsInWork(const Ref<WgoData>& data) const;

    Weak<BuildController> buildController;
    Weak<WgoPart> wgoPart;
    bool isInWork = false;
    bool hasWorker = false;
    bool isCraftStarted = false;
    bool isCalledFromEvent = false;
    bool isFightingAgentActive = false;
    bool isBuildingModeActive = false;
    bool isZombieCareTakerOnStation = false;
};

}  // namespace hollowmere
