#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace hollowmere {

class DropData;
class ZombieWgoData;

// The zombie that the worker window shows, lying as a body or standing as a worker.
class UIZombieWorkerWindowData : public MireWidgetDataBase {
public:
    enum class ZombieState { Body, Worker };

    Ref<ZombieWgoData> zombieWgoData;
    ZombieState state = ZombieState::Worker;

    void Construct(const Ref<ZombieWgoData>& zombie);
    // The zombie whose item lies as this drop.
    void Construct(const Ref<DropData>& dropData);

private:
    REFLECTED(UIZombieWorkerWindowData);

    // The data of the body grids, the equipment and the perks page.
    void FillCommon();
};

}  // namespace hollowmere
