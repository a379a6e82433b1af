#include "game/ui/framework/controls/GamepadDynamicSelector.h"

#include "engine/reflect/Reflect.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"

namespace MirelightTechnology {

REFLECT(GamepadDynamicSelector, Behaviour) {
    FIELD(selectorRect);
    FIELD(selectTime);
    FIELD(minWidth);
    FIELD(minHeight);
    FIELD(useUnscaledTime);
}

void GamepadDynamicSelector::Init() {
    GamepadNavigationItem::OnFocusStatic.Add(this, &GamepadDynamicSelector::OnItemFocused);
    GamepadNavigationItem::OnUnfocusStatic.Add(this, &GamepadDynamicSelector::OnItemUnfocused);
}

bool GamepadDynamicSelector::CanFrame(const Ref<GamepadNavigationItem>& item) {
    return item && item->Active() && item->Controller() && item->Controller()->IsEnabled();
}

void GamepadDynamicSelector::OnItemFocused(Ref<GamepadNavigationItem> item) {
    if (!CanFrame(item)) return;
    currentItem = item;
    lerp = previousItem && previousItem->Controller() == item->Controller();
    if (lerp) TakeThePivotOfTheNewItemInPlace();
    startSizeDelta = selectorRect->SizeDelta();
    startPosition = selectorRect->Position();
    elapsedTime = selectTime;
    if (!lerp) Snap();
}

// The frame glides between two controls' frames, also when one is pinned by its edge and the other by its middle:
// it takes the new control's pivot while it still stands where it stood.
void GamepadDynamicSelector::TakeThePivotOfTheNewItemInPlace() {
    const Vector2 pivot = currentItem->FocusRect()->Pivot();
    const Rect shown = selectorRect->WorldRect();
    const float depth = selectorRect->Position().z;
    selectorRect->SetPivot(pivot);
    const Vector2 pinned = shown.NormalizedToPoint(pivot);
    selectorRect->SetPosition({pinned.x, pinned.y, depth});
}

void GamepadDynamicSelector::OnFrame() {
    const Ref<SceneObject> frame = selectorRect->GetSceneObject();
    if (!MayShow()) {
        frame->SetActive(false);
        currentItem = previousItem = nullptr;
    } else if (lerp && frame->IsActiveSelf()) {
        Glide();
    } else {
        lerp = false;
        Snap();
        frame->SetActive(true);
    }
}

// The keys give a focus too, once an arrow key has moved it, and it is framed as the pad's is. A focus given up to the
// pointer, in a menu whose keys stay ready for the next arrow, leaves no frame behind.
bool GamepadDynamicSelector::MayShow() const {
    return CanFrame(currentItem) && currentItem->IsFocused() && currentItem->GetSceneObject()->IsActiveInHierarchy() &&
           onUpdateCheckActivity();
}

Vector2 GamepadDynamicSelector::EndSize() const {
    const Vector2 size = currentItem->FocusRect()->Size();
    return {Math::Max(size.x, minWidth), Math::Max(size.y, minHeight)};
}

void GamepadDynamicSelector::Snap() {
    const Ref<RectTransform> target = currentItem->FocusRect();
    selectorRect->SetPivot(target->Pivot());
    selectorRect->SetSizeDelta(EndSize());
    selectorRect->SetPosition(target->Position());
}

void GamepadDynamicSelector::Glide() {
    elapsedTime = Math::Clamp01(elapsedTime - (useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()));
    lerp = elapsedTime > 0;
    if (!lerp) return;
    const float progress = 1 - elapsedTime / selectTime;
    selectorRect->SetSizeDelta(Vector2::Lerp(startSizeDelta, EndSize(), progress));
    selectorRect->SetPosition(Vector3::Lerp(startPosition, currentItem->FocusRect()->Position(), progress));
}

}  // namespace MirelightTechnology
