/*
 * Keeps a soft mask over a speech bubble's background that cuts out the shape of the tail. Ensure
 * stores the background and corners on the host's component and builds the hierarchy: container,
 * then the mask with the background inside it, and the corners beside the mask. Sync then gives
 * the mask the sprite and rect of the current tail, and must be called again whenever the corner
 * changes.
 */
#include "game/ui/hud/speech/SpeechBubbleCornerFadeMask.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/layout/LayoutElement.h"

namespace hollowmere {
namespace {

bool IsUsable(const Ref<Image>& image) {
    return image && image->IsEnabled() && image->GetSceneObject()->IsActiveInHierarchy() && image->GetSprite();
}

}  // namespace

REFLECT(SpeechBubbleCornerFadeMask, Behaviour) {
    FIELD(background);
    FIELD(corners);
    FIELD(cornerPunchMask);
}

Ref<SpeechBubbleCornerFadeMask> SpeechBubbleCornerFadeMask::Ensure(const Ref<Image>& background,
                                                                   const List<Weak<UIBubbleCorner>>& corners,
                                                                   const Ref<SceneObject>& host) {
    // Repeated calls reuse the host's component and refresh its references.
    const Ref<SpeechBubbleCornerFadeMask> mask = host->GetOrAddComponent<SpeechBubbleCornerFadeMask>();
    mask->background = background;
    mask->corners = corners;
    mask->BuildHierarchy();
    return mask;
}

// Once built, the background's parent is the mask itself; before that, a mask may already stand as
// a named child of the container.
Ref<SoftMask> SpeechBubbleCornerFadeMask::FindMask(const Ref<RectTransform>& container) {
    if (const Ref<SoftMask> own = container->GetComponent<SoftMask>()) return own;
    const Ref<Transform> child = container->Find(MASK_OBJECT_NAME);
    return child ? child->GetComponent<SoftMask>() : nullptr;
}

Ref<SoftMask> SpeechBubbleCornerFadeMask::MakeMask(const Ref<RectTransform>& container) const {
    const Ref<RectTransform> rect = RectTransform::Create(MASK_OBJECT_NAME, container);
    rect->Stretch();
    rect->SetPivot(Ref<Image>(background)->GetRectTransform()->Pivot());
    // The mask is not an element of the bubble's layout, so the container's layout must pass over
    // it.
    rect->GetSceneObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    const Ref<SoftMask> mask = rect->GetSceneObject()->AddComponent<SoftMask>();
    // Inverted, the tail's shape hides instead of reveals, and what lies outside its rect stays
    // visible.
    mask->SetInverted(true);
    mask->SetInvertsOutside(true);
    return mask;
}

void SpeechBubbleCornerFadeMask::BuildHierarchy() {
    const Ref<Image> backgroundImage = background;
    if (!backgroundImage || corners.IsEmpty()) return;
    Ref<RectTransform> container = RectTransform::Of(backgroundImage->GetTransform()->Parent());
    Ref<SoftMask> mask = container ? FindMask(container) : nullptr;
    // On a rebuild the background's parent is the mask, so the real container is one step up;
    // without this the corners would move under the mask.
    if (mask) container = RectTransform::Of(mask->GetTransform()->Parent());
    if (!container) return;
    if (!mask) mask = MakeMask(container);
    cornerPunchMask = mask;

    // Corners must be siblings of the mask, or the tail would be cut by its own shape.
    for (const Weak<UIBubbleCorner>& corner : corners) {
        const Ref<RectTransform> cornerRect = corner ? Ref<RectTransform>(corner->rectTransform) : nullptr;
        if (cornerRect && cornerRect->Parent() != container) cornerRect->SetParent(container);
    }
    const Ref<Transform> maskTransform = mask->GetTransform();
    if (backgroundImage->GetTransform()->Parent() != maskTransform)
        backgroundImage->GetTransform()->SetParent(maskTransform);
    // Placed before the corners, so that they draw over the background.
    maskTransform->SetAsFirstSibling();
    ExemptBackgroundChildren();
}

void SpeechBubbleCornerFadeMask::ExemptBackgroundChildren() const {
    const Ref<Image> backgroundImage = background;
    // Only the background itself is cut; images nested in it, even inactive ones, stay whole.
    for (const Ref<Image>& image : backgroundImage->GetComponentsInChildren<Image>(Inactive::Include)) {
        if (image != backgroundImage) image->SetSoftMaskable(false);
    }
}

// The second custom image of a corner is its tail when it has one.
Ref<Image> SpeechBubbleCornerFadeMask::TailImageOf(const Ref<UIBubbleCorner>& corner) {
    if (!corner) return {};
    if (IsUsable(corner->customImage2)) return corner->customImage2;
    if (IsUsable(corner->customImage)) return corner->customImage;
    return {};
}

void SpeechBubbleCornerFadeMask::Sync(const Ref<UIBubbleCorner>& currentCorner) {
    // The mask is held weakly, so it is built again if it has gone or was never made.
    if (!cornerPunchMask) BuildHierarchy();
    const Ref<SoftMask> mask = cornerPunchMask;
    if (!mask) return;
    const Ref<Image> tail = TailImageOf(currentCorner);
    // Without a usable tail the cut is switched off and the background shows whole.
    mask->SetEnabled(tail != nullptr);
    if (!tail) return;
    mask->SetSprite(tail->GetSprite());
    mask->SetMaskRect(tail->GetRectTransform());
}

}  // namespace hollowmere
