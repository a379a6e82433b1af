#pragma once

#include "game/scripting/nodes/HMCustomFlowNode.h"

namespace hollowmere {

class WgoData;

// The finish nodes of the zombie work sites. Each puts its station's current output into the zone's storages and
// clears the craft; the site's station handler calls `FinishCraft` too when the keeper takes the zombie off.
class Flow_FinishZombieMineCraft final : public HMCustomFlowNode {
public:
    static void FinishCraft(Ref<WgoData> station, bool startAnother);

private:
    REFLECTED(Flow_FinishZombieMineCraft);
    void RegisterPorts() override;
};

class Flow_FinishZombieSawmillCraft final : public HMCustomFlowNode {
public:
    static void FinishCraft(Ref<WgoData> station, bool startAnother);

private:
    REFLECTED(Flow_FinishZombieSawmillCraft);
    void RegisterPorts() override;
};

class Flow_FinishZombieClayCraft final : public HMCustomFlowNode {
public:
    static void FinishCraft(Ref<WgoData> station, bool startAnother);

private:
    REFLECTED(Flow_FinishZombieClayCraft);
    void RegisterPorts() override;
};

class Flow_FinishZombieSandCraft final : public HMCustomFlowNode {
public:
    static void FinishCraft(Ref<WgoData> station, bool startAnother);

private:
    REFLECTED(Flow_FinishZombieSandCraft);
    void RegisterPorts() override;
};

}  // namespace hollowmere
