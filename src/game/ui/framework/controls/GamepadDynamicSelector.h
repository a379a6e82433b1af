#pragma once

#include "game/ui/framework/controls/GamepadNavigationItem.h"

namespace MirelightTechnology {

// The one frame that glides from focused item to focused item.
class GamepadDynamicSelector : public Behaviour {
public:
    void Init();
    // The frame shows only while this answers true.
    void SetOnUpdateCheckActivity(Callback<bool()> check) { onUpdateCheckActivity = std::move(check); }

private:
    REFLECTED(GamepadDynamicSelector);
    void OnFrame() override;

    void OnItemFocused(Ref<GamepadNavigationItem> item);
    void OnItemUnfocused(Ref<GamepadNavigationItem> item) { previousItem = item; }
    static bool CanFrame(const Ref<GamepadNavigationItem>& item);
    bool MayShow() const;
    Vector2 EndSize() const;
    void Snap();
    void Glide();
    void TakeThePivotOfTheNewItemInPlace();

    Weak<RectTransform> selectorRect;
    float selectTime = 0.1f;
    float minWidth = 0;
    float minHeight = 0;
    bool useUnscaledTime = true;

    Weak<GamepadNavigationItem> currentItem;
    Weak<GamepadNavigationItem> previousItem;
    Callback<bool()> onUpdateCheckActivity;
    bool lerp = false;
    float elapsedTime = 0;  // counts down
    Vector2 startSizeDelta;
    Vector3 startPosition;
};

}  // namespace MirelightTechnology
