#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/hud/bubbles/IBubbleDrawable.h"

namespace hollowmere {

class WgoData;

// A conveyor cell whose line has no power.
class UIConveyorNoPowerIconWidgetData : public MireWidgetDataBase, public IStationSignData {
public:
    std::string WhatItWaitsFor() const override;

private:
    REFLECTED(UIConveyorNoPowerIconWidgetData);
};

// A zombie that cannot put its items away.
class UIZombieNoStorageIconWidgetData : public MireWidgetDataBase, public IStationSignData {
public:
    std::string WhatItWaitsFor() const override;

private:
    REFLECTED(UIZombieNoStorageIconWidgetData);
};

// An icon over a workbench or an extension, or over a station that lacks a caretaker.
class UIWorkbenchAdditionWorldIconWidgetData : public MireWidgetDataBase, public IStationSignData {
public:
    std::string IconId;
    bool IsInRange = false;
    bool ShowBackground = true;
    std::string CrossIconId;  // empty for none
    std::string WaitTextId;   // what a station's sign waits for; empty over the pieces placed in building mode

    void Construct(std::string iconId, bool isInRange, bool showBackground = true, std::string crossIconId = {}) {
        IconId = std::move(iconId);
        IsInRange = isInRange;
        ShowBackground = showBackground;
        CrossIconId = std::move(crossIconId);
    }

    static Ref<UIWorkbenchAdditionWorldIconWidgetData> StationWithoutCaretaker();
    static Ref<UIWorkbenchAdditionWorldIconWidgetData> NoCaretakerInZone();

    std::string WhatItWaitsFor() const override;

private:
    REFLECTED(UIWorkbenchAdditionWorldIconWidgetData);
};

// An icon with a value: a quality, a count of fuel, days left.
class UIQualityTooltipWidgetData : public MireWidgetDataBase {
public:
    std::string IconName;
    Ref<WgoData> wgoData;  // its quality is shown when there is no value text
    std::string ValueText;
    bool HasValueOverride = false;
    // Under the pointer: whose value it is and what it counts; none for a value that needs no words.
    std::string MeaningHeader;
    std::string Meaning;

    void Construct(std::string iconName, Ref<WgoData> record) {
        IconName = std::move(iconName);
        wgoData = std::move(record);
    }
    void Construct(std::string iconName, std::string valueText) {
        IconName = std::move(iconName);
        ValueText = std::move(valueText);
        HasValueOverride = true;
    }
    void Construct(std::string iconName, std::string valueText, std::string meaningHeader, std::string meaning) {
        Construct(std::move(iconName), std::move(valueText));
        MeaningHeader = std::move(meaningHeader);
        Meaning = std::move(meaning);
    }

private:
    REFLECTED(UIQualityTooltipWidgetData);
};

}  // namespace hollowmere
