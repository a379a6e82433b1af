/*
 * Builds and runs the window in which the player describes a problem. The fields are prepared
 * once, while each opening restores the draft, sets the texts in the current language, fills the
 * categories and measures the layout again. Every frame the window checks whether a field has the
 * keyboard, and switches game input off and back on to match. That switch is remembered in one
 * flag and the earlier input state, so each way out of typing must go through the same restoring
 * step.
 */
#include "game/diagnostics/bugreport/UIBugReportWindow.h"

#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/text/TextLabel.h"
#include "game/diagnostics/bugreport/BugReportCatalog.h"
#include "game/diagnostics/bugreport/BugReportScreenshot.h"
#include "game/localization/LanguageModHooks.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/LocalizedComponents.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

REFLECT(UIBugReportWindow, MireWindowBase) {
    FIELD(headerLabel);
    FIELD(titleInput);
    FIELD(stepsInput);
    FIELD(categoryHeader);
    FIELD(categoryContainer);
    FIELD(categoryButtonTemplate);
    FIELD(categoriesPerRow);
    FIELD(privacyLabel);
    FIELD(statusLabel);
    FIELD(sendButton);
    FIELD(cancelButton);
}

namespace {

constexpr char32_t TAB = 9;
// Serves both as the least height of a measured label and as the fixed height of the category
// heading.
constexpr float SMALLEST_LABEL_HEIGHT = 16;
constexpr float BUTTONS_ROW_HEIGHT = 26;
constexpr float PLACEHOLDER_ALPHA = 0.45f;

// Sets a label's text itself, so the localiser leaves it alone.
void SetOwnText(const Ref<TextLabel>& label, const std::string& text) {
    if (!label) return;
    if (const Ref<LocalizedLabel> localized = label->GetComponent<LocalizedLabel>()) {
        localized->SetIgnoreLocalize(true);
    }
    label->SetText(text);
}

// Measured at the width the window's column gives the label, which the layout may not have given it yet.
void FitTextHeight(const Ref<TextLabel>& label) {
    const Ref<RectTransform> rect = RectTransform::Of(label);
    // Without a parent, or before the parent has a width, the label is measured at the width it
    // already has.
    if (const RectTransform* column = rect->ParentRect(); column && column->GetRect().width > 0) {
        rect->SetSizeDelta({column->GetRect().width, rect->SizeDelta().y});
    }
    // The height goes to the layout element as the preferred one, with a floor: a text measuring
    // 12 gets 16, one measuring 40 keeps 40.
    const float height = std::max(Layout::PreferredHeight(rect), SMALLEST_LABEL_HEIGHT);
    label->GetSceneObject()->GetOrAddComponent<LayoutElement>()->SetPreferredHeight(height);
}

void ApplyStyleKeepingColour(const Ref<TextLabel>& label, const Ref<TextStyle>& style) {
    // The colour is read before the style is applied and put back afterwards, so a style that
    // brings its own colour cannot change the field's look.
    const Color colour = label->GetColor();
    label->GetSceneObject()->GetOrAddComponent<TextStyleComponent>()->SetTextStyle(style);
    label->SetColor(colour);
}

}  // namespace

void UIBugReportWindow::Init() {
    MireWindow::Init();
    // The template only serves as a model for the category buttons and must not show up as a
    // button itself.
    if (categoryButtonTemplate) categoryButtonTemplate->GetSceneObject()->SetActive(false);
    PrepareField(titleInput, TITLE_CHARACTER_LIMIT, false);
    PrepareField(stepsInput, STEPS_CHARACTER_LIMIT, true);
    PrepareFieldForPad(titleInput);
    PrepareFieldForPad(stepsInput);
    RemoveRetiredRows();
}

void UIBugReportWindow::PrepareField(const Ref<TextField>& field, int characterLimit, bool multiLine) {
    if (!field) return;
    field->SetCharacterLimit(characterLimit);
    field->SetMultiLine(multiLine);
    // A tab moves between the fields instead.
    field->characterFilter = {
        Unowned, [](const std::string&, int, char32_t typed) { return typed == TAB ? char32_t{0} : typed; }};
    if (const Ref<TextLabel> label = field->Label()) {
        // Markup is off for typed text, so tags in a player's report appear as the characters he
        // typed.
        label->SetRichText(false);
        SetLeftMargin(label);
    }
    if (const Ref<TextLabel> placeholder = field->Placeholder()) SetLeftMargin(placeholder);
}

void UIBugReportWindow::SetLeftMargin(const Ref<TextLabel>& label) {
    Insets margin = label->Margin();
    margin.left = TEXT_LEFT_MARGIN;
    label->SetMargin(margin);
    const Ref<RectTransform> rect = RectTransform::Of(label);
    const Vector2 position = rect->AnchoredPosition();
    // Only a label higher than -1 is moved down, so one that the layout already places lower keeps
    // its position.
    if (position.y > -1) rect->SetAnchoredPosition({position.x, position.y - TEXT_DROP});
}

// Older layouts of the window had an e-mail row and a frame-rate switch; neither is asked for any more.
void UIBugReportWindow::RemoveRetiredRows() {
    const Ref<Transform> parent = titleInput ? titleInput->GetTransform()->Parent() : GetTransform();
    for (const Ref<Transform>& child : parent->Children()) {
        const std::string& name = child->GetSceneObject()->Name();
        if (name == "Email" || name == "VsyncSwitchBtn") Destroy(child->GetSceneObject());
    }
}

void UIBugReportWindow::Open(Ref<MireWidgetDataBase> data) {
    MireWindow::Open(data);
    screenshot = BugReportScreenshot::Take();
    // An unsent draft comes back when there is one; otherwise the fields start empty, with the
    // category chosen last.
    FillDraft(unsentDraft.value_or(Draft{.category = selectedCategory}));
    FillTexts();
    // While a report is still being sent, its status text stays visible through closing and
    // reopening.
    if (!sending) SetStatus("");
    TightenButtonsRow();
    // The built-in categories go in before the tracker is asked, so there is something to choose
    // from without waiting for its answer.
    ApplyCategories(BugReportCatalog::FallbackCategories());
    SetupButtons();
    RequestMeta();
    RefreshLayout();
    if (!categoryButtons.IsEmpty()) SelectCategory(selectedCategory);
    RefreshPadNavigation(nullptr);
    StartRoutine(FocusTitleNextFrame());
}

void UIBugReportWindow::TightenButtonsRow() {
    if (!sendButton) return;
    // The height belongs to the row that holds the button, not to the button, so it is set on the
    // parent.
    const Ref<SceneObject> row = sendButton->GetTransform()->Parent()->GetSceneObject();
    row->GetOrAddComponent<LayoutElement>()->SetPreferredHeight(BUTTONS_ROW_HEIGHT);
}

void UIBugReportWindow::FillTexts() {
    SetOwnText(headerLabel, BugReportLoc::L(BugReportLoc::HEADER));
    // The heading is moved into place before its text is set and before the layout is measured.
    PrepareCategoryBlock();
    SetOwnText(categoryHeader, BugReportLoc::L(BugReportLoc::CATEGORY));
    if (titleInput) SetOwnText(titleInput->Placeholder(), BugReportLoc::L(BugReportLoc::TITLE));
    if (stepsInput) SetOwnText(stepsInput->Placeholder(), BugReportLoc::L(BugReportLoc::STEPS));
    ApplyInputLanguage();
    ApplyEasternFieldHeight();
    SetOwnText(privacyLabel, BugReportLoc::L(BugReportLoc::PRIVACY));
    if (privacyLabel) FitTextHeight(privacyLabel);
}

void UIBugReportWindow::PrepareCategoryBlock() {
    if (!categoryHeader || !categoryContainer) return;
    const Ref<Transform> header = categoryHeader->GetTransform();
    // The heading is moved only if it is not inside the container yet, so repeated openings change
    // nothing. Index 0 puts it ahead of the category buttons.
    if (header->Parent() != categoryContainer->GetTransform()) {
        header->SetParent(categoryContainer->GetTransform(), Keep::Local);
        header->SetSiblingIndex(0);
    }
    const Ref<LayoutElement> layout = categoryHeader->GetSceneObject()->GetOrAddComponent<LayoutElement>();
    layout->SetMinHeight(SMALLEST_LABEL_HEIGHT);
    layout->SetPreferredHeight(SMALLEST_LABEL_HEIGHT);
    categoryContainer->SetSpacing(1);
}

// The fields type in the font of the language shown, which the window's own labels already carry.
void UIBugReportWindow::ApplyInputLanguage() {
    Ref<TextStyle> style;
    // The first label with a style wins: the privacy text, then the category heading. If neither
    // has one, the fields keep the font they have.
    for (const Ref<TextLabel>& source : {Ref<TextLabel>(privacyLabel), Ref<TextLabel>(categoryHeader)}) {
        const Ref<TextStyleComponent> component = source ? source->GetComponent<TextStyleComponent>() : nullptr;
        if (component && component->CurrentTextStyle()) {
            style = component->CurrentTextStyle();
            break;
        }
    }
    if (!style) return;
    for (const Ref<TextField>& field : {Ref<TextField>(titleInput), Ref<TextField>(stepsInput)}) {
        if (!field) continue;
        if (const Ref<TextLabel> label = field->Label()) {
            ApplyStyleKeepingColour(label, style);
            // Markup is switched off again after the style is applied, so typed text stays literal
            // whatever the style brings.
            label->SetRichText(false);
        }
        if (const Ref<TextLabel> placeholder = field->Placeholder()) {
            ApplyStyleKeepingColour(placeholder, style);
            // The alpha must come after the style helper, which writes back the whole colour and
            // could undo the fading.
            placeholder->SetAlpha(PLACEHOLDER_ALPHA);
            placeholder->SetRichText(true);
        }
    }
}

// Eastern scripts need a little more room. Opening the window again never grows the field twice.
void UIBugReportWindow::ApplyEasternFieldHeight() {
    // The minimum height doubles as the memory of the plain height, while the preferred height
    // carries the extra room. With a plain height of 20 and an extra of 4, the first opening
    // stores 20 and 24. The next one finds 24, recognises it as already grown and starts from 20
    // again, so the result is 24 and not 28. Back in a language that needs no extra room, the same
    // step returns the field to 20.
    if (!titleInput) return;
    const std::string language = MireLocBase::CurrentLang();
    const bool taller =
        MireLocBase::IsEastern() || (LanguageModHooks::RequiresResize && LanguageModHooks::RequiresResize(language));
    const Ref<RectTransform> rect = RectTransform::Of(titleInput);
    const Ref<LayoutElement> layout = titleInput->GetSceneObject()->GetOrAddComponent<LayoutElement>();
    // A layout element without a preferred height yet, as on a first opening, falls back on the
    // height of the field's rectangle.
    float base = layout->PreferredHeight() > 0 ? layout->PreferredHeight() : rect->SizeDelta().y;
    // The 0.1 is slack for rounding, so a height that was grown earlier is still recognised.
    const float grown = layout->MinHeight() + EASTERN_FIELD_EXTRA_HEIGHT - 0.1f;
    if (layout->MinHeight() > 0 && layout->PreferredHeight() >= grown) base = layout->MinHeight();
    const float height = taller ? base + EASTERN_FIELD_EXTRA_HEIGHT : base;
    rect->SetSizeDelta({rect->SizeDelta().x, height});
    layout->SetPreferredHeight(height);
    layout->SetMinHeight(base);
}

void UIBugReportWindow::SetStatus(const std::string& text) {
    if (!statusLabel) return;
    SetOwnText(statusLabel, text);
    // An empty status hides its label, so it takes no room. The label has to be active before its
    // height is measured below.
    statusLabel->GetSceneObject()->SetActive(!text.empty());
    if (text.empty()) return;
    FitTextHeight(statusLabel);
    UIExtensions::RefreshContentFitter(GetTransform());
}

void UIBugReportWindow::SetupButtons() {
    // Evaluated through the window's current state rather than a copied value, so the send button
    // follows `sending` without being drawn again.
    const Callback<bool()> notSending = {this, [this] { return !sending; }};
    if (sendButton) {
        // Hidden labels are included, so that none of them later replaces the button's caption
        // with its own localised text.
        for (const Ref<LocalizedLabel>& label :
             sendButton->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
            label->SetIgnoreLocalize(true);
        }
        sendButton->Draw({{this, &UIBugReportWindow::SendReport},
                          BugReportLoc::L(BugReportLoc::SEND),
                          notSending,
                          false,
                          GameKey::Select});
    }
    if (cancelButton) {
        for (const Ref<LocalizedLabel>& label :
             cancelButton->GetComponentsInChildren<LocalizedLabel>(Inactive::Include)) {
            label->SetIgnoreLocalize(true);
        }
        // Unlike sending, cancelling has no condition attached, so the window can be left while a
        // report is on its way.
        cancelButton->Draw(
            {{this, &UIBugReportWindow::Close}, BugReportLoc::L(BugReportLoc::CANCEL), {}, false, GameKey::Back});
    }
}

// A wrapped text is only as tall as it is once the layout has given it its width.
void UIBugReportWindow::RefreshLayout() {
    // The first pass settles the widths, the heights are then measured against them, and the last
    // pass lays the window out with the new heights.
    Canvas::ForceUpdateCanvases();
    if (privacyLabel) FitTextHeight(privacyLabel);
    if (statusLabel && statusLabel->GetSceneObject()->IsActiveSelf()) FitTextHeight(statusLabel);
    UIExtensions::RefreshContentFitter(GetTransform());
    Canvas::ForceUpdateCanvases();
}

// With a pad the title field only takes the pad's focus: typing would take the game's keys, the pad's among them.
Routine UIBugReportWindow::FocusTitleNextFrame() {
    co_await NextFrame();
    // The window may have been closed during the frame that was waited for.
    if (!IsShown() || !titleInput) co_return;
    if (MireInput::IsGamepadActive()) {
        RefreshPadNavigation(GetFocusedNavigationItem());
    } else {
        titleInput->BeginEditing();
    }
}

void UIBugReportWindow::Close() {
    // Game input is given back before the window closes, because OnFrame handles typing only while
    // the window is shown and would not do it afterwards.
    RestoreInput();
    MireWindow::Close();
}

bool UIBugReportWindow::OnPressedBack() {
    Close();
    return true;
}

void UIBugReportWindow::OnFrame() {
    MireWindow::OnFrame();
    if (IsShown()) HandleTyping();
}

// Game input is taken away while the player types, so the letters do not also move the character.
void UIBugReportWindow::HandleTyping() {
    // A field lets go of the keyboard at Escape before the window's turn in the frame, so that the key is looked at
    // whether or not the field still types.
    if (inputSuspended && Input::WasPressed(KeyCode::Escape)) {
        Close();
        return;
    }
    // Focus can also be lost by other means, such as a click elsewhere; input then returns in the
    // next frame that sees no focused field.
    if (!IsAnyFieldFocused()) {
        if (inputSuspended) RestoreInput();
        return;
    }
    // Not in the frame that typing began: the pad's button that chose the field is still down then.
    if (inputSuspended) EndTypingOnPadPress();
    // The earlier state is recorded only on the change into typing. Recorded every frame, it would
    // read the false set here, and game input would stay off after typing.
    if (!inputSuspended) {
        inputWasActive = MireInput::IsInputActive();
        MireInput::SetInputActivity(false);
        inputSuspended = true;
    }
    if (Input::WasPressed(KeyCode::Tab)) CycleTextField(Input::IsShiftHeld() ? -1 : 1);
}

bool UIBugReportWindow::IsAnyFieldFocused() const {
    return (titleInput && titleInput->IsFocused()) || (stepsInput && stepsInput->IsFocused());
}

// Moves typing to the next field that exists, wrapping at both ends, and does nothing when no
// field is focused.
void UIBugReportWindow::CycleTextField(int direction) {
    const List<Ref<TextField>> fields{Ref<TextField>(titleInput), Ref<TextField>(stepsInput)};
    const int count = static_cast<int>(fields.Count());
    const int focused = fields.FindIndex([](const Ref<TextField>& field) { return field && field->IsFocused(); });
    if (focused < 0) return;
    for (int step = 1; step <= count; ++step) {
        // Adding the count keeps the index from going negative: from field 0 of 2 with direction
        // -1, the remainder is -1, then 1, which is the last field. If the other field is missing,
        // the last step comes back to the focused one.
        const Ref<TextField>& next = fields[((focused + direction * step) % count + count) % count];
        if (next) {
            next->BeginEditing();
            return;
        }
    }
}

void UIBugReportWindow::RestoreInput() {
    if (!inputSuspended) return;
    // The recorded state is put back rather than simply true, so input that was already off before
    // typing stays off. The flag makes repeated calls harmless, as when closing follows the loss
    // of focus.
    MireInput::SetInputActivity(inputWasActive);
    inputSuspended = false;
}

}  // namespace hollowmere
