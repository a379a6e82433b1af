#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/Prelude.h"
#include "game/foundation/Pool.h"

namespace engine {
class Image;
class Sprite;
class TextLabel;
}  // namespace engine

namespace MirelightTechnology {
class GamepadNavigationItem;
class MireButton;
class TextStyle;
class TextStyleComponent;
}  // namespace MirelightTechnology

namespace hollowmere {

class ImageColors;
class Item;
class ItemCount;
class OrderBase;
class OutputPreview;
class UIItemCellOptionalParts;
class Vendor;
enum class CraftStatus;
enum class ItemType;

// The state of a cell or of a whole grid.
enum class ItemRelatedWidgetState { Default, Disabled, Inactive, Selected, NotSet };

// Where the tooltip of a cell opens while a pad drives the game.
enum class TooltipPlacementPriority { TopRight = 0, TopLeft = 1, BottomRight = 2, BottomLeft = 3 };

// The one item slot of the interface. It shows an inventory item, an id with a count, a craft's output or a bare
// icon, with its count, star, price and status, and tells its owner about hovering and presses. Every draw and every
// flush forgets the owner's callbacks, so an owner sets them again after drawing.
//
// A pooled cell gives its rarely shown parts (star, status, both selection frames, the not-usable mark, the
// placeholder text and the price) to the shared bank when it is made, and takes one back only while it shows it.
class UIItemCell : public UIBehaviour,
                   public IPoolable,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerClickHandler {
public:
    static constexpr int SELECTION_BLINK_COUNT = 3;
    static constexpr float SELECTION_BLINK_DELAY = 0.5f;

    Event<Ref<UIItemCell>> OnItemCellOver;
    Event<Ref<UIItemCell>> OnItemCellOut;
    Event<Ref<UIItemCell>> OnItemCellPress;
    Event<Ref<UIItemCell>> OnItemCellPress2;
    Event<Ref<UIItemCell>> OnItemCellDown;
    // When set, the tooltip calls it in place of the item's own tooltip.
    Callback<void(Ref<UIItemCell>)> CustomTooltipShowAction;
    std::string ExtraRedTooltipLocId;
    // The text id of what an empty slot tells of itself; none for a cell that shows nothing while empty.
    const std::string& EmptySlotTooltip() const { return emptySlotTooltip; }
    // Tells the owning grid that the cell was touched, even when it is not interactable.
    Event<> OnWidgetPress;

    UIItemCell();
    ~UIItemCell() override;

    // Once per pooled cell, when its pool makes it.
    void PreparePooledOptionalParts();
    void OnPoolableObjReleased() override;

    void Draw(Ref<Item> item, bool isNeedItem = false, int hasItemCount = -1, bool isCraftResult = false,
              int multiplier = 1, bool drawAsNonInteractable = false, int price = 0, bool drawCounter = true,
              bool forceNonEmpty = false, bool forceDrawCounter = false,
              ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet, bool noSelectionFrames = false);
    void Draw(const Ref<ItemCount>& itemCount, bool isNeedItem = false, int hasItemCount = -1,
              bool isCraftResult = false, int multiplier = 1, bool drawAsNonInteractable = false, int price = 0,
              bool drawCounter = true, ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet,
              bool noSelectionFrames = false);
    // A quality of -1 keeps the preview's own.
    void DrawCraftOutput(const Ref<OutputPreview>& preview, int customQuality, CraftStatus craftStatus,
                         ItemType requiredToolType, int multiplier = 1,
                         ItemRelatedWidgetState customState = ItemRelatedWidgetState::NotSet,
                         bool noSelectionFrames = false);
    void DrawCustom(const std::string& iconId, int count, bool interactable = true, bool noSelectionFrames = false);
    void DrawEmpty(bool drawAsNonInteractable = false, bool resetWidgetState = true, bool noSelectionFrames = false);
    void DrawEmptyInteractable(bool noSelectionFrames = false);
    void DrawEmptyWithState(ItemRelatedWidgetState state, bool drawAsNonInteractable = false,
                            bool noSelectionFrames = false);
    void SetWidgetState(ItemRelatedWidgetState state);
    ItemRelatedWidgetState WidgetState() const { return widgetState; }
    void Flush(bool resetWidgetState);
    // Forgets every press and tooltip action.
    void ClearCallbacks();

    void UpdateCountLabel(int multiplier, bool forceDraw);
    void OnMultiplierChange(int multiplier, bool forceDraw) { UpdateCountLabel(multiplier, forceDraw); }
    void DrawCount(int actualValue, bool forceDraw);
    // Red, as a need's count that the pockets can't meet; the next count drawn sets it back.
    void MarkCountShort(bool isShort);
    void UpdateCountLabelAsNormal(int leftCount, int rightCount);
    void UpdateCountLabelAsRegularItem(int multiplier);
    // The star of a quality; none below 0.
    void UpdateQualityIcon(int quality);
    void UpdatePriceLabel(int price);
    void ClearPriceLabel();

    // Hidden for a status that needs no picture.
    void UpdateStatusIcon(CraftStatus craftStatus, ItemType itemType);
    void UpdateStatusIcon(const Ref<OrderBase>& order);
    void UpdateStatusIcon(const Ref<Sprite>& sprite, std::optional<Vector2> anchoredPosition = std::nullopt);
    // The happiness mark while selling the shown item still pleases the vendor this week.
    void UpdateHappinessStatusIcons(const Ref<Vendor>& vendor, int extraSoldCount, float extraUsedHappiness);
    bool IsStatusIconShown() const;
    void SetStatusIconPosition(std::optional<Vector2> anchoredPosition);
    // A mark smaller than its picture, such as a cross in the corner of what a sign lacks.
    void SetStatusIconSize(Vector2 size);
    void SetNativeSizeForIcon();

    // Showing a part takes it back from the bank when it was stripped; hiding one never does.
    void ShowStar(const Ref<Sprite>& sprite);
    void HideStar();
    void ShowStatus(const Ref<Sprite>& sprite);
    void HideStatus();
    void ShowSelection();
    void HideSelection();
    void ShowSelectionNonInteractable();
    void HideSelectionNonInteractable();
    void ShowNonInteractable();
    void HideNonInteractable();
    void ShowPlaceholder(const std::string& text);
    void HidePlaceholder();

    void StartSelectionBlinking();
    void StopSelectionBlinking();
    void HideSelectionFrame();
    void ShowUITooltip();
    void HideUITooltip(bool immediately);

    void OnOver();
    void OnOut();
    void Leave(bool hidesTheTooltip);
    bool PointerHoversAnotherCell() const;
    bool TooltipBelongsToWhatThePointerRestsOn() const;
    void OnPress();
    void OnPress2();
    void PressSecondly(bool pressed);
    void OnDown();
    void OnGamepadOver();
    void OnGamepadOut();
    void OnGamepadPress();
    void OnGamepadPress2();

    void OnPointerEnter(const PointerEvent& event) override;
    // Whether the keys light a cell other than this one now: the cell they lit last is still lit and shown.
    bool KeysLightAnotherCell() const;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    int Value() const { return value; }
    void SetValue(int newValue) { value = newValue; }
    int HasItemCount() const { return hasItemCount; }
    bool NoSelectionFrames() const { return noSelectionFrames; }
    bool ShowMouseSelectionFrame() const { return showMouseSelectionFrame; }
    void SetShowMouseSelectionFrame(bool value) { showMouseSelectionFrame = value; }
    TooltipPlacementPriority GetTooltipPlacementPriority() const { return tooltipPlacementPriority; }
    // A draw resets the side and may show the cell's tooltip again at once; a tooltip already shown moves over.
    void SetTooltipPlacementPriority(TooltipPlacementPriority value);
    bool IsHovered() const { return isHovered; }
    bool IsInteractable() const { return isInteractable; }
    // Whether Return on that lit item does anything. A cell drawn as not interactable, such as a recipe still to be
    // learnt or an organ the keeper cannot tell yet, only explains itself in its tooltip; a cell that no owner
    // listens to, such as a body's empty pocket, does nothing.
    static bool TakesAPress(const Ref<GamepadNavigationItem>& item);
    bool IsSelected() const { return isSelected; }

    Ref<Item> DisplayingItem() const { return displayingItem; }
    Ref<ItemCount> DisplayingItemCount() const { return displayingItemCount; }
    Ref<OutputPreview> DisplayingOutputPreview() const { return displayingOutputPreview; }
    // Whether the cell shows anything a tooltip could describe.
    bool ShowsSomething() const;

    Ref<Image> Background() const { return background; }
    Ref<Image> Icon() const { return icon; }
    Ref<Image> StarIcon() const { return star; }
    Ref<Image> StatusIcon() const { return status; }
    Ref<TextLabel> CounterLabel() const { return counter; }
    Ref<TextLabel> PriceLabel() const { return price; }
    Ref<MireButton> GetMireButton() const { return button; }
    Ref<GamepadNavigationItem> GetGamepadNavigationItem();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    REFLECTED(UIItemCell);
    friend class UIItemCellOptionalParts;

    void TakeDrawSettings(bool interactable, int shownValue, bool needItem, int haveCount, bool counterAllowed,
                          bool withoutFrames);
    void ClearShownThings();
    void ShowItemIcon(const std::string& iconId, const std::string& placeholderText, bool isCraftResult);
    void ShowPlaceholderArt(const std::string& text, bool isCraftResult);
    void ApplyItemStar(const Ref<Item>& item);
    void ApplyPrice(int priceValue);
    void FitIconUnderPrice(bool priced);
    void RefreshFrames();
    void ShowTooltipFollowUp();
    Task<> BlinkSelection(CancellationToken token);
    static ItemRelatedWidgetState StateOrDefault(ItemRelatedWidgetState state);
    static void SetShown(const Ref<Component>& part, bool shown);

    Weak<Image> background;
    Color backColorEmpty = Color(1, 1, 1, 0.55f);
    Weak<Image> icon;
    Weak<Image> star;
    Weak<TextLabel> placeholder;
    Weak<Image> selection;
    Weak<Image> selectionNonInteractable;
    Weak<TextLabel> counter;
    Weak<TextStyleComponent> counterStyle;
    Ref<TextStyle> normalTextStyle;
    Ref<TextStyle> redTextStyle;
    Weak<TextLabel> price;
    Weak<Image> status;
    Weak<Image> nonInteractable;
    Weak<MireButton> button;
    Ref<ImageColors> colors;
    std::string emptySlotTooltip;

    ItemRelatedWidgetState widgetState = ItemRelatedWidgetState::NotSet;
    bool isSelected = false;
    Ref<Item> displayingItem;
    Ref<ItemCount> displayingItemCount;
    Ref<OutputPreview> displayingOutputPreview;
    int value = 0;
    int hasItemCount = -1;
    bool isNeedItem = false;
    bool drawCounter = true;
    bool noSelectionFrames = false;
    bool showMouseSelectionFrame = true;
    TooltipPlacementPriority tooltipPlacementPriority = TooltipPlacementPriority::TopRight;
    bool isHovered = false;
    // The pointer came to rest over the cell while the keys lit another, and is not taken for a hover yet.
    bool isUnderARestingPointer = false;
    bool isInteractable = true;
    Weak<GamepadNavigationItem> gamepadNavigationItem;
    bool gamepadNavigationBound = false;
    static inline Weak<UIItemCell> litByTheKeys;
    static inline Weak<UIItemCell> pointedAtByThePointer;
    std::optional<CancellationSource> blinkCancellation;
    // Where the picture's top stands in the cell's template, before a price pushes it down.
    std::optional<float> iconTopOffset;
    std::optional<Vector2> statusDefaultPosition;

    std::unique_ptr<UIItemCellOptionalParts> optionalParts;
};

}  // namespace hollowmere
