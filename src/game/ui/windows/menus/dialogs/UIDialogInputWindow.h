#pragma once

#include "game/ui/framework/windows/MireWindow.h"

namespace engine {
class TextField;
class TextLabel;
}  // namespace engine

namespace hollowmere {

// What the text input dialog asks for: an id with an amount, or one line of free text.
class DialogInputWindowData : public MireWidgetDataBase {
public:
    using OnPressed = Callback<void(std::string, float)>;

    void Construct(std::string headerText, std::string buttonText, OnPressed onButtonPressed);

    bool SingleTextInput() const { return singleTextInput; }
    const std::string& InitialText() const { return initialText; }
    const OnPressed& OnButtonPressed() const { return onButtonPressed; }
    // A text id in the two-field form, the text itself in the single-field form.
    const std::string& HeaderText() const { return headerText; }
    const std::string& ButtonText() const { return buttonText; }

private:
    bool singleTextInput = false;
    std::string initialText;
    OnPressed onButtonPressed;
    std::string headerText;
    std::string buttonText;
};

// A small window that asks for a typed value and hands it to a callback.
class UIDialogInputWindow : public MireWindow<DialogInputWindowData> {
public:
    static constexpr int SINGLE_TEXT_CHARACTER_LIMIT = 45;

    void Init() override;
    void Redraw() override;
    void Hide() override;
    void TestDraw() override;
    void SetData(Ref<DialogInputWindowData> record) override;

    void OnActionButtonClicked();

private:
    REFLECTED(UIDialogInputWindow);

    void KeepDigitsOnly(std::string text);
    float TypedAmount() const;

    Weak<TextLabel> label;
    Weak<TextField> idInputField;
    Weak<TextField> amountInputField;
    Weak<MireButton> actionButton;
    Weak<TextLabel> actionButtonText;
    DialogInputWindowData::OnPressed onActionButtonClicked;
};

}  // namespace hollowmere
