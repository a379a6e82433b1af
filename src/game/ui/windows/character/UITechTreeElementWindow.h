#pragma once

#include "game/ui/framework/windows/MireWindow.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowData.h"

namespace engine {
class RectTransform;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class TextStyle;
}  // namespace MirelightTechnology

namespace hollowmere {

class LinkedEntityWidgetData;
class LinkedEntityWidgetWithText;
class TechDef;
class UIDialogWindowButton;

// What the tech popup shows; the texts are already in the player's language.
class UITechTreeElementWindowData : public MireWidgetDataBase {
public:
    // The two label arguments are text ids; empty for none.
    void Construct(Ref<TechDef> tech, UIDialogWindowData::Buttons buttons, const std::string& botLabelLocale,
                   const std::string& topLabelLocale);

    std::string headerText;
    std::string topText;
    std::string botText;
    Ref<TechDef> techDef;
    // Not read by the popup, which takes the chips from the tech itself.
    List<Ref<LinkedEntityWidgetData>> linkedEntityWidgetDatas;
    UIDialogWindowData::Buttons buttonsData;

private:
    REFLECTED(UITechTreeElementWindowData);
};

// The popup about one tech: its name, its price while it is not learnt, what it unlocks, and the buttons that its
// opener chose. It keeps no rules of its own: learning a tech is what the buttons do.
class UITechTreeElementWindow : public MireWindow<UITechTreeElementWindowData> {
public:
    using MireWindow::Open;
    using MireWindowBase::PrintTips;

    void Init() override;
    void Open(Ref<UITechTreeElementWindowData> record) override;
    bool OnPressedBack() override;
    void PrintTips() override;
    void TestDraw() override;

    // The buttons of a tech that is not learnt yet; the unlock action also closes the popup.
    static UIDialogWindowData::Buttons UnlockButtons(const Ref<TechDef>& tech, Callback<> unlock);
    // The one button that closes the popup.
    static UIDialogWindowData::ButtonData OkButton();
    // Why a tech cannot be learnt yet, as a text id: its parents, or the colour it wants more of; empty when it can.
    static std::string BottomTextIdFor(const Ref<TechDef>& tech);
    // What brings a hidden tech to light, in the player's language.
    static std::string HowItComesToLight(const Ref<TechDef>& tech);
    // A tech still hidden keeps its name, price and rewards to itself: the popup says only what reveals it.
    static Ref<UITechTreeElementWindowData> HiddenTechRecord(const Ref<TechDef>& tech);
    // The text that says where the first colour the keeper lacks for the tech comes from; none when he has enough.
    static std::string ShortfallTextIdFor(const TechDef& tech);
    static void CloseWindow();

    const List<Ref<UIDialogWindowButton>>& ActiveButtons() const { return activeButtons; }

protected:
    GameKeyDelegates GetGameKeyDelegates() override;
    Ref<GamepadNavigationItem> GetFocusedNavigationItem() override;

private:
    REFLECTED(UITechTreeElementWindow);

    static Ref<TechDef> TestTech();
    bool IsTechHidden() const;
    void DrawPrice();
    void DrawTexts();
    void DrawChips();
    void ReleaseButtons();
    void DrawButtons();
    static void ShowText(const Weak<TextLabel>& label, const std::string& text);

    Weak<TextLabel> header;
    Weak<TextLabel> topLabel;
    Weak<TextLabel> botLabel;
    Weak<TextLabel> resourcesLabel;
    Ref<TextStyle> enoughStyle;
    Ref<TextStyle> notEnoughStyle;
    List<Weak<LinkedEntityWidgetWithText>> linkedEntityWidgets;
    Weak<UIDialogWindowButton> buttonTemplate;
    Weak<RectTransform> buttonsContent;
    List<Ref<UIDialogWindowButton>> activeButtons;
};

}  // namespace hollowmere
