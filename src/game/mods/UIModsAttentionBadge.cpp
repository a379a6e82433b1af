/*
 * Puts a mark on a button and shows it while CodeModHost reports that something needs attention.
 * Attach builds the mark hidden and adds a polling component to the button, which asks again about
 * every half second of unscaled time.
 */
#include "game/mods/UIModsAttentionBadge.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mods/code/CodeModHost.h"
#include "game/ui/framework/controls/MireButton.h"

namespace MirelightTechnology {

namespace {

constexpr float NEARLY_ZERO_SCALE = 1e-4f;

// The factor that undoes a parent's scale on one axis, keeping its sign.
float Undo(float scale) {
    // A collapsed axis keeps the factor 1, since its inverse would be huge; -0.5 gives -2.
    if (std::abs(scale) < NEARLY_ZERO_SCALE) return 1;
    return 1 / scale;
}

}  // namespace

REFLECT(UIModsAttentionBadge, Behaviour) {
    FIELD(badge);
    FIELD(nextRefresh);
}

void UIModsAttentionBadge::Attach(const Ref<MireButton>& button, const Ref<Sprite>& sprite) {
    if (!button || !sprite) return;
    const Ref<RectTransform> rect = RectTransform::Create("Attention", RectTransform::Of(button));
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    const Vector3 buttonScale = button->GetTransform()->LocalScale();
    const Vector3 undone{Undo(buttonScale.x), Undo(buttonScale.y), Undo(buttonScale.z)};
    rect->SetLocalScale(undone);
    // With the button at scale 0.5 the factor is 2: the offset 9 becomes 18 here and shows as 9
    // again.
    rect->SetAnchoredPosition({EdgeOffset.x * undone.x, EdgeOffset.y * undone.y});
    rect->SetSizeDelta(sprite->Size());

    const Ref<SceneObject> object = rect->GetSceneObject();
    const Ref<Image> image = object->AddComponent<Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    object->SetActive(false);

    // On the button, not on the mark, so polling goes on while the mark is inactive.
    const Ref<UIModsAttentionBadge> badge = button->GetSceneObject()->AddComponent<UIModsAttentionBadge>();
    badge->badge = object;
    // OnEnable may have run inside AddComponent, before the mark was assigned.
    if (badge->IsActiveAndEnabled()) badge->RefreshNow();
}

void UIModsAttentionBadge::OnEnable() { RefreshNow(); }

void UIModsAttentionBadge::OnFrame() {
    if (Time::UnscaledTime() >= nextRefresh) RefreshNow();
}

void UIModsAttentionBadge::RefreshNow() {
    nextRefresh = Time::UnscaledTime() + RefreshSeconds;
    if (badge) badge->SetActive(CodeModHost::NeedsAttention());
}

}  // namespace MirelightTechnology
