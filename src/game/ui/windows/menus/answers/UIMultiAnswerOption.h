#pragma once

#include "engine/core/math/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"
#include "game/ui/framework/controls/UIBasicBubble.h"

namespace engine {
class CanvasGroup;
class Image;
class LayoutElement;
class RectTransform;
class TextLabel;
class Tween;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class AnswerVisualData;
class SmartRes;
class UIMultiAnswer;
class UIMultiAnswerIconGroup;

// One answer in the chooser: its text, what it asks on the left and what it gives on the right.
class UIMultiAnswerOption : public UIBehaviour {
public:
    static constexpr float OFFSET_ONE_ICON = 35;
    static constexpr float MIN_HEIGHT_OPTION = 28;
    static constexpr float MIN_HEIGHT_OPTION_EXTENDED = 38;
    static constexpr float PREFERRED_WIDTH_OPTION_DEFAULT = 282;
    static constexpr float MIN_WIDTH_MID_SECTION_DEFAULT = 130;
    // Lit, an answer grows by this much, and the whole list with it.
    static constexpr float HIGHLIGHT_WIDTH_GAIN = 2;
    static constexpr const char* LOCK_ICON_GREEN = "ui_reply_lock_grn";
    static constexpr const char* LOCK_ICON_RED = "ui_reply_lock_red";

    void Show(Ref<AnswerVisualData> answer, Ref<UIMultiAnswer> chooser);
    void AnimateAppearing(float animDuration);
    void ShowIcons();
    void OnItemOver();
    void OnItemOut();
    void OnItemPress();
    void ChangeInteractableByAnimation(bool isInteractable) { interactableByAnimation = isInteractable; }

    static float GetActiveIconGroupExtraWidth(const Ref<UIMultiAnswerIconGroup>& iconGroup);
    float GetLeftIconsExtraWidth() const;
    float GetRightIconsExtraWidth() const;
    float GetExtraWidth() const { return GetRightIconsExtraWidth(); }
    Ref<RectTransform> GetBoundsRectTransform() const;
    Ref<RectTransform> GetCornerTransform(BubbleCornerDirection corner) const;

    Ref<GamepadNavigationItem> Item() const { return gamepadNavigationItem; }
    Ref<CanvasGroup> Canvas() const { return canvas; }
    bool Available() const { return available; }
    std::string AnswerId() const;
    std::string ShownText() const;  // as the player reads it
    bool AcceptsChoice() const { return available && interactableByAnimation; }
    bool IsHighlighted() const { return isOver; }  // under the pointer, or lit by the keys
    int IconsCount() const { return iconsCount; }
    // The text id of what the keeper thinks when he picks the answer though he can't give it: the first term he does
    // not meet; empty for an answer he can give.
    std::string RefusalTextId() const;

private:
    REFLECTED(UIMultiAnswerOption);

    void OnCreate() override;
    void OnDestroy() override;

    int ShowDemands();
    int ShowRewards();
    bool HoldsEverything(const Ref<SmartRes>& terms) const;
    void ApplySizes(bool highlighted);
    void ChangeColor(Color color);
    void StopColorTweens();
    void TakePrice() const;
    void GiveReward() const;
    void TellWhyRefused() const;

    Weak<TextLabel> label;
    Weak<CanvasGroup> canvas;
    Weak<CanvasGroup> labelCanvas;
    Weak<TextStyleComponent> textStyleComponent;
    Ref<TextStyle> greyTextStyle;
    Ref<TextStyle> hightlightedTextStyle;
    List<Weak<UIBubbleCorner>> corners;  // by BubbleCornerDirection
    Weak<Image> optionButtonImage;
    Color originalColor{1, 1, 1, 1};
    Color highlightedColor{1, 1, 1, 1};
    Weak<LayoutElement> optionLayoutElement;
    Weak<LayoutElement> midSectionElement;
    Weak<RectTransform> contentRectTransform;
    Weak<UIMultiAnswerIconGroup> leftIconGroup;
    Weak<UIMultiAnswerIconGroup> rightIconGroup;
    Weak<Image> leftArrow;
    Weak<Image> rightArrow;
    Weak<Image> lockIconImage;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    bool forceSelectionNoHandle = false;

    int iconsCount = 0;
    Weak<UIMultiAnswer> multiAnswer;
    Ref<AnswerVisualData> visualData;
    bool isOver = false;
    bool available = true;
    bool interactableByAnimation = true;
    List<Ref<Tween>> activeColorTweens;
};

}  // namespace hollowmere
