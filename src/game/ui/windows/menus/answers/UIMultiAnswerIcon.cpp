/*
 * Fills an icon slot with a single term of an answer and reacts to the pointer over it. Each setup
 * method chooses between a picture with a count and a plain resource text, and marks a demand as
 * met or unmet by comparing it with the player's data or the running save. The hover handlers
 * recolour the icon, tween its frame and drive the tooltip, which is handed the icon itself. The
 * group finds its child icons once, keeps them, and shows as many from the front as asked.
 */
#include "game/ui/windows/menus/answers/UIMultiAnswerIcon.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ConstDef.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/definitions/VendorDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/foundation/GameRes.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCount.h"
#include "game/player/PlayerData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/ImageExtensions.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/tooltips/Param.h"
#include "game/ui/tooltips/UITooltip.h"

namespace hollowmere {
namespace {

constexpr float FRAME_COLOR_SECONDS = 0.5f;

// The placeholder's name goes along as the fallback, so callers may pass an empty name when they
// have no definition to take one from.
Ref<Sprite> SpriteOrPlaceholder(std::string_view name) {
    return EasySpritesCollection::Instance()->GetSprite(name, UIMultiAnswerIcon::PLACEHOLDER_ICON_NAME);
}

// Without player data the count is 0, so a price of 3 then reads 0/3 in the unavailable style.
int HeldCount(const std::string& itemId) {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    return player ? player->GetInventory()->Data()->GetTotalCountInInventory(itemId) : 0;
}

int TodaysDayNumber() {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->gameSave ? game->gameSave->environmentData->CurrentDayNumber() : 0;
}

// An order counts as unfinished while there is no game or no save.
bool IsOrderFinished(const std::string& orderId) {
    const Ref<MainGame> game = MainGame::Instance();
    return game && game->gameSave && game->gameSave->vendorSystem->IsOrderFinished(orderId);
}

}  // namespace

REFLECT_ENUM(UIMultiAnswerIcon::DisplayType);

REFLECT(UIMultiAnswerIcon, Behaviour) {
    FIELD(button);
    FIELD(picturePart);
    FIELD(iconImage);
    FIELD(backImage);
    FIELD(decorImage);
    FIELD(arrowImage);
    FIELD(itemStar);
    FIELD(countLabel);
    FIELD(textRes);
    FIELD(textStyleComponentRes);
    FIELD(textStyleComponentItemCount);
    FIELD(availableTextStyle);
    FIELD(unavailableTextStyle);
    FIELD(normalItemIconColor);
    FIELD(selectedItemIconColor);
    FIELD(normalDecorColor);
    FIELD(selectedDecorColor);
    FIELD(normalArrowColor);
    FIELD(selectedArrowColor);
}

void UIMultiAnswerIcon::OnCreate() {
    button->onEnter.Add(this, &UIMultiAnswerIcon::OnEnter);
    button->onExit.Add(this, &UIMultiAnswerIcon::OnExit);
    button->SetCallbacksIntoGamepadNavigationItem();
}

// Tweens still running would otherwise go on colouring the images of a destroyed icon.
void UIMultiAnswerIcon::OnDestroy() { StopColorTweens(); }

// Undoes the hover look without waiting for an exit event. The tooltip is closed only while it
// points at this icon, so that one opened by another icon stays up. The colours are set directly,
// not tweened.
void UIMultiAnswerIcon::OnDisable() {
    if (isHovered && UITooltip::IsTooltipShowingAtTarget(RectTransform::Of(this))) {
        isHovered = false;
        UITooltip::HideImmediately();
    }
    ImageExtensions::BlueColorReplace(iconImage, normalItemIconColor);
    if (decorImage) decorImage->SetColor(normalDecorColor);
}

// The picture and the resource text exclude each other, so a reused icon cannot show both.
void UIMultiAnswerIcon::ShowPicture(bool picture) {
    picturePart->SetActive(picture);
    textRes->GetSceneObject()->SetActive(!picture);
}

void UIMultiAnswerIcon::SetPicture(std::string_view spriteName) {
    iconImage->SetSprite(SpriteOrPlaceholder(spriteName));
}

void UIMultiAnswerIcon::SetCountStyle(bool available) {
    textStyleComponentItemCount->SetTextStyle(available ? availableTextStyle : unavailableTextStyle);
}

// Only Reward is told apart here; every other display type is treated as a demand and compared
// with what the player holds.
void UIMultiAnswerIcon::Setup(const Ref<ItemCount>& counted, DisplayType displayType) {
    button->SetInteractable(true);
    ShowPicture(true);
    itemCount = counted;
    const Ref<ItemDef> definition = counted->Def();
    const Ref<Sprite> sprite = definition ? EasySpritesCollection::Instance()->GetSprite(definition->iconId) : nullptr;
    // A missing definition and a missing sprite both end in the placeholder.
    iconImage->SetSprite(sprite ? sprite : SpriteOrPlaceholder({}));
    const bool starred = definition && definition->qualityType == ItemDef::QualityType::Star && definition->quality > 0;
    // The quality is part of the sprite's name: quality 2 asks for item_star_2.
    if (starred) itemStar->SetSprite(SpriteOrPlaceholder(Format("item_star_{0}", definition->quality)));
    itemStar->GetSceneObject()->SetActive(starred);

    if (displayType == DisplayType::Reward) {
        SetCountStyle(true);
        countLabel->SetText(Format("{0}", counted->count));
        // When the placeholder stands in for the reward's sprite, the amount is hidden too.
        countLabel->GetSceneObject()->SetActive(static_cast<bool>(sprite));
        return;
    }
    // The style compares the real holding, while the text caps it at the demand: 2 held of 5 reads
    // 2/5 as unavailable, and 9 held of 5 reads 5/5 as available.
    const int held = HeldCount(counted->itemId);
    SetCountStyle(held >= counted->count);
    countLabel->SetText(Format("{0}/{1}", std::min(held, counted->count), counted->count));
    countLabel->GetSceneObject()->SetActive(true);
}

void UIMultiAnswerIcon::Setup(const GameResAtom& atom, DisplayType displayType) {
    button->SetInteractable(false);
    ShowPicture(false);
    const bool reward = displayType == DisplayType::Reward;
    // Puts the icon on one line and the amount below it, with a plus sign before the amount of a
    // reward.
    const Param::Pattern pattern = [reward](const std::string& icon, const std::string& amount) {
        return icon + "\n" + (reward ? "+" : "") + amount;
    };
    textRes->SetText(Param::ToFormattedString(atom, false, pattern));
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    // A reward always takes the available style. A demand needs at least its value in the player's
    // resources, and missing player data counts as not enough.
    const bool enough = reward || (player && player->GetRes(atom.type, 0) >= atom.value);
    textStyleComponentRes->SetTextStyle(enough ? availableTextStyle : unavailableTextStyle);
}

// The same string serves twice: as the name of the day's sprite and as the key of the constant
// that holds the day's integer.
void UIMultiAnswerIcon::SetupAsDay(std::string dayNumber) {
    button->SetInteractable(true);
    ShowPicture(true);
    SetPicture(dayNumber);
    const Ref<ConstDef> day = ConstDef::Get(dayNumber);
    // An unknown constant gives the unavailable style, as does any day other than the current one.
    SetCountStyle(day && day->IntValue() == TodaysDayNumber());
    countLabel->SetText({});
}

void UIMultiAnswerIcon::SetupAsOrder(std::string order) {
    // Kept in the field so that GetVendorOrderDef can return it after setup.
    vendorOrderDef = GameBalance::Me()->GetData<VendorOrderDef>(order);
    button->SetInteractable(true);
    ShowPicture(true);
    // Either lookup may come back null; the picture then gets an empty name and falls back to the
    // placeholder.
    const Ref<ItemDef> item = vendorOrderDef ? GameBalance::Me()->GetData<ItemDef>(vendorOrderDef->itemId) : nullptr;
    SetPicture(item ? item->iconId : std::string());
    itemStar->GetSceneObject()->SetActive(false);
    countLabel->GetSceneObject()->SetActive(false);
    SetCountStyle(IsOrderFinished(order));
    countLabel->SetText({});
}

// A resource's icon cannot be hovered: it is not interactable.
void UIMultiAnswerIcon::OnEnter() {
    if (!button->Interactable()) return;
    isHovered = true;
    UITooltip::ShowMultiAnswerIcon(this);
    ImageExtensions::BlueColorReplace(iconImage, selectedItemIconColor);
    ChangeFrameColors(true);
}

void UIMultiAnswerIcon::OnExit() {
    if (!button->Interactable()) return;
    isHovered = false;
    UITooltip::Hide();
    ImageExtensions::BlueColorReplace(iconImage, normalItemIconColor);
    ChangeFrameColors(false);
}

// Opens the tooltip on request, without the interactable test and the recolouring that OnEnter
// does.
void UIMultiAnswerIcon::ShowUITooltip() {
    isHovered = true;
    UITooltip::ShowMultiAnswerIcon(this);
}

void UIMultiAnswerIcon::HideUITooltip(bool immediately) {
    isHovered = false;
    if (immediately) {
        UITooltip::HideImmediately();
    } else {
        UITooltip::Hide();
    }
}

// Running tweens are stopped first; if the pointer leaves within the half second, the old and the
// new tween would otherwise pull the same image towards different colours. The back image takes
// the arrow's colour, not the decor's.
void UIMultiAnswerIcon::ChangeFrameColors(bool selected) {
    StopColorTweens();
    const Color decor = selected ? selectedDecorColor : normalDecorColor;
    const Color arrow = selected ? selectedArrowColor : normalArrowColor;
    activeColorTweens.Add(Tweens::Colorize(Ref<Image>(decorImage), decor, FRAME_COLOR_SECONDS));
    activeColorTweens.Add(Tweens::Colorize(Ref<Image>(backImage), arrow, FRAME_COLOR_SECONDS));
    if (arrowImage) activeColorTweens.Add(Tweens::Colorize(Ref<Image>(arrowImage), arrow, FRAME_COLOR_SECONDS));
}

void UIMultiAnswerIcon::StopColorTweens() {
    for (const Ref<Tween>& tween : activeColorTweens) Tweens::Kill(tween);
    activeColorTweens.Clear();
}

REFLECT(UIMultiAnswerIconGroup, Behaviour) {}

// Inactive children are included because unused icons are kept hidden. The search runs only while
// the list is empty, so icons added after a successful search are not picked up.
const List<Ref<UIMultiAnswerIcon>>& UIMultiAnswerIconGroup::Icons() {
    if (icons.IsEmpty()) icons = GetComponentsInChildren<UIMultiAnswerIcon>(Inactive::Include);
    return icons;
}

void UIMultiAnswerIconGroup::Show(int number) {
    Icons();
    // Asking for 3 logs an error and goes on with 2.
    if (number > MAX_ICONS) {
        Log::Error("Trying to display more than max icon count");
        number = MAX_ICONS;
    }
    // Zero leaves the group as it stands; emptying it is the job of HideAll.
    if (number == 0) return;
    // Hiding all of them first removes icons left over from an earlier call with a larger number.
    for (const Ref<UIMultiAnswerIcon>& icon : icons) icon->Hide();
    GetSceneObject()->SetActive(true);
    for (int index = 0; index < number && index < icons.Count(); ++index) icons[index]->Show();
}

// The group's own object goes inactive as well, which the option's width calculation reads as no
// icons at all.
void UIMultiAnswerIconGroup::HideAll() {
    for (const Ref<UIMultiAnswerIcon>& icon : Icons()) icon->Hide();
    GetSceneObject()->SetActive(false);
}

}  // namespace hollowmere
