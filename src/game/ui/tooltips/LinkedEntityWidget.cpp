/*
 * Fills the data of a chip for each kind of entity, then draws the chip and handles its hover and
 * click. A Construct overload records the entity's type, its definition and its picture; Redraw
 * later copies these into the images and labels. The recorded type also decides which definition
 * the name getters read, whether the background shows and whether hovering opens a tooltip. Data
 * must therefore be constructed before the chip is drawn or named. The variant with text draws the
 * chip first and then adds the name beside it.
 */
#include "game/ui/tooltips/LinkedEntityWidget.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/AlchemyFormulaDef.h"
#include "game/definitions/BuildingDef.h"
#include "game/definitions/CraftDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/PerkDef.h"
#include "game/definitions/TownBuildingDef.h"
#include "game/definitions/VendorDef.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/localization/MireLocBase.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/tooltips/PartVisibility.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {

namespace {

// Crafts whose id starts with this are named by the id itself instead of by their resulting item.
constexpr char FAKE_CRAFT_PREFIX[] = "fake_";

// Gives null for an empty name or when there is no sprite collection, so callers can pass an id
// without checking it.
Ref<Sprite> SpriteNamed(std::string_view name) {
    const Ref<EasySpritesCollection> sprites = EasySpritesCollection::Instance();
    return sprites && !name.empty() ? sprites->GetSprite(name) : nullptr;
}

// The star of an item with star quality.
Ref<Sprite> StarOf(const Ref<ItemDef>& item) {
    // Quality 0 still has a star, item_star_0; a negative quality has none.
    if (!item || item->qualityType != ItemDef::QualityType::Star || item->quality < 0) return nullptr;
    return SpriteNamed(Format("item_star_{0}", item->quality));
}

Ref<ItemDef> ItemNamed(std::string_view id) {
    const Ref<GameBalance> balance = GameBalance::Me();
    return balance ? balance->GetData<ItemDef>(id) : nullptr;
}

// Reached for GameRes and DayNumber, which the name getters below have no case for.
void ThrowForUnnamedType(LinkedEntityType type) {
    throw ArgumentOutOfRangeException(Format("LinkedEntityType [{0}] has no name", type));
}

}  // namespace

REFLECT_ENUM(LinkedEntityType);

// The definitions, the item, the resource amount, the click action and the custom label style are
// not listed here.
REFLECT(LinkedEntityWidgetData, MireWidgetDataBase) {
    FIELD(icon);
    FIELD(fontIcon);
    FIELD(qualityIcon);
    FIELD(linkedEntityType);
    FIELD(labelText);
    FIELD(noSelectionFrames);
    FIELD(notShowStudyWidgetInItemTooltips);
    FIELD(showCraftedAtFromCraftDefInsteadOfItem);
    FIELD(isInactive);
}

// ---- The kinds of chips ----

void LinkedEntityWidgetData::Construct(const Ref<ItemDef>& definition, Callback<> clicked) {
    // The type is set even for a null definition. Such a chip can be drawn without a picture, but
    // the name getters need the definition, as they read it without a check.
    linkedEntityType = LinkedEntityType::ItemDef;
    itemDef = definition;
    onClicked = std::move(clicked);
    icon = definition ? SpriteNamed(definition->iconId) : nullptr;
    qualityIcon = StarOf(definition);
}

void LinkedEntityWidgetData::Construct(const Ref<CraftDef>& craft, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::CraftDef;
    craftDef = craft;
    onClicked = std::move(clicked);
    if (!craft) return;
    // The picture comes from the first source that has one: the craft's own result icon, then the
    // resulting item's icon, then the preview of the output. The preview also covers crafts that
    // have no single resulting item.
    const Ref<ItemDef> result = craft->TryGetResultingItemDef(true);
    std::string iconId = craft->GetCraftResultIcon();
    if (iconId.empty() && result) iconId = result->iconId;
    if (iconId.empty()) iconId = craft->GetOutputPreview()->IconId();
    icon = SpriteNamed(iconId);
    // A star craft gets no star on its chip, even when its resulting item has one.
    if (!craft->isStarCraft) qualityIcon = StarOf(result);
}

void LinkedEntityWidgetData::Construct(const Ref<AlchemyFormulaDef>& formula, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::AlchemyFormula;
    alchemyFormulaDef = formula;
    onClicked = std::move(clicked);
    // The formula is shown by the item it makes, without that item's star.
    const Ref<ItemDef> result = formula ? formula->GetItemDef() : nullptr;
    icon = result ? SpriteNamed(result->iconId) : nullptr;
}

void LinkedEntityWidgetData::Construct(const Ref<Item>& shown, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::Item;
    item = shown;
    onClicked = std::move(clicked);
    const Ref<ItemDef> definition = shown ? shown->Definition() : nullptr;
    icon = definition ? SpriteNamed(definition->iconId) : nullptr;
    qualityIcon = StarOf(definition);
    // A single item gets no number: a count of 1 leaves the label empty, a count of 5 gives "5".
    if (shown && shown->Count() > 1) labelText = Format("{0}", shown->Count());
}

void LinkedEntityWidgetData::Construct(const std::string& res, int count, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::GameRes;
    onClicked = std::move(clicked);
    // Starts from an empty amount, so constructing the same data twice doesn't add the counts
    // together.
    gameRes = GameRes();
    gameRes.Add(res, static_cast<float>(count));
    // Puts the icon before the amount. Both end up in the fontIcon text, so a resource chip has no
    // sprite and Redraw hides its icon image.
    const auto iconThenAmount = [](const std::string& iconText, const std::string& amount) {
        return iconText + amount;
    };
    fontIcon = Param::ToFormattedString(gameRes, false, iconThenAmount, false, true, GameResIconType::Common);
}

void LinkedEntityWidgetData::Construct(const std::string& dayNumber, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::DayNumber;
    onClicked = std::move(clicked);
    // The argument is used directly as the sprite's name.
    icon = SpriteNamed(dayNumber);
}

void LinkedEntityWidgetData::Construct(const Ref<VendorOrderDef>& order, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::Order;
    vendorOrderDef = order;
    onClicked = std::move(clicked);
    // The ordered item is kept as well, because the header and the picture come from it and not
    // from the order.
    itemDef = order ? ItemNamed(order->itemId) : nullptr;
    icon = itemDef ? SpriteNamed(itemDef->iconId) : nullptr;
}

void LinkedEntityWidgetData::Construct(const Ref<BuildingDef>& building, Callback<> clicked, int count, bool inactive) {
    linkedEntityType = LinkedEntityType::BuildingDef;
    buildingDef = building;
    onClicked = std::move(clicked);
    icon = building ? SpriteNamed(building->BuildResultIcon()) : nullptr;
    // As with items, a count of 1 or less shows no number.
    if (count > 1) labelText = Format("{0}", count);
    isInactive = inactive;
}

void LinkedEntityWidgetData::Construct(const Ref<TownBuildingDef>& townBuilding, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::TownBuildingDef;
    townBuildingDef = townBuilding;
    onClicked = std::move(clicked);
    icon = townBuilding ? SpriteNamed(townBuilding->BuildResultIcon()) : nullptr;
}

void LinkedEntityWidgetData::Construct(const Ref<PerkDef>& perk, Callback<> clicked) {
    linkedEntityType = LinkedEntityType::PerkDef;
    perkDef = perk;
    onClicked = std::move(clicked);
    icon = perk ? perk->Icon() : nullptr;
}

// ---- Names for the tooltip ----

std::string LinkedEntityWidgetData::GetLinkedEntityPrefix() const {
    switch (linkedEntityType) {
        case LinkedEntityType::CraftDef: {
            if (craftDef->id.starts_with(FAKE_CRAFT_PREFIX)) return MireLocBase::L("ui_create");
            const Ref<ItemDef> result = craftDef->TryGetResultingItemDef(true);
            // A craft without a resulting item has no prefix, while its header falls back to the
            // craft's id.
            return result ? result->GetItemCraftPrefix() : std::string();
        }
        case LinkedEntityType::ItemDef: return itemDef->GetItemCraftPrefix();
        case LinkedEntityType::Item: return item->Definition()->GetItemCraftPrefix();
        case LinkedEntityType::AlchemyFormula: return alchemyFormulaDef->GetItemDef()->GetItemCraftPrefix();
        case LinkedEntityType::BuildingDef: return buildingDef->GetHeaderPrefix();
        case LinkedEntityType::PerkDef: return perkDef->GetHeaderPrefix();
        case LinkedEntityType::TownBuildingDef: return townBuildingDef->GetHeaderPrefix();
        case LinkedEntityType::Order: return MireLocBase::L("ui_order_header_tooltip");
        default: ThrowForUnnamedType(linkedEntityType);
    }
    // Not reached, because the default case throws; it gives the function a return on its last
    // path.
    return {};
}

std::string LinkedEntityWidgetData::GetLinkedEntityHeader() const {
    switch (linkedEntityType) {
        case LinkedEntityType::CraftDef: {
            const Ref<ItemDef> result = craftDef->TryGetResultingItemDef(true);
            // The id serves as the localization key both for fake crafts and for crafts without a
            // resulting item.
            if (craftDef->id.starts_with(FAKE_CRAFT_PREFIX) || !result) return MireLocBase::L(craftDef->id);
            return result->GetHeader();
        }
        case LinkedEntityType::ItemDef: return itemDef->GetHeader();
        case LinkedEntityType::Item: return item->Definition()->GetHeader();
        case LinkedEntityType::AlchemyFormula: return alchemyFormulaDef->GetItemDef()->GetHeader();
        case LinkedEntityType::BuildingDef: return buildingDef->GetHeader();
        case LinkedEntityType::PerkDef: return perkDef->GetHeader();
        case LinkedEntityType::TownBuildingDef: return townBuildingDef->GetHeader();
        // An order for three of an item reads as the item's name in brackets followed by x3.
        case LinkedEntityType::Order: return Format("[{0}]x{1}", itemDef->GetHeader(), vendorOrderDef->count);
        default: ThrowForUnnamedType(linkedEntityType);
    }
    return {};
}

// ---- The chip ----

REFLECT(LinkedEntityWidget, MireWidgetBase) {
    FIELD(button);
    FIELD(background);
    FIELD(selectionFrame);
    FIELD(icon);
    FIELD(qualityIcon);
    FIELD(fontIcon);
    FIELD(label);
    FIELD(labelStyleComponent);
    FIELD(gamepadNavigationItem);
    FIELD(blockerImage);
}

// Hover listeners are added once here, as they don't depend on the data. The click listener is
// left to Redraw, because an inactive chip must not have one.
void LinkedEntityWidget::OnCreate() {
    MireWidget::OnCreate();
    if (button) {
        button->onEnter.Add(this, &LinkedEntityWidget::OnOver);
        button->onExit.Add(this, &LinkedEntityWidget::OnOut);
        button->SetCallbacksIntoGamepadNavigationItem();
    }
    SetSelectionFrameShown(false);
}

// Needs data to be set. Each part is shown or hidden according to the new data, so a chip that is
// reused for another entity keeps no star, count or text from the previous one.
void LinkedEntityWidget::Redraw() {
    MireWidget::Redraw();
    icon->SetSprite(data->icon);
    icon->SetPreserveAspect(true);
    qualityIcon->SetSprite(data->qualityIcon);
    SetPartShown(qualityIcon, static_cast<bool>(data->qualityIcon));

    label->SetText(data->labelText);
    // The label keeps its present style when the data brings none of its own.
    if (data->labelCustomStyle && labelStyleComponent) {
        labelStyleComponent->SetTextStyle(data->labelCustomStyle);
        labelStyleComponent->ApplyStyle();
    }
    fontIcon->SetText(data->fontIcon);
    SetPartShown(fontIcon, !data->fontIcon.empty());
    SetPartShown(label, !data->labelText.empty());
    SetPartShown(icon, static_cast<bool>(data->icon));

    // A redraw must leave exactly one listener, however often the chip is drawn.
    button->onClick.Clear();
    const LinkedEntityType type = data->linkedEntityType;
    // Buildings, town buildings and perks are drawn without the background.
    // LinkedEntityWidgetWithText turns it back on after this method.
    const bool plainChip = type != LinkedEntityType::BuildingDef && type != LinkedEntityType::PerkDef &&
                           type != LinkedEntityType::TownBuildingDef;
    if (background) background->SetEnabled(plainChip);
    // An inactive chip gets no click listener and is covered by the blocker image; OnOver also
    // ignores it.
    if (!data->isInactive) button->onClick.Add(this, &LinkedEntityWidget::OnClick);
    SetPartShown(blockerImage, data->isInactive);
}

// The click may close the window that holds the chip, so its action is held while it runs.
void LinkedEntityWidget::OnClick() {
    if (!data) return;
    const Callback<> clicked = data->onClicked;
    // Without an action the click changes nothing, so the tooltip and the frame stay as they are.
    if (!clicked) return;
    clicked();
    SetSelectionFrameShown(false);
    UITooltip::HideImmediately();
}

void LinkedEntityWidget::OnOver() {
    if (!data || data->isInactive) return;
    // With a mouse the frame marks chips that can be clicked. With a gamepad it also marks chips
    // without an action, since it shows where the selection is. The data can turn it off in both
    // cases.
    const bool framed = !data->noSelectionFrames && (data->onClicked || MireInput::IsGamepadActive());
    if (framed) SetSelectionFrameShown(true);
    const LinkedEntityType type = data->linkedEntityType;
    // Resources and days have no tooltip: they have no name, and asking for their prefix or header
    // throws.
    if (type != LinkedEntityType::GameRes && type != LinkedEntityType::DayNumber) UITooltip::ShowLinkedEntity(this);
}

void LinkedEntityWidget::OnOut() {
    SetSelectionFrameShown(false);
    UITooltip::Hide();
}

// Clears the hover state when the chip is disabled, without relying on OnOut. The tooltip is
// closed only if it belongs to this chip, so disabling one chip leaves another's tooltip open.
void LinkedEntityWidget::OnDisable() {
    SetSelectionFrameShown(false);
    if (UITooltip::IsTooltipShowingAtTarget(GetRectTransform())) UITooltip::HideImmediately();
    MireWidget::OnDisable();
}

void LinkedEntityWidget::SetSelectionFrameShown(bool shown) {
    if (selectionFrame) selectionFrame->SetActive(shown);
}

void LinkedEntityWidget::TestDraw() { Draw(New<LinkedEntityWidgetData>(ItemNamed("pickaxe_0"))); }

// ---- The chip with its name ----

REFLECT(LinkedEntityWidgetWithText, LinkedEntityWidget) {
    FIELD(text);
    FIELD(prefixStyle);
    FIELD(headerStyle);
}

// Not for data of type GameRes or DayNumber, for which the name getters throw.
void LinkedEntityWidgetWithText::Redraw() {
    // The base must run first: it may disable the background that the last step here enables.
    LinkedEntityWidget::Redraw();
    if (headerStyle) headerStyle->ApplyStyle(text);
    const std::string prefix = data->GetLinkedEntityPrefix() + ": ";
    // The prefix carries its style inside the string, because it shares one label with the header
    // and headerStyle applies to that whole label.
    const std::string styledPrefix = prefixStyle ? prefixStyle->ApplyStyleToString(prefix, false, true) : prefix;
    text->SetText(MireLocBase::L(styledPrefix + data->GetLinkedEntityHeader()));
    // The text version keeps its background for every type, including the buildings and perks that
    // the plain chip draws without one.
    if (const Ref<Image> back = Background()) back->SetEnabled(true);
}

}  // namespace hollowmere
