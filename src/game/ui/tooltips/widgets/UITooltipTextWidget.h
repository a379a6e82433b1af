#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

// Only these two are used: nearly every line is centred; a text tooltip's body without a header is justified.
enum class TooltipTextAlignment { Center, JustifiedTop };

// One line of a tooltip, its markup already applied.
class UITooltipTextWidgetData : public MireWidgetDataBase {
public:
    void Construct(std::string text, TooltipTextAlignment alignment = TooltipTextAlignment::Center,
                   Ref<MirelightTechnology::TextStyle> style = {});

    std::string Text;
    TooltipTextAlignment TextAlignment = TooltipTextAlignment::Center;
    Ref<MirelightTechnology::TextStyle> TextStyle;  // none keeps the template's look
};

class UITooltipTextWidget : public MireWidget<UITooltipTextWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;
    // Wraps the text within that share of the width it takes now, where the bubble has too little room for it.
    void NarrowTo(float share);
    // That share of the width, where the label's words all fit in it whole; else the width as it is.
    static float NarrowedWidth(TextLabel& label, float width, float share);
    // Lets the lines run up to that share of their usual longest, where fewer, longer lines find a free place.
    void WidenTo(float share);

private:
    REFLECTED(UITooltipTextWidget);

    void FitWidthToText();

    Weak<TextLabel> label;
    Weak<TextStyleComponent> textStyleComponent;
    Weak<LayoutElement> layoutElement;  // takes the line's width
    float maxLineWidth = 150;           // longer lines wrap
};

// A line across the tooltip, with room above and below it.
class UITooltipSeparatorWidgetData : public MireWidgetDataBase {
public:
    void Construct() {}
    void Construct(int down, int up);

    int spaceDown = 0;
    int spaceUp = 0;
};

class UITooltipSeparatorWidget : public MireWidget<UITooltipSeparatorWidgetData> {
public:
    void Draw(Ref<UITooltipSeparatorWidgetData> record) override;
    void Hide() override {}
    void TestDraw() override {}

private:
    REFLECTED(UITooltipSeparatorWidget);

    Weak<RectTransform> up;
    Weak<RectTransform> down;
};

}  // namespace hollowmere
