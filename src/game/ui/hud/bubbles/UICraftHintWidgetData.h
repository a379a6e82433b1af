#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace hollowmere {

class CraftComponent;
class CraftElementBase;
class IWorker;

// The craft under way at a station: its output, its ticks and its queue.
class UICraftHintWidgetData : public MireWidgetDataBase, public IStationSignData {
public:
    Ref<CraftComponent> craftComponent;
    bool IsPlantingCraft = false;  // when the record was made

    void Construct(Ref<CraftComponent> component);

    Ref<CraftElementBase> CraftElement() const;
    Ref<IWorker> Worker() const;
    std::string WhatItWaitsFor() const override;

private:
    REFLECTED(UICraftHintWidgetData);
};

}  // namespace hollowmere
