/*
 * Declares the data and the two widgets that show inspirations: one live, with progress and a
 * purchase button, and one for a bought level. Both widgets share one data class, which is built
 * either from a live inspiration or from a level's definition. The page locks and unlocks the live
 * widget around the reward's flight and the purchase.
 */
#pragma once

#include "engine/core/math/Color.h"
#include "game/ui/framework/windows/MireWidget.h"

namespace engine {
class Sprite;
class Image;
class Slider;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class LocalizedLabel;
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class CharInspirationPageWidget;
class InspirationData;
class InspirationDef;

// An inspiration of a talent branch: its live state, or one level already bought.
class InspirationWidgetData : public MireWidgetDataBase {
public:
    // For a live inspiration; it also binds OnPress to this object.
    void Construct(Ref<InspirationData> inspiration, std::string talentExpPointIconId);
    // For a bought level, with no live state and no press callback.
    void Construct(Ref<InspirationDef> levelDef);

    std::string IdWithoutLevel() const;
    // 0 if neither an inspiration nor a definition is set.
    int CurrentLevel() const;
    // Counts from 1; 0 means no definition was found.
    int CurrentLevelFrame() const;
    int Price() const;
    // Pays the faith and buys the level.
    void OnInspirationPress();

    // The widget copies this on redraw, so a change made later takes effect with the next one.
    Callback<> OnPress;
    // Null for a bought level; the getters use this to tell the two cases apart.
    Ref<InspirationData> inspirationData;
    // Fixed when the data is built. CurrentLevelDef gives the one that follows the live level.
    Ref<InspirationDef> inspirationDef;
    // Used by the reward tooltip, which is not shown while this is empty. The reward label takes
    // its icon from the view data instead.
    std::string TalentExpPointIconId;

private:
    REFLECTED(InspirationWidgetData);

    Ref<InspirationDef> CurrentLevelDef() const;
};

// Ties a talent to its point icon.
struct InspirationWidgetViewData {
    std::string talentId;
    std::string pointIconId;
};

// A live inspiration: its progress towards the goal, then its price and the button that buys it.
class InspirationWidget : public MireWidget<InspirationWidgetData> {
public:
    void Init() override;
    void Redraw() override;
    void CustomUpdate() override;
    void TestDraw() override {}

    std::string IdWithoutLevel() const;
    int Level() const;
    Ref<InspirationData> GetInspirationData() const;
    Ref<TextLabel> BuyExpLabel() const { return buyExp; }
    // The reward label's rectangle, or none.
    Ref<RectTransform> BuyExpRect() const;
    std::string PointIconId() const { return currentViewData.pointIconId; }
    // The reward as last drawn, which may differ from the current level's after a purchase until
    // the next redraw.
    int DisplayedCompletionExp() const { return displayedCompletionExp; }
    bool IsBuyLocked() const { return isBuyLocked; }
    Ref<MireButton> Button() const { return button; }

    void LockBuyButton();
    void UnlockBuyButton();
    // Locks the button as well, so nothing can be bought until a redraw or UnlockBuyButton.
    void HideFlyingReward();
    // Returns the locked widget, or none, so that the caller can unlock the same one later.
    static Ref<InspirationWidget> FinishFlyAndLock(const Ref<CharInspirationPageWidget>& page,
                                                   const std::string& inspirationId);
    void ShowExpTooltip();
    void HideExpTooltip();
    void OnPress();

private:
    REFLECTED(InspirationWidget);

    void OnDisable() override;
    void UpdateBuyButton(int price);
    void UpdateLowerPart();
    void DrawIcon();
    std::string PointsText(int exp) const;
    // Takes the widget to unlock when the dialog closes; it may be empty.
    void ConfirmPurchase(const Ref<InspirationWidget>& locked);

    Weak<TextLabel> idLabel;
    Weak<TextStyleComponent> idStyleComponent;
    Ref<TextStyle> idStyleCompleted;
    Ref<TextStyle> idStyleNotCompleted;
    Weak<TextLabel> descriptionLabel;
    Weak<TextLabel> buyExp;
    Weak<Image> icon;
    Weak<Image> iconFrame;
    Color iconOutlineColor = Color::WHITE;
    Weak<TextLabel> priceLabel;
    Weak<TextStyleComponent> priceLabelStyle;
    Ref<TextStyle> priceLabelEnoughStyle;
    Ref<TextStyle> priceLabelNotEnoughStyle;
    Weak<Slider> progressBar;
    Weak<TextLabel> progressLabel;
    List<Ref<Sprite>> framesSprites;
    Weak<Image> background;
    Ref<Sprite> backCompletedSprite;
    Ref<Sprite> backNotCompletedSprite;
    Weak<RectTransform> expPointTooltipRect;
    Weak<MireButton> button;
    Weak<LocalizedLabel> buyLocalizedLabel;
    Weak<TextLabel> getCenteredLabel;
    Weak<SceneObject> visualSeparator;
    // Copied from the data by Redraw; empty until then.
    Callback<> onPress;
    List<InspirationWidgetViewData> viewDatas;
    InspirationWidgetViewData currentViewData;
    int displayedCompletionExp = 0;
    // Tested by OnPress even while the button itself looks enabled.
    bool isBuyLocked = false;
};

// A level of an inspiration that the player has bought.
class InspirationWidgetFinished : public MireWidget<InspirationWidgetData> {
public:
    void Redraw() override;
    void TestDraw() override {}

    // Lets a long text shrink to three quarters of its size.
    static void FitLabel(const Ref<TextLabel>& label);
    std::string IdWithoutLevel() const;
    int Level() const;

private:
    REFLECTED(InspirationWidgetFinished);

    Weak<TextLabel> idLabel;
    Weak<TextLabel> descriptionLabel;
    Weak<Image> icon;
    Weak<Image> iconFrame;
    Color iconOutlineColor = Color::WHITE;
    List<Ref<Sprite>> framesSprites;
};

}  // namespace hollowmere
