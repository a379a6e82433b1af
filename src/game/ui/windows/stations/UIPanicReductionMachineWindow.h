#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class WgoData;

// The panic reduction machine that the window shows: its days left, its upgrade and what it may be loaded with.
class UIPanicReductionMachineWindowData : public MireWidgetDataBase {
public:
    Ref<WgoData> wgoData;

    void Construct(Ref<WgoData> machine) { wgoData = std::move(machine); }

private:
    REFLECTED(UIPanicReductionMachineWindowData);
};

class UIPanicReductionMachineWindow : public MireWindow<UIPanicReductionMachineWindowData> {
private:
    REFLECTED(UIPanicReductionMachineWindow);
};

}  // namespace hollowmere
