#pragma once

#include "game/Prelude.h"
#include "game/ui/framework/windows/MireWidget.h"
#include "game/ui/tooltips/LinkedEntityWidgetData.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

// A small clickable picture of another entity: it highlights on hover, explains the entity in the tooltip and runs
// its click action.
class LinkedEntityWidget : public MireWidget<LinkedEntityWidgetData> {
public:
    Ref<LinkedEntityWidgetData> WidgetData() const { return data; }
    Ref<MireButton> Button() const { return button; }

    void Redraw() override;
    void TestDraw() override;
    void OnOver();
    void OnOut();

protected:
    void OnCreate() override;
    void OnDisable() override;
    Ref<Image> Background() const { return background; }

private:
    REFLECTED(LinkedEntityWidget);

    void OnClick();
    void SetSelectionFrameShown(bool shown);

    Weak<MireButton> button;
    Weak<Image> background;
    Weak<SceneObject> selectionFrame;
    Weak<Image> icon;
    Weak<Image> qualityIcon;
    Weak<TextLabel> fontIcon;
    Weak<TextLabel> label;
    Weak<TextStyleComponent> labelStyleComponent;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    Weak<Image> blockerImage;  // optional
};

// A chip followed by the entity's kind and name. Not for resources or days.
class LinkedEntityWidgetWithText : public LinkedEntityWidget {
public:
    void Redraw() override;

private:
    REFLECTED(LinkedEntityWidgetWithText);

    Weak<TextLabel> text;
    Ref<TextStyle> prefixStyle;
    Ref<TextStyle> headerStyle;
};

}  // namespace hollowmere
