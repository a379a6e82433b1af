/*
 * Measures where prompts and rising labels appear by walking the live widgets and gathering the
 * world rectangles of those that are active, with an empty result when nothing is shown.
 */
#include "support/game/KeyPromptOnScreen.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/popups/UIGameResNotificator.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

std::optional<Rect> KeyPromptDrawn(const Ref<Wgo>& object) {
    Ref<UIObjectBubble> bubble;
    // The null check comes first, since the lookup needs the object's id.
    if (!object || !UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(object->Data()->UniqueId(), bubble))
        return std::nullopt;
    std::optional<Rect> drawn;
    for (const Ref<UIInteractionHintWidget>& hint : bubble->GetComponentsInChildren<UIInteractionHintWidget>()) {
        if (!hint->GetSceneObject()->IsActiveInHierarchy()) continue;
        for (const Ref<RectTransform>& part : hint->GetComponentsInChildren<RectTransform>()) {
            if (!part->GetSceneObject()->IsActiveInHierarchy()) continue;
            // The first active part starts the rectangle and later ones widen it: parts spanning
            // 10 to 40 and 30 to 70 give 10 to 70. With no active part it stays empty.
            drawn = drawn ? drawn->Union(part->WorldRect()) : part->WorldRect();
        }
    }
    return drawn;
}

// The text's own width, centred in the label's box, as the player sees it.
List<Rect> RisingLabelsDrawn() {
    List<Rect> drawn;
    const Ref<HUD> hud = MireUI::Get<HUD>();
    if (!hud) return drawn;
    for (const Ref<UIResElement>& popup : hud->GetComponentsInChildren<UIResElement>()) {
        if (!popup->GetSceneObject()->IsActiveInHierarchy()) continue;
        const Ref<TextLabel> text = popup->GetComponentInChildren<TextLabel>();
        if (!text || text->Text().empty() || text->Alpha() <= 0) continue;
        const Ref<RectTransform> place = RectTransform::Of(text->GetSceneObject());
        const Rect box = place->WorldRect();
        // PreferredWidth is in the label's local units, so it is scaled to world units: a box 200
        // wide locally and 300 in the world gives 1.5, and text 80 wide becomes 120.
        const float scale = box.width / place->GetRect().width;
        drawn.Add(Rect::FromCenter(box.Center(), {text->PreferredWidth() * scale, box.height}));
    }
    return drawn;
}

}  // namespace hollowmere
