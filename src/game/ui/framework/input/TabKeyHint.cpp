/*
 * Switches a tab row's label on and fills it with the icon id of a game key.
 */
#include "game/ui/framework/input/TabKeyHint.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/input/ControllerIconLibrary.h"

namespace MirelightTechnology {

void ShowTabKeyHint(const Weak<TextLabel>& hint, GameKey key) {
    const Ref<TextLabel> label = hint;
    // The hint is held weakly, so a label that is unset or already gone is skipped.
    if (!label) return;
    label->GetSceneObject()->SetActive(true);
    label->SetText(ControllerIconLibrary::GetIconId(key, {}, false));
}

}  // namespace MirelightTechnology
