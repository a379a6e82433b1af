/*
 * Runs a text dialog in one of two forms chosen by the record: an id and an amount, or a single
 * line typed into the id field while the amount field is hidden. SetData prepares the fields and
 * keeps the record's callback, Redraw fills the captions, and a click passes the typed values to
 * that callback and then closes the window. Hide drops the callback.
 */
#include "game/ui/windows/menus/dialogs/UIDialogInputWindow.h"

#include <charconv>

#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/text/TextLabel.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/MireButton.h"

namespace hollowmere {

REFLECT(DialogInputWindowData, MireWidgetDataBase) {}

void DialogInputWindowData::Construct(std::string header, std::string button, OnPressed onPressed) {
    headerText = std::move(header);
    buttonText = std::move(button);
    onButtonPressed = std::move(onPressed);
}

REFLECT(UIDialogInputWindow, MireWindowBase) {
    FIELD(label);
    FIELD(idInputField);
    FIELD(amountInputField);
    FIELD(actionButton);
    FIELD(actionButtonText);
}

void UIDialogInputWindow::Init() {
    MireWindow::Init();
    actionButton->onClick.Add(this, &UIDialogInputWindow::OnActionButtonClicked);
    amountInputField->onValueChanged.Add(this, &UIDialogInputWindow::KeepDigitsOnly);
}

// Keeps digits alone, so a sign or a decimal point is lost too: "-1.5" becomes "15". Writing back
// without notifying keeps this handler from being called again by its own change.
void UIDialogInputWindow::KeepDigitsOnly(std::string text) {
    std::string digits;
    for (const char character : text) {
        if (character >= '0' && character <= '9') digits += character;
    }
    if (digits != text) amountInputField->SetTextWithoutNotify(digits);
}

void UIDialogInputWindow::SetData(Ref<DialogInputWindowData> record) {
    MireWindow::SetData(record);
    // A null record gives the two-field form and an empty callback, so a click then only closes
    // the window.
    onActionButtonClicked = record ? record->OnButtonPressed() : DialogInputWindowData::OnPressed();
    const bool single = record && record->SingleTextInput();
    amountInputField->GetSceneObject()->SetActive(!single);
    idInputField->SetCharacterLimit(single ? SINGLE_TEXT_CHARACTER_LIMIT : 0);
    if (single) idInputField->SetTextWithoutNotify(record->InitialText());
}

void UIDialogInputWindow::Redraw() {
    const bool single = data && data->SingleTextInput();
    const std::string header = data ? data->HeaderText() : std::string();
    label->SetText(single ? header : MireLocBase::L(header));
    actionButtonText->SetText(data ? data->ButtonText() : std::string());
}

void UIDialogInputWindow::Hide() {
    MireWindow::Hide();
    onActionButtonClicked = {};
}

// The whole text must parse as one number: "12" gives 12, while an empty field, trailing
// characters or a value out of float's range give 0.
float UIDialogInputWindow::TypedAmount() const {
    const std::string& text = amountInputField->Text();
    float amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    return error == std::errc() && end == text.data() + text.size() ? amount : 0;
}

void UIDialogInputWindow::OnActionButtonClicked() {
    // A copy: the callback may open this window again.
    const DialogInputWindowData::OnPressed onPressed = onActionButtonClicked;
    if (onPressed) onPressed(idInputField->Text(), TypedAmount());
    Close();
}

void UIDialogInputWindow::TestDraw() {
    Draw(New<DialogInputWindowData>("Test", "OK", DialogInputWindowData::OnPressed()));
}

}  // namespace hollowmere
