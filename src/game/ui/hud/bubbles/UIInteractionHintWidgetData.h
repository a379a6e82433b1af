#pragma once

#include "game/ui/framework/windows/MireWidget.h"
#include "game/world/interactions/InteractionInfo.h"

namespace hollowmere {

// One action of the object that the player stands at.
class UIInteractionHintRowWidgetData : public MireWidgetDataBase {
public:
    void Construct(InteractionInfo interactionInfo) { info = std::move(interactionInfo); }

    const InteractionInfo& GetInteractionInfo() const { return info; }

private:
    REFLECTED(UIInteractionHintRowWidgetData);

    InteractionInfo info;
};

// The actions of the object that the player stands at, two at most, and under them what its signs wait for.
class UIInteractionHintWidgetData : public MireWidgetDataBase {
public:
    static constexpr int MAX_ROWS = 2;

    void Construct(Ref<UIInteractionHintRowWidgetData> row) { rowData1 = std::move(row); }
    void Construct(List<Ref<UIInteractionHintRowWidgetData>> rows);

    Ref<UIInteractionHintRowWidgetData> RowData1() const { return rowData1; }
    Ref<UIInteractionHintRowWidgetData> RowData2() const { return rowData2; }
    Ref<UIInteractionHintRowWidgetData> SignRowData() const { return signRowData; }
    void SetSignRowData(Ref<UIInteractionHintRowWidgetData> row) { signRowData = std::move(row); }

private:
    REFLECTED(UIInteractionHintWidgetData);

    Ref<UIInteractionHintRowWidgetData> rowData1;
    Ref<UIInteractionHintRowWidgetData> rowData2;
    Ref<UIInteractionHintRowWidgetData> signRowData;  // none while the object shows no sign
};

}  // namespace hollowmere
