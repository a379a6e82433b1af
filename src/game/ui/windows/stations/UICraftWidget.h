#pragma once

#include "game/ui/windows/stations/UIBaseCraftWidget.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UIMixItemCell;

class UICraftWidgetData : public UIBaseCraftWidgetData {};

// A recipe entry with its description, an add-to-queue button and, for a mix with a boost, the boost's cell.
class UICraftWidget : public UIBaseCraftWidget<UICraftWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void DeInit() override;
    void TestDraw() override {}

private:
    REFLECTED(UICraftWidget);

    void DrawBoostItemCell();

    Weak<TextLabel> description;
    Weak<UIMixItemCell> boostItemCell;
};

}  // namespace hollowmere
