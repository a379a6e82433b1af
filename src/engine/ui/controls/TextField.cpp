/*
 * Edits a line or a block of text that a label displays. `DispatchKeys` sends the keyboard to the
 * one focused field, where `ReadKeys` applies typing, shortcuts, erasing and caret keys in that
 * order. `caret` and `anchor` are byte places in the UTF-8 text, and the selection is what lies
 * between them. Focus comes and goes through `OnSelect` and `OnDeselect`. Edits change only the
 * text and the two places, and `ShowText` and `ShowCaret` then bring the label up to date.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/core/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/platform/Clipboard.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/TextLabel.h"

namespace engine {
namespace {

// A whole cycle: the caret shows for the first half of it.
constexpr float BLINK_SECONDS = 1;

Weak<TextField> focusedField;
int enabledFieldCount = 0;  // while there are any, text input is offered

// In UTF-8, the bytes after the first of a character have the form 10xxxxxx. The end of the text
// counts as a place of its own.
bool IsInsideCharacter(const std::string& text, size_t place) {
    return place < text.size() && (static_cast<unsigned char>(text[place]) & 0xC0) == 0x80;
}

// Steps over one code point: in "aé", which takes 3 bytes, place 3 leads to 1. Place 0 stays.
size_t PlaceBefore(const std::string& text, size_t place) {
    if (place > 0) --place;
    while (place > 0 && IsInsideCharacter(text, place)) --place;
    return place;
}

size_t PlaceAfter(const std::string& text, size_t place) {
    if (place < text.size()) Unicode::Next(text, place);
    return place;
}

}  // namespace

REFLECT_ENUM(TextContent);

REFLECT(TextField, Selectable) {
    FIELD(text);
    FIELD(label);
    FIELD(placeholder);
    FIELD(characterLimit);
    FIELD(multiLine);
    FIELD(contentType);
    FIELD(onValueChanged);
    FIELD(onSubmit);
    FIELD(onEndEdit);
}

void TextField::SetText(std::string value) {
    if (value == text) return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged(text);
}

// Neither the character limit nor the filter applies here; only `Insert` checks them.
void TextField::SetTextWithoutNotify(std::string value) {
    if (value == text) return;
    text = std::move(value);
    caret = anchor = text.size();
    ShowText();
}

void TextField::SetMultiLine(bool value) {
    multiLine = value;
    ShowText();
}

void TextField::SetLabel(const Ref<TextLabel>& value) {
    label = value;
    // The offset belongs to the former label. `ScrollTo` subtracts it, which would displace the
    // new one.
    scrollOffset = {};
    ShowText();
}

void TextField::SetPlaceholder(const Ref<TextLabel>& value) {
    placeholder = value;
    ShowText();
}

void TextField::EndEditing() {
    if (isFocused) EventSystem::SetSelectedObject({});
}

bool TextField::IsAnyFocused() { return static_cast<bool>(focusedField); }

void TextField::OnPointerDown(const PointerEvent& event) {
    if (!Accepts(event)) return;
    // The place and `extends` are read before `BeginEditing`, because `OnSelect` sets `isFocused`,
    // selects the whole text and may scroll the label, which would change both answers.
    const size_t place = PlaceAt(event.position);
    const bool extends = isFocused && Input::IsShiftHeld();
    BeginEditing();
    if (event.clickCount > 1) {
        anchor = 0;
        MoveCaret(text.size(), true);
    } else {
        MoveCaret(place, extends);
    }
}

void TextField::OnDrag(const PointerEvent& event) {
    // Drags of a double click are left out, or a slight movement would cut down the selection of
    // the whole text.
    if (isFocused && Accepts(event) && event.clickCount <= 1) MoveCaret(PlaceAt(event.position), true);
}

void TextField::OnSelect() {
    Selectable::OnSelect();
    // Set before `MoveCaret`, since `ShowCaret` draws marks only for a focused field.
    isFocused = true;
    focusedField = this;
    Input::SetTextInputActive(true);
    anchor = 0;
    MoveCaret(text.size(), true);
}

void TextField::OnDeselect() {
    Selectable::OnDeselect();
    // Lets `onEndEdit` be raised once per focus. When focus passes between fields, this has to run
    // before the other's `OnSelect`, because it clears `focusedField` whichever field that names.
    if (!std::exchange(isFocused, false)) return;
    focusedField = nullptr;
    Input::SetTextInputActive(false);
    ShowCaret();
    onEndEdit(text);
}

void TextField::DispatchKeys() {
    if (const Ref<TextField> field = focusedField) field->ReadKeys();
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    Input::SetTextInputOffered(++enabledFieldCount > 0);
    ShowText();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    Input::SetTextInputOffered(--enabledFieldCount > 0);
}

void TextField::ReadKeys() {
    if (!IsUsable() || Input::WasPressed(KeyCode::Escape)) {
        EndEditing();
        return;
    }
    // Kept so that all the edits of one call raise a single `onValueChanged`.
    const std::string before = text;
    const bool isReturn = Input::WasPressedOrRepeated(KeyCode::Return) || Input::WasPressed(KeyCode::KeypadEnter);
    Insert(Input::TypedText());
    if (isReturn && multiLine) Insert("\n");
    if (Input::IsControlHeld()) ReadShortcuts();
    ReadEditingKeys();
    // The label needs the new text before the caret keys are read, because moving up or down looks
    // places up in its layout. Running on each call, this also makes the caret blink.
    ShowText();
    ReadCaretKeys();

    if (text != before) onValueChanged(text);
    if (isReturn && !multiLine) {
        onSubmit(text);
        EndEditing();
    }
}

void TextField::ReadCaretKeys() {
    const bool extends = Input::IsShiftHeld();
    // Without Shift, an arrow key first gives up the selection: with bytes 2 to 5 selected, left
    // goes to 2 and right to 5.
    const bool collapses = !extends && caret != anchor;
    if (Input::WasPressedOrRepeated(KeyCode::LeftArrow)) {
        MoveCaret(collapses ? Math::Min(caret, anchor) : PlaceBefore(text, caret), extends);
    }
    if (Input::WasPressedOrRepeated(KeyCode::RightArrow)) {
        MoveCaret(collapses ? Math::Max(caret, anchor) : PlaceAfter(text, caret), extends);
    }
    if (Input::WasPressed(KeyCode::Home)) MoveCaret(0, extends);
    if (Input::WasPressed(KeyCode::End)) MoveCaret(text.size(), extends);

    const int linesUp = Input::WasPressedOrRepeated(KeyCode::UpArrow) - Input::WasPressedOrRepeated(KeyCode::DownArrow);
    if (linesUp == 0 || !multiLine || !label) return;
    const Rect line = label->CurrentLayout().CaretAt(static_cast<int>(caret));
    // Aims one line height above or below the middle of the caret and takes the place that the
    // layout gives for that point.
    const Vector2 target = line.Center() + Vector2::UP * line.height * static_cast<float>(linesUp);
    MoveCaret(label->CurrentLayout().SourceIndexAt(target), extends);
}

void TextField::ReadEditingKeys() {
    if (Input::WasPressedOrRepeated(KeyCode::Backspace)) EraseTo(caret == anchor ? PlaceBefore(text, caret) : anchor);
    if (Input::WasPressedOrRepeated(KeyCode::Delete)) EraseTo(caret == anchor ? PlaceAfter(text, caret) : anchor);
}

void TextField::ReadShortcuts() {
    if (Input::WasPressed(KeyCode::A)) {
        anchor = 0;
        MoveCaret(text.size(), true);
    }
    const bool cuts = Input::WasPressed(KeyCode::X);
    // Without a selection the clipboard keeps what it has. Copying comes before `EraseTo`, which
    // removes the selected text.
    if ((cuts || Input::WasPressed(KeyCode::C)) && caret != anchor) Clipboard::SetText(SelectedText());
    if (cuts) EraseTo(anchor);
    if (Input::WasPressedOrRepeated(KeyCode::V)) Insert(Clipboard::Text());
}

void TextField::Insert(std::string_view typed) {
    // `ReadKeys` calls this even when nothing was typed, and going on would erase the selection.
    if (typed.empty()) return;
    EraseTo(anchor);
    // Counted after erasing, so replaced characters make room, and in code points, while `caret`
    // counts bytes. With a limit of 5, selecting two letters of "hello" lets two new ones in.
    int length = Unicode::CodePointCount(text);
    int place = Unicode::CodePointCount(std::string_view(text).substr(0, caret));
    for (char32_t character : Unicode::ToUtf32(typed)) {
        if (characterLimit > 0 && length >= characterLimit) break;
        if (characterFilter) character = characterFilter(text, place, character);
        // Only the refused character is skipped: pasting "1a2" into an integer field gives "12".
        // The filter's result is checked here too.
        if (!Allows(character)) continue;
        const std::string bytes = Unicode::ToUtf8(std::u32string_view(&character, 1));
        text.insert(caret, bytes);
        caret = anchor = caret + bytes.size();
        ++length;
        ++place;
    }
}

bool TextField::Allows(char32_t character) const {
    if (contentType == TextContent::Integer) {
        // Nothing may go before a minus sign that is already there. A minus itself is accepted
        // only at the very start.
        if (caret == 0 && text.starts_with('-')) return false;
        return (character >= U'0' && character <= U'9') || (character == U'-' && caret == 0);
    }
    return character == U'\n' ? multiLine : !Unicode::IsControl(character);
}

void TextField::EraseTo(size_t place) {
    // The place may lie on either side of the caret; if the two are equal, nothing is erased. The
    // label isn't updated here.
    const size_t start = Math::Min(caret, place);
    text.erase(start, Math::Max(caret, place) - start);
    caret = anchor = start;
    blinkStart = Time::UnscaledTime();
}

// The place may come from a label whose preprocessor changed the text, so it is not trusted.
void TextField::MoveCaret(size_t place, bool keepAnchor) {
    caret = Math::Min(place, text.size());
    // A place between the bytes of one character goes back to its first byte, so later edits can't
    // split it.
    if (IsInsideCharacter(text, caret)) caret = PlaceBefore(text, caret);
    if (!keepAnchor) anchor = caret;
    blinkStart = Time::UnscaledTime();
    ShowCaret();
}

size_t TextField::PlaceAt(Vector2 screenPoint) const {
    if (!label) return text.size();
    return label->CurrentLayout().SourceIndexAt(label->GetRectTransform()->ScreenToLocal(screenPoint));
}

std::string TextField::SelectedText() const {
    const auto [start, end] = std::minmax(caret, anchor);
    return text.substr(start, end - start);
}

void TextField::ShowText() {
    if (placeholder) placeholder->SetEnabled(text.empty());
    if (!label) return;
    // Typed markup has to appear as plain characters.
    label->SetRichText(false);
    label->SetWrap(multiLine);
    label->SetText(text);
    ShowCaret();
}

void TextField::ShowCaret() {
    if (!label) return;
    if (!isFocused) {
        label->SetEditMarks({});
        // A field without focus shows the start of its text again.
        ScrollTo(label->CurrentLayout().CaretAt(0));
        return;
    }
    const auto [start, end] = std::minmax(caret, anchor);
    TextLabel::EditMarks marks{static_cast<int>(start), static_cast<int>(end)};
    // Edits and caret moves reset `blinkStart`, so the caret is visible right after them.
    if (Math::Repeat(Time::UnscaledTime() - blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2) marks.caret = caret;
    label->SetEditMarks(marks);
    ScrollTo(label->CurrentLayout().CaretAt(static_cast<int>(caret)));
}

// Shifts the label so that the caret lies where the unshifted label does.
void TextField::ScrollTo(const Rect& caretRect) {
    const Ref<RectTransform> rect = label->GetRectTransform();
    const Rect view = rect->GetRect();
    const Axis axis = multiLine ? Axis::Vertical : Axis::Horizontal;
    Vector2 offset;
    if (Along(label->PreferredSize(view.width), axis) > Along(view.Size(), axis)) {
        // Offsets from `least` to `most` keep the caret in view, and the clamp picks the one
        // nearest to the present offset. In a view from 0 to 100, a caret at 149 to 150 gives -149
        // to -51, so an offset of 0 becomes -51. The extra unit of `Vector2::RIGHT` counts only
        // horizontally.
        const float least = Along(view.Min() - caretRect.Min(), axis);
        const float most = Along(view.Max() - caretRect.Max() - Vector2::RIGHT, axis);
        Along(offset, axis) = Math::Clamp(Along(scrollOffset, axis), least, most);
    }
    // Adds only the change of offset, so the label keeps the position it was otherwise given.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + offset - scrollOffset);
    scrollOffset = offset;
}

}  // namespace engine
