/*
 * Builds the text of a key hint for the input in use. Show asks TryGetGamepadBackIcon for a
 * picture, which in turn depends on UseGamepadPrompt, and falls back to the localized text alone.
 */
#include "game/ui/hud/KeyHintLabel.h"

#include "engine/ui/text/TextLabel.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/foundation/platform/Platform.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"
#include "game/ui/framework/input/MireInput.h"

namespace hollowmere::KeyHintLabel {

// Off the PC this is true whatever input is active; on the PC it follows the active input.
bool UseGamepadPrompt() { return GamePlatformResolver::Current() != GamePlatform::PC || MireInput::IsGamepadActive(); }

bool TryGetGamepadBackIcon(std::string& icon) {
    icon.clear();
    if (!UseGamepadPrompt()) return false;
    icon = ControllerIconLibrary::GetIconId(GameKey::Back, {}, true);
    // On a bracketed name the string stays filled though the result is false, so callers must go
    // by the result.
    return !icon.empty() && !icon.starts_with("[");
}

void Show(const Ref<TextLabel>& label, std::string_view localeId, const Ref<Transform>& hint) {
    std::string icon;
    const std::string text = MireLocBase::L(localeId);
    label->SetText(TryGetGamepadBackIcon(icon) ? icon + text : text);
    // Inactive elements are initialised too. The layout is refreshed last, when the text and these
    // elements have settled. The hint must not be null.
    for (const Ref<MirePlatformDependentElement>& element :
         hint->GetComponentsInChildren<MirePlatformDependentElement>(Inactive::Include)) {
        element->Init();
    }
    UIExtensions::RefreshContentFitterAndDisable(hint);
}

}  // namespace hollowmere::KeyHintLabel
