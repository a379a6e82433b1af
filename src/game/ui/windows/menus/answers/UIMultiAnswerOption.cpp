/*
 * Draws one selectable answer and carries out its exchange when pressed. Show stores the answer
 * and its chooser and must run before ShowIcons, which reads that data to fill the left icons with
 * demands and the right ones with rewards. While filling the left side it also judges whether the
 * player meets every demand, and that result later decides if a press is accepted. Hovering
 * changes colour and width. An accepted press takes the price, gives the reward and reports the
 * answer's id to the chooser.
 */
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/ConstDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/gameflow/MainGame.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemCount.h"
#include "game/items/drops/DropSystem.h"
#include "game/player/PlayerData.h"
#include "game/progression/AnswerData.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/ui/framework/TextStyle.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/GamepadNavigationItem.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerIcon.h"

namespace hollowmere {
namespace {

using DisplayType = UIMultiAnswerIcon::DisplayType;

constexpr float BACKGROUND_COLOR_SECONDS = 0.5f;
constexpr float TRIM_COLOR_SECONDS = 1;

// Each resource and each item stack is one term, whatever its amount: two resources and one stack
// of 5 items make 3. A null bundle has none.
int TermCount(const Ref<SmartRes>& terms) {
    return terms ? terms->gameRes.GetList().Count() + terms->items.Count() : 0;
}

// Fills icons from `slot` on, first the resources of each bundle, then their items.
class IconFiller {
public:
    // Keeps a reference to the group's list, so the group must outlive the filler.
    IconFiller(const Ref<UIMultiAnswerIconGroup>& group) : icons(group->Icons()) {}

    void Resources(const Ref<SmartRes>& terms, DisplayType type) {
        if (!terms) return;
        for (const GameResAtom& atom : terms->gameRes.GetList()) {
            // Terms beyond the last icon are passed over without an error.
            if (const Ref<UIMultiAnswerIcon> icon = Next()) icon->Setup(atom, type);
        }
    }
    void Items(const Ref<SmartRes>& terms, DisplayType type) {
        if (!terms) return;
        for (const Ref<ItemCount>& item : terms->items) {
            if (const Ref<UIMultiAnswerIcon> icon = Next()) icon->Setup(item, type);
        }
    }
    // The slot carries on across calls, so items follow directly after the resources placed before
    // them. Returns null once the icons are used up, which every caller has to check.
    Ref<UIMultiAnswerIcon> Next() { return slot < icons.Count() ? icons[slot++] : Ref<UIMultiAnswerIcon>(); }

private:
    const List<Ref<UIMultiAnswerIcon>>& icons;
    int slot = 0;
};

// Null both without a game and without a save, so callers need only one test.
Ref<GameSave> RunningSave() {
    const Ref<MainGame> game = MainGame::Instance();
    return game ? game->gameSave : nullptr;
}

}  // namespace

REFLECT(UIMultiAnswerOption, UIBehaviour) {
    FIELD(label);
    FIELD(canvas);
    FIELD(labelCanvas);
    FIELD(textStyleComponent);
    FIELD(greyTextStyle);
    FIELD(hightlightedTextStyle);
    FIELD(corners);
    FIELD(optionButtonImage);
    FIELD(originalColor);
    FIELD(highlightedColor);
    FIELD(optionLayoutElement);
    FIELD(midSectionElement);
    FIELD(contentRectTransform);
    FIELD(leftIconGroup);
    FIELD(rightIconGroup);
    FIELD(leftArrow);
    FIELD(rightArrow);
    FIELD(lockIconImage);
    FIELD(gamepadNavigationItem);
    FIELD(forceSelectionNoHandle);
    METHOD(OnItemOver);
    METHOD(OnItemOut);
    METHOD(OnItemPress);
}

void UIMultiAnswerOption::OnCreate() {
    gamepadNavigationItem->SetCallbacks({this, &UIMultiAnswerOption::OnItemOver},
                                        {this, &UIMultiAnswerOption::OnItemOut},
                                        {this, &UIMultiAnswerOption::OnItemPress});
}

void UIMultiAnswerOption::OnDestroy() { StopColorTweens(); }

// Empty until Show has stored an answer.
std::string UIMultiAnswerOption::AnswerId() const { return visualData ? visualData->id : std::string(); }

std::string UIMultiAnswerOption::ShownText() const { return label ? label->Text() : std::string(); }

void UIMultiAnswerOption::Show(Ref<AnswerVisualData> answer, Ref<UIMultiAnswer> chooser) {
    // The text has to be read first, because the next statement moves the answer away.
    label->SetText(hightlightedTextStyle->TranslateAndColorizeTags(answer->TextId()));
    visualData = std::move(answer);
    multiAnswer = chooser;
    // Hidden, the corners still mark where the chooser is anchored.
    for (const Weak<UIBubbleCorner>& corner : corners) {
        if (corner) corner->GetSceneObject()->SetActive(false);
    }
    GetSceneObject()->SetActive(true);
}

// The text shows at once while the background fades in.
void UIMultiAnswerOption::AnimateAppearing(float animDuration) {
    canvas->SetAlpha(0);
    labelCanvas->SetAlpha(1);
    // The label would otherwise be dimmed along with the canvas that starts at alpha 0. The
    // parent's alpha counts again once the fade is over, when both are at 1.
    labelCanvas->SetIgnoreParentGroups(true);
    const Ref<Tween> fade = Tweens::Fade(Ref<CanvasGroup>(canvas), 1, animDuration);
    fade->SetEase(Ease::Linear);
    fade->OnComplete({this, [this] { labelCanvas->SetIgnoreParentGroups(false); }});
}

void UIMultiAnswerOption::ShowIcons() {
    // Must come first: working out the demands may clear the available flag, which the lock's
    // colour and the grey text below depend on.
    iconsCount = ShowDemands() + ShowRewards();
    lockIconImage->SetSprite(EasySpritesCollection::Instance()->GetSprite(available ? LOCK_ICON_GREEN : LOCK_ICON_RED));
    if (!available) textStyleComponent->SetTextStyle(greyTextStyle);
    if (const Ref<UIMultiAnswer> chooser = multiAnswer) chooser->SetMaxIconsCount(iconsCount);
    // Needs the new icon count, since a row with icons gets a greater minimum height.
    ApplySizes(false);
}

// The price, the lock, the day and the order, on the left; each that the player cannot meet makes the answer
// unavailable.
int UIMultiAnswerOption::ShowDemands() {
    const Ref<AnswerData> terms = visualData->answerData;
    const bool hasDay = terms && !terms->dayNumber.empty();
    const bool hasOrder = terms && !terms->order.empty();
    // The two flags add 0 or 1 each, so one price item plus a day makes 2.
    const int count = terms ? TermCount(terms->lockRes) + TermCount(terms->costRes) + hasDay + hasOrder : 0;
    if (count == 0) {
        // With nothing asked of the player, only the answer's own flag can still refuse it.
        if (terms && terms->notAvailable) available = false;
        leftIconGroup->HideAll();
        // The arrow takes the place of the icons when the left side is empty.
        leftArrow->GetSceneObject()->SetActive(true);
        lockIconImage->GetSceneObject()->SetActive(false);
        return 0;
    }
    leftIconGroup->Show(count);
    leftArrow->GetSceneObject()->SetActive(false);
    // A price alone shows no lock; a lock bundle, a day or an order does.
    lockIconImage->GetSceneObject()->SetActive(terms->lockRes || hasDay || hasOrder);

    IconFiller filler(leftIconGroup);
    // This order decides who gets the icons when there are more terms than slots: resources come
    // before items, the lock before the price, and the day and the order last.
    filler.Resources(terms->lockRes, DisplayType::Lock);
    filler.Resources(terms->costRes, DisplayType::Price);
    filler.Items(terms->lockRes, DisplayType::Lock);
    filler.Items(terms->costRes, DisplayType::Price);
    if (hasDay) {
        if (const Ref<UIMultiAnswerIcon> icon = filler.Next()) icon->SetupAsDay(terms->dayNumber);
    }
    if (hasOrder) {
        if (const Ref<UIMultiAnswerIcon> icon = filler.Next()) icon->SetupAsOrder(terms->order);
    }

    const Ref<GameSave> save = RunningSave();
    // The bundles themselves are tested, not the icons, so a demand that found no free icon still
    // counts.
    if (!HoldsEverything(terms->lockRes) || !HoldsEverything(terms->costRes)) available = false;
    if (hasDay) {
        const Ref<ConstDef> day = ConstDef::Get(terms->dayNumber);
        // The day is met only on an exact match; a missing save or an unknown constant counts as
        // unmet.
        if (!save || !day || day->IntValue() != save->environmentData->CurrentDayNumber()) available = false;
    }
    if (hasOrder && (!save || !save->vendorSystem->IsOrderFinished(terms->order))) available = false;
    return count;
}

// A null bundle asks for nothing and is met even without a player, whereas any other bundle fails
// without one. The first missing resource or item ends the check.
bool UIMultiAnswerOption::HoldsEverything(const Ref<SmartRes>& terms) const {
    if (!terms) return true;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return false;
    for (const GameResAtom& atom : terms->gameRes.GetList()) {
        if (!player->IsEnoughRes(atom)) return false;
    }
    for (const Ref<ItemCount>& item : terms->items) {
        if (!player->GetInventory()->Data()->HasItemQuantityInInventory(item->itemId, item->count)) return false;
    }
    return true;
}

// Rewards never affect availability. The fake ones are drawn just like the real ones, but
// GiveReward hands out only rewardRes.
int UIMultiAnswerOption::ShowRewards() {
    const Ref<AnswerData> terms = visualData->answerData;
    const bool hasReward = terms && (terms->rewardRes || terms->fakeRewardRes);
    if (!hasReward) {
        rightIconGroup->HideAll();
        rightArrow->GetSceneObject()->SetActive(false);
        return 0;
    }
    const int count = TermCount(terms->rewardRes) + TermCount(terms->fakeRewardRes);
    rightIconGroup->Show(count);
    rightArrow->GetSceneObject()->SetActive(true);
    IconFiller filler(rightIconGroup);
    filler.Resources(terms->rewardRes, DisplayType::Reward);
    filler.Resources(terms->fakeRewardRes, DisplayType::Reward);
    filler.Items(terms->rewardRes, DisplayType::Reward);
    filler.Items(terms->fakeRewardRes, DisplayType::Reward);
    return count;
}

// Sizes are computed from the constants each time, not from the current size, so repeated
// highlighting cannot make the row grow step by step.
void UIMultiAnswerOption::ApplySizes(bool highlighted) {
    const float gain = highlighted ? HIGHLIGHT_WIDTH_GAIN : 0;
    const float height = iconsCount == 0 ? MIN_HEIGHT_OPTION : MIN_HEIGHT_OPTION_EXTENDED;
    optionLayoutElement->SetMinHeight(height);
    midSectionElement->SetMinHeight(height);
    optionLayoutElement->SetPreferredWidth(PREFERRED_WIDTH_OPTION_DEFAULT + gain);
    midSectionElement->SetMinWidth(MIN_WIDTH_MID_SECTION_DEFAULT + gain);
}

// Each visible icon adds the offset plus 1, so two icons add twice that sum. An inactive group
// adds nothing, whatever state its icons are in.
float UIMultiAnswerOption::GetActiveIconGroupExtraWidth(const Ref<UIMultiAnswerIconGroup>& iconGroup) {
    if (!iconGroup || !iconGroup->GetSceneObject()->IsActiveSelf()) return 0;
    int shown = 0;
    for (const Ref<UIMultiAnswerIcon>& icon : iconGroup->Icons()) shown += icon->GetSceneObject()->IsActiveSelf();
    return (OFFSET_ONE_ICON + 1) * static_cast<float>(shown);
}

float UIMultiAnswerOption::GetLeftIconsExtraWidth() const { return GetActiveIconGroupExtraWidth(leftIconGroup); }

float UIMultiAnswerOption::GetRightIconsExtraWidth() const { return GetActiveIconGroupExtraWidth(rightIconGroup); }

Ref<RectTransform> UIMultiAnswerOption::GetBoundsRectTransform() const { return GetRectTransform(); }

// The direction's enum value is the index into the corners, so their order in the list has to
// match the enum. An index past the end or an empty entry gives null.
Ref<RectTransform> UIMultiAnswerOption::GetCornerTransform(BubbleCornerDirection corner) const {
    const int index = static_cast<int>(corner);
    if (index >= corners.Count() || !corners[index]) return {};
    return corners[index]->rectTransform;
}

void UIMultiAnswerOption::OnItemOver() {
    // Repeated events are dropped, so the colour tweens do not restart while the pointer stays.
    if (isOver) return;
    isOver = true;
    ChangeColor(highlightedColor);
    Log::Message("[ma]:OnItemOver {0} - {1}", AnswerId(), highlightedColor);
    const Ref<UIMultiAnswer> chooser = multiAnswer;
    // Runs before the scroll test, so the option also takes the focus in scroll mode.
    if (chooser) chooser->FocusPointedOption(this);
    // In scroll mode the highlight is colour only and the widths stay as they are.
    if (chooser && chooser->IsScrollModeActive()) return;
    contentRectTransform->SetSize(Axis::Horizontal, PREFERRED_WIDTH_OPTION_DEFAULT + HIGHLIGHT_WIDTH_GAIN);
    ApplySizes(true);
}

void UIMultiAnswerOption::OnItemOut() {
    if (!isOver) return;
    isOver = false;
    ChangeColor(originalColor);
    Log::Message("[ma]:OnItemOut {0} - {1}", AnswerId(), originalColor);
    const Ref<UIMultiAnswer> chooser = multiAnswer;
    // Mirrors OnItemOver: in scroll mode only the colour goes back.
    if (chooser && chooser->IsScrollModeActive()) return;
    contentRectTransform->SetSize(Axis::Horizontal, PREFERRED_WIDTH_OPTION_DEFAULT);
    ApplySizes(false);
}

// Kills the previous change first, so that entering and leaving quickly does not leave two tweens
// on one image. The background takes half a second, the arrows and corners a full one.
void UIMultiAnswerOption::ChangeColor(Color color) {
    StopColorTweens();
    activeColorTweens.Add(Tweens::Colorize(Ref<Image>(optionButtonImage), color, BACKGROUND_COLOR_SECONDS));
    for (const Ref<Image>& arrow : {Ref<Image>(leftArrow), Ref<Image>(rightArrow)}) {
        // Hidden arrows are left out; which ones are visible was settled by ShowDemands and
        // ShowRewards.
        if (arrow && arrow->GetSceneObject()->IsActiveSelf()) {
            activeColorTweens.Add(Tweens::Colorize(arrow, color, TRIM_COLOR_SECONDS));
        }
    }
    for (const Weak<UIBubbleCorner>& corner : corners) {
        // Show hides the corners, so one is tinted only if it has been activated again since.
        if (corner && corner->GetSceneObject()->IsActiveSelf() && corner->customImage) {
            activeColorTweens.Add(Tweens::Colorize(Ref<Image>(corner->customImage), color, TRIM_COLOR_SECONDS));
        }
    }
}

void UIMultiAnswerOption::StopColorTweens() {
    for (const Ref<Tween>& tween : activeColorTweens) Tweens::Kill(tween);
    activeColorTweens.Clear();
}

void UIMultiAnswerOption::OnItemPress() {
    const Ref<UIMultiAnswer> chooser = multiAnswer;
    // Without a chooser nobody could receive the answer, so nothing is taken or given either.
    if (!chooser) return;
    // Forced selection comes before all other tests: it reports the answer at once, with no check
    // of animation or demands and no exchange of price and reward.
    if (forceSelectionNoHandle) {
        chooser->OnAnswerSelect(AnswerId());
        return;
    }
    if (!interactableByAnimation) return;
    if (!available) {
        TellWhyRefused();
        return;
    }
    if (const Ref<AnswerData> terms = visualData->answerData) {
        // The price goes first, so items paid have left the inventory before the reward's items
        // are put in.
        if (terms->costRes) TakePrice();
        if (terms->rewardRes) GiveReward();
    }
    Log::Message("[ma]: {0}", AnswerId());
    // Reported last, so the chooser acts on an inventory and resources that already reflect the
    // exchange.
    chooser->OnAnswerSelect(AnswerId());
}

// Takes costRes alone; what lockRes asks for has to be held but stays with the player. The caller
// has checked that there is a price and that the answer is available, so amounts are not tested
// again here.
void UIMultiAnswerOption::TakePrice() const {
    const Ref<SmartRes> price = visualData->answerData->costRes;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player) return;
    for (const Ref<ItemCount>& item : price->items) player->GetInventory()->RemoveItemById(item->itemId, item->count);
    if (!price->gameRes.GetList().IsEmpty()) player->SubRes(price->gameRes);
}

// Items that do not all fit are dropped at the player's feet, so that none is lost.
void UIMultiAnswerOption::GiveReward() const {
    const Ref<SmartRes> reward = visualData->answerData->rewardRes;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!reward->items.IsEmpty() && player) {
        // The reward lists only ids and counts; actual items have to be created before they can be
        // added or dropped.
        const List<Ref<hollowmere::Item>> items = ItemCount::CreateItems(reward->items);
        if (!player->GetInventory()->AddItemsToInventory(items)) {
            for (const Ref<hollowmere::Item>& item : items) {
                MainGame::Instance()->dropSystem->DropItem(item, player->currentGameSceneId, player->Position());
            }
        }
    }
    // A reward made up of items alone ends here.
    if (reward->gameRes.GetList().IsEmpty()) return;
    Log::Message("[Is playerdata is null - {0}], is gameRes is null - [{1}]", !player, false);
    if (player) player->AddRes(reward->gameRes);
}

}  // namespace hollowmere
