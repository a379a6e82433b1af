#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace hollowmere {

class SermonResultData;

class UIPrayReportWindowData : public MireWidgetDataBase {
public:
    Ref<SermonResultData> sermonResult;
    Callback<> onClosed;

    void Construct(Ref<SermonResultData> result, Callback<> closed) {
        sermonResult = std::move(result);
        onClosed = std::move(closed);
    }

private:
    REFLECTED(UIPrayReportWindowData);
};

// The report of a sermon: who came, what they gave, and what the prayer brought.
class UIPrayReportWindow : public MireWindow<UIPrayReportWindowData> {
private:
    REFLECTED(UIPrayReportWindow);
};

}  // namespace hollowmere
