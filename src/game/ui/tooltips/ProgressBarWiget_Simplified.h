#pragma once

#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Slider;
}  // namespace engine

namespace hollowmere {

class CraftDef;

class ProgressBarWidget_SimplifiedData : public MireWidgetDataBase {
public:
    void Construct(int cells, int green, int red, Ref<CraftDef> craft) {
        cellCount = cells;
        greenValue = green;
        redValue = red;
        craftDef = std::move(craft);
    }

    int cellCount = 0;
    int greenValue = 0;
    int redValue = 0;
    Ref<CraftDef> craftDef;
};

// A compact bar of cells, seven pixels each, with a green fill, a red fill and markers at given cells.
class ProgressBarWiget_Simplified : public MireWidget<ProgressBarWidget_SimplifiedData> {
public:
    // Redraws only when a value changed or the bar was hidden.
    void Apply(int cellCount, int greenValue, int redValue, const Ref<CraftDef>& craftDef);
    void Redraw() override;
    void TestDraw() override;

    // None without a green slider.
    Ref<RectTransform> GreenFillRect() const;

    static constexpr int CELL_PIXEL_WIDTH = 7;

private:
    REFLECTED(ProgressBarWiget_Simplified);

    bool HoldsValues(int cellCount, int greenValue, int redValue, const Ref<CraftDef>& craftDef) const;
    void FillSliders(int cells);
    void PlaceMarkers();

    Weak<Slider> greenBarSlider;
    Weak<LayoutElement> greenBarLayoutElement;
    Weak<Slider> redBarSlider;
    Weak<Image> bgImage;
    Weak<RectTransform> bronzeIconRectTr;
    Weak<RectTransform> silverIconRectTr;
    Weak<RectTransform> goldIconRectTr;
    Weak<RectTransform> brokenHeartIconRectTr;
    Weak<RectTransform> heartIconRectTr;
};

}  // namespace hollowmere
