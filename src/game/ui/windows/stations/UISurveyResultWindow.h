/*
 * Declares the survey result window together with the record that opens it. The opener wraps an
 * item definition in the record, and the window reads it again at each Redraw.
 */
#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class ItemDef;
class UIDialogWindowButton;
class UIItemCell;

class UISurveyResultWindowData : public MireWidgetDataBase {
public:
    // The field bears the same name as its type, so within this class the type has to be written
    // with its namespace.
    Ref<hollowmere::ItemDef> ItemDef;

    void Construct(Ref<hollowmere::ItemDef> value) { ItemDef = std::move(value); }

private:
    REFLECTED(UISurveyResultWindowData);
};

// What a survey found: the item, its name and its runes.
class UISurveyResultWindow : public MireWindow<UISurveyResultWindowData> {
public:
    using MireWindow::PrintTips;

    void Redraw() override;
    void TestDraw() override;
    void PrintTips() override;

    void OnBtnPressed();

    Ref<TextLabel> RunesLabel() const { return runesLabel; }
    Ref<UIDialogWindowButton> OkButton() const { return windowButton; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UISurveyResultWindow);

    // The widgets are held weakly and may be gone, which is why the drawing code takes a strong
    // reference and tests it before use. The text style is held strongly, but may still be unset.
    Weak<UIItemCell> itemCell;
    Weak<TextLabel> itemNameLabel;
    Weak<TextLabel> runesLabel;
    Ref<TextStyle> runesStyle;
    Weak<UIDialogWindowButton> windowButton;
};

}  // namespace hollowmere
