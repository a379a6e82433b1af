#pragma once

#include "game/Prelude.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace hollowmere::KeyHintLabel {

// Pads and consoles name their keys with pictures; the keyboard names them by text.
bool UseGamepadPrompt();
// The picture of the pad's back key; false where a picture is not used or only a bracketed name exists.
bool TryGetGamepadBackIcon(std::string& icon);
// The hint's text, after the back key's picture where there is one; then the hint lays itself out again.
void Show(const Ref<TextLabel>& label, std::string_view localeId, const Ref<Transform>& hint);

}  // namespace hollowmere::KeyHintLabel
