#pragma once

#include <string>

#include "engine/scene/AuthoredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class TextLabel;

enum class TextContent { Any, Integer };

// Lets the player type into a label. The label's parent is the visible area, and should have a `RectMask`.
class TextField : public Selectable, public IDragHandler {
public:
    AuthoredEvent<std::string> onValueChanged;
    AuthoredEvent<std::string> onSubmit;   // Return, in a field of one line; editing then ends
    AuthoredEvent<std::string> onEndEdit;  // however editing ends

    // Gets the text, the place in characters and the typed character; gives the one to insert, or 0 for none.
    Callback<char32_t(const std::string&, int, char32_t)> characterFilter;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    // In characters; 0 is none. It limits typing, not `SetText`.
    void SetCharacterLimit(int value) { characterLimit = value; }
    void SetMultiLine(bool value);

    Ref<TextLabel> Label() const { return label; }
    void SetLabel(const Ref<TextLabel>& value);
    // Shown while the text is empty.
    Ref<TextLabel> Placeholder() const { return placeholder; }
    void SetPlaceholder(const Ref<TextLabel>& value);

    bool IsFocused() const { return isFocused; }
    void BeginEditing() { Select(); }
    void EndEditing();
    // Whether any field has the keyboard.
    static bool IsAnyFocused();

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    void OnSelect() override;
    void OnDeselect() override;

    // For the main loop: applies this frame's typing to the field that has the keyboard.
    static void DispatchKeys();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override { ShowCaret(); }

private:
    REFLECTED(TextField);

    void ReadKeys();
    void ReadCaretKeys();
    void ReadEditingKeys();
    void ReadShortcuts();
    void Insert(std::string_view typed);
    bool Allows(char32_t character) const;
    void EraseTo(size_t place);
    void MoveCaret(size_t place, bool keepAnchor);
    size_t PlaceAt(Vector2 screenPoint) const;
    std::string SelectedText() const;

    void ShowText();
    void ShowCaret();
    void ScrollTo(const Rect& caretRect);

    std::string text;
    Weak<TextLabel> label;
    Weak<TextLabel> placeholder;
    int characterLimit = 0;
    bool multiLine = false;
    TextContent contentType = TextContent::Any;

    bool isFocused = false;
    size_t caret = 0;   // in bytes
    size_t anchor = 0;  // the other end of the selection
    float blinkStart = 0;
    Vector2 scrollOffset;
};

}  // namespace engine
