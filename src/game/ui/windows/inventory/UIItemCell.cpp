/*
 * Draws an item cell from an item, an item count, a craft preview or a bare icon id. A draw sets
 * the widget state, forgets what was shown, stores its settings and then fills in picture, count,
 * star, price and status, since the later steps read what the earlier ones stored. A request with
 * nothing to show ends in DrawEmpty, whose Flush also drops the owner's callbacks, so owners
 * attach them after drawing. If the cell is hovered, its tooltip is brought up to date as well.
 */
#include "game/ui/windows/inventory/UIItemCell.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftStatusIconHelper.h"
#include "game/crafting/Orders.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/ItemType.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/OutputItems.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/town/Trading.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/tooltips/UITooltip.h"
#include "game/ui/windows/inventory/UIItemCellOptionalParts.h"

namespace hollowmere {

REFLECT(UIItemCell, UIBehaviour, IPoolable) {
    FIELD(background);
    FIELD(backColorEmpty);
    FIELD(icon);
    FIELD(star);
    FIELD(placeholder);
    FIELD(selection);
    FIELD(selectionNonInteractable);
    FIELD(counter);
    FIELD(counterStyle);
    FIELD(normalTextStyle);
    FIELD(redTextStyle);
    FIELD(price);
    FIELD(status);
    FIELD(nonInteractable);
    FIELD(button);
    FIELD(colors);
    FIELD(emptySlotTooltip);
}

UIItemCell::UIItemCell() : optionalParts(std::make_unique<UIItemCellOptionalParts>(*this)) {}

// Defined here, where UIItemCellOptionalParts is a complete type, because the owning pointer needs
// that to destroy it.
UIItemCell::~UIItemCell() = default;

namespace {

constexpr std::string_view ITEM_PLACEHOLDER = "i_placeholder";
constexpr std::string_view BLUEPRINT_PLACEHOLDER = "i_b_blueprint_placeholder";
constexpr std::string_view HAPPINESS_STATUS_ICON = "widget_item_cell_happiness";

// An empty name gives a null sprite without asking the collection; ShowItemIcon answers that with
// placeholder art.
Ref<Sprite> SpriteNamed(std::string_view name) {
    if (name.empty()) return {};
    return EasySpritesCollection::Instance()->GetSprite(name);
}

// An id without a definition counts as empty too. The ItemCount overload of Draw relies on this
// when it uses the definition without a null test.
bool IsEmptyItemCount(const Ref<ItemCount>& itemCount) {
    if (!itemCount || itemCount->itemId.empty() || itemCount->count == 0) return true;
    return !GameBalance::Me()->GetDataOrNull<ItemDef>(itemCount->itemId);
}

// Shortages of energy, insanity or mastery are left without an icon in the cell. A status not
// listed here gets one by default.
bool StatusNeedsNoIcon(CraftStatus craftStatus) {
    switch (craftStatus) {
        case CraftStatus::OK:
        case CraftStatus::NotEnoughEnergy:
        case CraftStatus::NotEnoughInsanity:
        case CraftStatus::NotEnoughMastery: return true;
        default: return false;
    }
}

}  // namespace

void UIItemCell::OnCreate() {
    UIBehaviour::OnCreate();
    // Called for its side effect of binding the gamepad callbacks.
    GetGamepadNavigationItem();
    // Taken before anything moves the icon, so that SetStatusIconPosition can put it back.
    if (status) statusDefaultPosition = status->GetRectTransform()->AnchoredPosition();
}

void UIItemCell::OnDisable() {
    StopSelectionBlinking();
    // Only a tooltip that belongs to this cell is closed, as another cell may own the one on
    // screen. The hover flag is read here and must be cleared afterwards, or a redraw of the
    // disabled cell could open a tooltip.
    if (isHovered && UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
    isHovered = false;
    if (icon && colors) icon->SetColor(colors->NormalColor());
    HideSelectionFrame();
    UIBehaviour::OnDisable();
}

void UIItemCell::OnDestroy() {
    StopSelectionBlinking();
    UIBehaviour::OnDestroy();
}

Ref<GamepadNavigationItem> UIItemCell::GetGamepadNavigationItem() {
    if (!gamepadNavigationItem) gamepadNavigationItem = GetSceneObject()->GetComponent<GamepadNavigationItem>();
    // The flag makes the binding happen once, so later calls do not overwrite callbacks. Without
    // the component the lookup is repeated at each call and null is returned.
    if (gamepadNavigationItem && !gamepadNavigationBound) {
        gamepadNavigationBound = true;
        gamepadNavigationItem->SetCallbacks({this, &UIItemCell::OnGamepadOver}, {this, &UIItemCell::OnGamepadOut},
                                            {this, &UIItemCell::OnGamepadPress});
    }
    return gamepadNavigationItem;
}

// ---- State ----

ItemRelatedWidgetState UIItemCell::StateOrDefault(ItemRelatedWidgetState state) {
    return state == ItemRelatedWidgetState::NotSet ? ItemRelatedWidgetState::Default : state;
}

void UIItemCell::SetShown(const Ref<Component>& part, bool shown) {
    if (part) part->GetSceneObject()->SetActive(shown);
}

// Selected differs from Default only by its frame, which RefreshFrames handles. NotSet keeps the
// present background and overlay but still ends the selection, because isSelected follows the
// state passed in.
void UIItemCell::SetWidgetState(ItemRelatedWidgetState state) {
    widgetState = state;
    isSelected = state == ItemRelatedWidgetState::Selected;
    switch (state) {
        case ItemRelatedWidgetState::Default:
        case ItemRelatedWidgetState::Selected:
            if (background) background->SetColor(Color::WHITE);
            HideNonInteractable();
            break;
        case ItemRelatedWidgetState::Inactive:
            if (background) background->SetColor(backColorEmpty);
            HideNonInteractable();
            break;
        case ItemRelatedWidgetState::Disabled:
            if (background) background->SetColor(backColorEmpty);
            ShowNonInteractable();
            break;
        case ItemRelatedWidgetState::NotSet: break;
        default: throw ArgumentOutOfRangeException("state");
    }
    RefreshFrames();
}

void UIItemCell::RefreshFrames() {
    if (isSelected && !noSelectionFrames) {
        ShowSelection();
        HideSelectionNonInteractable();
        return;
    }
    // A hovered cell may be showing its frame for the hover, so an unselected cell loses the frame
    // only when it is not hovered.
    if (!isHovered) HideSelectionFrame();
}

void UIItemCell::HideSelectionFrame() {
    HideSelection();
    HideSelectionNonInteractable();
}

// ---- Drawing ----

void UIItemCell::TakeDrawSettings(bool interactable, int shownValue, bool needItem, int haveCount, bool counterAllowed,
                                  bool withoutFrames) {
    noSelectionFrames = withoutFrames;
    // These two go back to their defaults at each draw, so an owner that wants other values has to
    // set them after drawing.
    showMouseSelectionFrame = true;
    tooltipPlacementPriority = TooltipPlacementPriority::TopRight;
    isInteractable = interactable;
    value = shownValue;
    isNeedItem = needItem;
    hasItemCount = haveCount;
    drawCounter = counterAllowed;
}

// At most one of the three is set after a draw. Clearing them all first keeps the tooltip and the
// count label from reading the source of an earlier draw.
void UIItemCell::ClearShownThings() {
    displayingItem = {};
    displayingItemCount = {};
    displayingOutputPreview = {};
}

void UIItemCell::ShowPlaceholderArt(const std::string& text, bool isCraftResult) {
    if (icon) {
        icon->SetSprite(SpriteNamed(isCraftResult ? BLUEPRINT_PLACEHOLDER : ITEM_PLACEHOLDER));
        SetShown(icon, true);
    }
    ShowPlaceholder(text);
    HideStar();
}

// When the icon id is empty or has no sprite, the placeholder picture appears with the given text,
// which the callers fill with the item or icon id.
void UIItemCell::ShowItemIcon(const std::string& iconId, const std::string& placeholderText, bool isCraftResult) {
    const Ref<Sprite> sprite = SpriteNamed(iconId);
    if (!sprite) {
        ShowPlaceholderArt(placeholderText, isCraftResult);
        return;
    }
    HidePlaceholder();
    if (!icon) return;
    icon->SetSprite(sprite);
    SetShown(icon, true);
    // Undoes a tint left on the icon.
    if (colors) icon->SetColor(colors->NormalColor());
}

void UIItemCell::ApplyItemStar(const Ref<Item>& item) {
    const Ref<ItemDef> definition = item ? item->Definition() : nullptr;
    const bool hasStar = definition && definition->qualityType == ItemDef::QualityType::Star;
    // A negative quality means no star; 0 is a quality with its own star.
    UpdateQualityIcon(hasStar ? definition->quality : -1);
}

void UIItemCell::ApplyPrice(int priceValue) {
    // Zero stands for no price, so an item that costs nothing shows no label.
    if (priceValue != 0) {
        UpdatePriceLabel(priceValue);
    } else {
        ClearPriceLabel();
    }
}

// The item is taken by value so that it stays alive through ClearShownThings even when the caller
// passes the cell's own displayingItem.
void UIItemCell::Draw(Ref<Item> item, bool needItem, int haveCount, bool isCraftResult, int multiplier,
                      bool drawAsNonInteractable, int priceValue, bool counterAllowed, bool forceNonEmpty,
                      bool forceDrawCounter, ItemRelatedWidgetState customState, bool withoutFrames) {
    SetWidgetState(drawAsNonInteractable ? ItemRelatedWidgetState::Disabled : StateOrDefault(customState));
    // forceNonEmpty lets an empty item be drawn like a normal one, but a null item always gives an
    // empty cell.
    if (!item || (item->IsEmpty() && !forceNonEmpty)) {
        // The false for resetWidgetState keeps the state set above, which Flush would otherwise
        // replace with NotSet.
        DrawEmpty(drawAsNonInteractable, false, withoutFrames);
        return;
    }
    ClearShownThings();
    displayingItem = item;
    TakeDrawSettings(!drawAsNonInteractable, item->Count(), needItem, haveCount, counterAllowed, withoutFrames);
    const Ref<ItemDef> definition = item->Definition();
    ShowItemIcon(definition ? definition->iconId : std::string(), item->id, isCraftResult);
    // Needs displayingItem and the stored draw settings, so it has to follow both.
    UpdateCountLabel(multiplier, forceDrawCounter);
    // Without a definition the icon id was empty, so the placeholder art has already hidden the
    // star.
    if (definition) ApplyItemStar(item);
    ApplyPrice(priceValue);
    // Hides a status icon left from an earlier draw and puts it back in its default place. An
    // owner's own status has to be set after the draw.
    UpdateStatusIcon(CraftStatus::OK, ItemType::None);
    ShowTooltipFollowUp();
}

void UIItemCell::Draw(const Ref<ItemCount>& itemCount, bool needItem, int haveCount, bool isCraftResult, int multiplier,
                      bool drawAsNonInteractable, int priceValue, bool counterAllowed,
                      ItemRelatedWidgetState customState, bool withoutFrames) {
    SetWidgetState(drawAsNonInteractable ? ItemRelatedWidgetState::Disabled : StateOrDefault(customState));
    if (IsEmptyItemCount(itemCount)) {
        DrawEmpty(drawAsNonInteractable, false, withoutFrames);
        return;
    }
    ClearShownThings();
    displayingItemCount = itemCount;
    TakeDrawSettings(!drawAsNonInteractable, itemCount->count, needItem, haveCount, counterAllowed, withoutFrames);
    const Ref<ItemDef> definition = GameBalance::Me()->GetDataOrNull<ItemDef>(itemCount->itemId);
    ShowItemIcon(definition->iconId, itemCount->itemId, isCraftResult);
    UpdateCountLabel(multiplier, false);
    const bool hasStar = definition->qualityType == ItemDef::QualityType::Star;
    UpdateQualityIcon(hasStar ? definition->quality : -1);
    ApplyPrice(priceValue);
    UpdateStatusIcon(CraftStatus::OK, ItemType::None);
    ShowTooltipFollowUp();
}

void UIItemCell::DrawCraftOutput(const Ref<OutputPreview>& preview, int customQuality, CraftStatus craftStatus,
                                 ItemType requiredToolType, int multiplier, ItemRelatedWidgetState customState,
                                 bool withoutFrames) {
    SetWidgetState(StateOrDefault(customState));
    if (!preview) {
        DrawEmpty(false, false, withoutFrames);
        return;
    }
    ClearShownThings();
    displayingOutputPreview = preview;
    TakeDrawSettings(true, preview->count, isNeedItem, hasItemCount, true, withoutFrames);
    ShowItemIcon(preview->IconId(), preview->itemId, true);
    // A custom quality of 0 or more wins over the preview's. With a preview quality of 1, passing
    // 2 shows star 2 and passing -1 shows star 1.
    UpdateQualityIcon(customQuality >= 0 ? customQuality : preview->quality);
    UpdateCountLabel(multiplier, false);
    ClearPriceLabel();
    UpdateStatusIcon(craftStatus, requiredToolType);
    ShowTooltipFollowUp();
}

// Leaves all three displaying references empty, so ShowsSomething reports false for a cell drawn
// this way even though a picture is visible.
void UIItemCell::DrawCustom(const std::string& iconId, int count, bool interactable, bool withoutFrames) {
    ClearShownThings();
    SetWidgetState(ItemRelatedWidgetState::Default);
    if (iconId.empty()) {
        DrawEmpty(false, false, false);
        return;
    }
    TakeDrawSettings(interactable, count, isNeedItem, hasItemCount, true, withoutFrames);
    ShowItemIcon(iconId, iconId, true);
    UpdateCountLabel(1, false);
    HideStar();
    HideStatus();
    ClearPriceLabel();
}

void UIItemCell::DrawEmpty(bool drawAsNonInteractable, bool resetWidgetState, bool withoutFrames) {
    // Flush comes first because it resets noSelectionFrames, which the next line sets from the
    // argument.
    Flush(resetWidgetState);
    noSelectionFrames = withoutFrames;
    isInteractable = !drawAsNonInteractable;
    if (icon) {
        icon->SetSprite({});
        SetShown(icon, false);
    }
    HidePlaceholder();
    if (counter) counter->SetText({});
    HideStar();
    HideStatus();
    ClearPriceLabel();
    ShowTooltipFollowUp();
}

void UIItemCell::DrawEmptyInteractable(bool withoutFrames) {
    // The state is set before the empty draw, which is told not to reset it.
    SetWidgetState(ItemRelatedWidgetState::Default);
    DrawEmpty(false, false, withoutFrames);
}

void UIItemCell::DrawEmptyWithState(ItemRelatedWidgetState state, bool drawAsNonInteractable, bool withoutFrames) {
    SetWidgetState(state);
    DrawEmpty(drawAsNonInteractable, false, withoutFrames);
}

// Brings the cell back to neutral before it is emptied or used for something else. The widget
// state is the one part the caller can choose to keep, though the selection flag is dropped either
// way.
void UIItemCell::Flush(bool resetWidgetState) {
    isSelected = false;
    StopSelectionBlinking();
    if (resetWidgetState) SetWidgetState(ItemRelatedWidgetState::NotSet);
    tooltipPlacementPriority = TooltipPlacementPriority::TopRight;
    noSelectionFrames = false;
    showMouseSelectionFrame = true;
    ClearPriceLabel();
    ClearShownThings();
    ExtraRedTooltipLocId.clear();
    if (gamepadNavigationItem) gamepadNavigationItem->group = 0;
    ClearCallbacks();
}

// Keeps a reused cell from calling its former owner. Draws that show something do not come through
// here, so handlers survive them and are lost only on an empty draw or a flush.
void UIItemCell::ClearCallbacks() {
    OnItemCellOver.Clear();
    OnItemCellOut.Clear();
    OnItemCellPress.Clear();
    OnItemCellPress2.Clear();
    OnItemCellDown.Clear();
    OnWidgetPress.Clear();
    CustomTooltipShowAction = {};
}

bool UIItemCell::ShowsSomething() const {
    // An empty item forced into the cell does not count as something to show.
    const bool showsItem = displayingItem && !displayingItem->IsEmpty();
    return showsItem || displayingItemCount || displayingOutputPreview;
}

// Lets a cell redrawn under the pointer replace its tooltip at once. When there is nothing left to
// tell, it closes the tooltip only if that is this cell's, and ends the hover with it.
void UIItemCell::ShowTooltipFollowUp() {
    if (!isHovered) return;
    if (!CustomTooltipShowAction && !ShowsSomething() && emptySlotTooltip.empty()) {
        if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) {
            isHovered = false;
            UITooltip::Hide();
        }
        return;
    }
    UITooltip::ShowItemCell(this);
}

// ---- Count, star, price ----

void UIItemCell::UpdateCountLabel(int multiplier, bool forceDraw) {
    const Ref<ItemDef> definition = displayingItem ? displayingItem->Definition() : nullptr;
    // An equippable item gets a hand mark instead of a number, even where counters are not
    // allowed, unless it is drawn as a needed item. Item counts and craft previews leave
    // displayingItem empty, so they always get a number.
    if (definition && definition->CanItemBeEquipped() && !isNeedItem) {
        if (!counter) return;
        counter->SetText(UIExtensions::FontIcon("item_icon-hand"));
        SetShown(counter, true);
        return;
    }
    DrawCount(multiplier * value, forceDraw);
}

// For a needed item the multiplier scales only the required side: with 3 in stock, a value of 2
// and a multiplier of 2 the label reads "3/4" in the red style. Any other item shows its number
// only above 1, so a single one has no label unless forceDraw is set.
void UIItemCell::DrawCount(int actualValue, bool forceDraw) {
    if (!counter) return;
    const std::string text = isNeedItem ? Format("{0}/{1}", hasItemCount, actualValue) : Format("{0}", actualValue);
    counter->SetText(text);
    SetShown(counter, forceDraw || (drawCounter && (isNeedItem || actualValue > 1)));
    const bool isShort = isNeedItem && hasItemCount < actualValue;
    if (counterStyle) counterStyle->SetTextStyle(isShort ? redTextStyle : normalTextStyle);
}

// DrawCount chooses the style anew, so this has to be called after it.
void UIItemCell::MarkCountShort(bool isShort) {
    if (counterStyle) counterStyle->SetTextStyle(isShort ? redTextStyle : normalTextStyle);
}

void UIItemCell::UpdateCountLabelAsNormal(int leftCount, int rightCount) {
    if (!counter) return;
    counter->SetText(Format("{0}/{1}", leftCount, rightCount));
    SetShown(counter, true);
    // The normal style is used even when the left count is the smaller, so "1/5" is not marked as
    // a shortage.
    if (counterStyle) counterStyle->SetTextStyle(normalTextStyle);
}

// Turns off the needed-item mode until a later draw sets it again, and shows the number even when
// it is 1. The value is the one stored by the last draw, so the cell must have been drawn before.
void UIItemCell::UpdateCountLabelAsRegularItem(int multiplier) {
    isNeedItem = false;
    DrawCount(multiplier * value, true);
}

void UIItemCell::UpdateQualityIcon(int quality) {
    if (quality < 0) {
        HideStar();
        return;
    }
    ShowStar(SpriteNamed(Format("item_star_{0}", quality)));
}

void UIItemCell::UpdatePriceLabel(int priceValue) {
    // The price label is optional, so it is used only after EnsurePart has confirmed it.
    if (!optionalParts->EnsurePart(UIItemCellOptionalParts::Kind::Price)) {
        Log::Error("Item has no price field: {0}", GetSceneObject()->Path());
        return;
    }
    price->SetText(Trading::FormatMoney(priceValue, false, "\n"));
    SetShown(price, true);
    FitIconUnderPrice(true);
}

// The price takes the top of the cell: the picture stands under it, smaller, so that neither hides the other. Without
// a price the picture fills the cell again.
void UIItemCell::FitIconUnderPrice(bool priced) {
    const Ref<Image> picture = icon;
    if (!picture) return;
    const Ref<RectTransform> iconRect = picture->GetRectTransform();
    // The offset is remembered once, before the first change, and each fit starts from it.
    // Otherwise the picture would shrink further with each priced draw and could not return to
    // full size.
    if (!iconTopOffset) iconTopOffset = iconRect->OffsetMax().y;
    float top = *iconTopOffset;
    const Ref<TextLabel> priceLabel = price;
    if (priced && priceLabel) {
        // Both offsets are compared directly, so they must be measured from the same edge. With a
        // picture top of -4, a label top of -2 and a text height of 20, the label ends at -22 and
        // the picture's top moves there; clearing the price brings back -4.
        const float priceBottom = priceLabel->GetRectTransform()->OffsetMax().y - priceLabel->PreferredHeight();
        top = Math::Min(top, priceBottom);
    }
    iconRect->SetOffsetMax({iconRect->OffsetMax().x, top});
}

// A price given to the bank needs no clearing; a cell made without one says so.
void UIItemCell::ClearPriceLabel() {
    if (price) {
        // The text is emptied while the label's object stays active; the picture then takes its
        // full height again.
        price->SetText({});
        FitIconUnderPrice(false);
    } else if (!optionalParts->IsRemoved(UIItemCellOptionalParts::Kind::Price)) {
        Log::Error("Item has no price field: {0}", GetSceneObject()->Path());
    }
}

// ---- Status ----

void UIItemCell::UpdateStatusIcon(CraftStatus craftStatus, ItemType requiredItemType) {
    if (StatusNeedsNoIcon(craftStatus)) {
        HideStatus();
    } else {
        // The required item type matters only when the tool is missing; for other statuses None is
        // passed on.
        const bool missesTool = craftStatus == CraftStatus::DoesntHaveRequiredTool;
        ShowStatus(
            CraftStatusIconHelper::GetCraftStatusIcon(craftStatus, missesTool ? requiredItemType : ItemType::None));
    }
    SetStatusIconPosition(std::nullopt);
}

// This overload leaves the icon's position alone, whereas the other two set it.
void UIItemCell::UpdateStatusIcon(const Ref<OrderBase>& order) {
    ShowStatus(order ? SpriteNamed(order->GetStatusIcon()) : nullptr);
}

void UIItemCell::UpdateStatusIcon(const Ref<Sprite>& sprite, std::optional<Vector2> anchoredPosition) {
    ShowStatus(sprite);
    SetStatusIconPosition(anchoredPosition);
}

void UIItemCell::UpdateHappinessStatusIcons(const Ref<Vendor>& vendor, int extraSoldCount, float extraUsedHappiness) {
    // Only a cell drawn from an Item has an id to ask about here, so this belongs after such a
    // draw, which would hide the icon again.
    const std::string shownId = displayingItem ? displayingItem->id : std::string();
    if (vendor && vendor->HasHappinessForItem(shownId, extraSoldCount, extraUsedHappiness)) {
        ShowStatus(SpriteNamed(HAPPINESS_STATUS_ICON));
    } else {
        HideStatus();
    }
    SetStatusIconPosition(std::nullopt);
}

bool UIItemCell::IsStatusIconShown() const { return optionalParts->IsPartShown(UIItemCellOptionalParts::Kind::Status); }

void UIItemCell::SetStatusIconPosition(std::optional<Vector2> anchoredPosition) {
    if (!status) return;
    const Ref<RectTransform> rect = status->GetRectTransform();
    // Covers a status part that was not there yet in OnCreate. The place must be recorded before
    // the first move, as passing no position means a return to it.
    if (!statusDefaultPosition) statusDefaultPosition = rect->AnchoredPosition();
    rect->SetAnchoredPosition(anchoredPosition.value_or(*statusDefaultPosition));
}

// No draw in this class restores the earlier size, so it lasts until it is set again.
void UIItemCell::SetStatusIconSize(Vector2 size) {
    if (status) status->GetRectTransform()->SetSizeDelta(size);
}

void UIItemCell::SetNativeSizeForIcon() {
    if (icon) icon->SetNativeSize();
}

}  // namespace hollowmere
