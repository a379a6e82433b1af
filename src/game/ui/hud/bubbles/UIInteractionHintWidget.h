#pragma once

#include "game/ui/hud/bubbles/UIInteractionHintWidgetData.h"

namespace engine {
class Image;
class LayoutElement;
class TextLabel;
}  // namespace engine

namespace hollowmere {

class UITalentIcon;
class UIToolIcon;

// One action: its text, or a lock when the tool or the mastery is missing, with the tool or talent that it needs.
class UIInteractionHintRow : public MireWidget<UIInteractionHintRowWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override;

private:
    REFLECTED(UIInteractionHintRow);

    void DrawToolAndTalent(const InteractionInfo& info);
    void DrawCustomIcon(const std::string& iconId);
    void FitLabel();

    Weak<TextLabel> label;
    Weak<LayoutElement> labelLayoutElement;
    float heightGamepad = 16;
    float heightKeyboard = 12;
    float widestLabel = 160;  // a longer text breaks into lines this wide
    Weak<UIToolIcon> toolIcon;
    Weak<UITalentIcon> talentIcon;
    Weak<Image> customIcon;
};

// The hints of the object that the player stands at, one row each.
class UIInteractionHintWidget : public MireWidget<UIInteractionHintWidgetData> {
public:
    void Redraw() override;
    void Hide() override {}
    void TestDraw() override;

private:
    REFLECTED(UIInteractionHintWidget);

    static void DrawOrHide(const Ref<UIInteractionHintRow>& row, const Ref<UIInteractionHintRowWidgetData>& record);

    Weak<UIInteractionHintRow> row1;
    Weak<UIInteractionHintRow> row2;
    Weak<UIInteractionHintRow> signRow;
};

}  // namespace hollowmere
