/*
 * Shows a note's title and text, sizes the text box and lets the text scroll once it comes close
 * to the height limit. Draw fills the labels first, then Fit measures them and sets scrollEnabled,
 * which the frame update and the key tips both read. The mouse wheel is served by a scroll driver
 * attached in Init, while a held stick or key moves the text a little each frame. The text label
 * itself changes parent, between the scroll area and the plain one.
 */
#include "game/ui/windows/menus/tutorials/UINotesWindow.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/ItemDef.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/TextStyleComponent.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {
namespace {

constexpr float LINE_HEIGHT_PER_FONT_SIZE = 1.25f;
constexpr float FALLBACK_WHEEL_STEP = 20;
constexpr float FIT_STEP = 5;
constexpr float SCROLL_ROOM = 10;     // a text within this of the largest height scrolls
constexpr float SPEED_GROWTH = 0.1f;  // added to the stick speed each frame that it is held
// Sets the top speed together with SPEED_GROWTH. With the direction held at 1, the speed used is
// 0.1, then 0.1 * 0.9 + 0.1 = 0.19, then 0.271, and it levels off at 1, since 1 * 0.9 + 0.1 is 1
// again.
constexpr float SPEED_KEPT = 0.9f;

}  // namespace

REFLECT(UINotesWindowData, MireWidgetDataBase) {}

REFLECT(UINotesWindow, MireWindowBase) {
    FIELD(nameLabel);
    FIELD(textLabel);
    FIELD(mireButton);
    FIELD(maxHeightPercent);
    FIELD(aspectRatio);
    FIELD(root);
    FIELD(minHeight);
    FIELD(commonParent);
    FIELD(scrollRect);
    FIELD(gamepadScrollSpeed);
}

// The pad scrolls a note with its right stick; the keyboard with the keys that walk the keeper up and down.
Vector2 UINotesWindow::Direction() {
    if (MireInput::IsGamepadActive()) return MireInput::GetDirection2();
    // Down is tested first, so it wins while both keys are held.
    if (MireInput::GetKey(GameKey::Down)) return {0, -1};
    return MireInput::GetKey(GameKey::Up) ? Vector2{0, 1} : Vector2{};
}

// Scales the wheel with the text: a font size of 24 gives 24 * 1.25 = 30. A missing label or a
// size of zero or less falls back to a fixed step, so the wheel never gets a step of zero.
float UINotesWindow::WheelStep() const {
    if (!textLabel || textLabel->FontSize() <= 0) return FALLBACK_WHEEL_STEP;
    return textLabel->FontSize() * LINE_HEIGHT_PER_FONT_SIZE;
}

void UINotesWindow::Init() {
    MireWindow::Init();
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    // The step is worked out once, here; a font size changed later does not reach the wheel by
    // itself.
    SmoothMouseWheelScroll::EnsureForItem(scrollRect, WheelStep());
}

void UINotesWindow::TestDraw() { Open(New<UINotesWindowData>(GameBalance::Me()->GetData<ItemDef>("test_note"))); }

void UINotesWindow::Draw(Ref<UINotesWindowData> record) {
    MireWindow::Draw(record);
    const Ref<ItemDef> note = record ? record->NoteItem() : nullptr;
    if (note) {
        // The item's id serves both texts: an id of "letter" takes its title from "letter" and its
        // body from "letter_note". Without a record or an item, both labels keep what they had.
        nameLabel->SetText(MireLocBase::L(note->id));
        textLabel->SetText(MireLocBase::L(note->id + "_note"));
    }
    // The empty braces stand where UITutorialWindow passes a condition for its OK; this one has
    // none.
    btnData = UIDialogWindowData::ButtonData({this, &UINotesWindow::Close}, MireLocBase::L("btn_ok"), {}, true,
                                             GameKey::Select);
    mireButton->Draw(btnData);
    // Has to come after the texts are set, because it measures the text label.
    Fit();
    LightPreferredItem();
}

Ref<GamepadNavigationItem> UINotesWindow::GetFocusedNavigationItem() {
    return mireButton ? mireButton->NavigationItem() : Ref<GamepadNavigationItem>();
}

// Picks between the scrolling and the plain layout. Both branches undo the other's changes, since
// the same window can be drawn again with a longer or shorter note.
void UINotesWindow::Fit() {
    const float maxHeight = root->Size().y * maxHeightPercent;
    float scrollHeight = 0;
    MireTextLabelUtils::FitToAspectOrOverflowAndGetScrollHeight(textLabel, aspectRatio, minHeight, maxHeight,
                                                                scrollHeight, FIT_STEP);
    const Ref<RectTransform> text = RectTransform::Of(textLabel);
    // With a root 1000 high and a share of 0.8 the limit is 800: a text 790 high leaves 10 and
    // scrolls, one 785 high leaves 15 and does not.
    scrollEnabled = maxHeight - text->Size().y <= SCROLL_ROOM;
    if (scrollEnabled) {
        scrollRect->SetVerticalNormalizedPosition(0);
        scrollRect->GetSceneObject()->SetActive(true);
        RectTransform::Of(scrollRect)->SetSizeDelta({text->Size().x, scrollHeight});
        text->SetParent(scrollRect->Content(), Keep::Local);
        text->SetAnchoredPosition({text->AnchoredPosition().x, 0});
    } else {
        scrollRect->GetSceneObject()->SetActive(false);
        // An earlier long note may have left the text under the scroll area, which was just
        // switched off and would hide it.
        text->SetParent(commonParent, Keep::Local);
    }
    UIExtensions::RefreshContentFitter(Ref<RectTransform>(root));
    // The tips name the scroll keys only while scrollEnabled is set, so they are printed again
    // once it is decided.
    PrintTips();
}

// Holding the stick or a key speeds the scroll up; letting go stops it at once.
void UINotesWindow::ScrollByHeldDirection() {
    const Vector2 direction = Direction();
    // The absolute value leaves the sign to the direction alone: turning round keeps the speed
    // gained, and a direction of 0 makes the product 0.
    hSpeed = direction.x * (std::abs(hSpeed) + SPEED_GROWTH);
    ySpeed = direction.y * (std::abs(ySpeed) + SPEED_GROWTH);
    vPos = scrollRect->VerticalNormalizedPosition() + ySpeed * gamepadScrollSpeed;
    hPos = scrollRect->HorizontalNormalizedPosition() + hSpeed * gamepadScrollSpeed;
    hSpeed *= SPEED_KEPT;
    ySpeed *= SPEED_KEPT;
    // Other movement types may take the position outside 0 to 1, so it is cut to that range only
    // here.
    if (scrollRect->MovementType() == ScrollMovement::Clamped) {
        hPos = Math::Clamp01(hPos);
        vPos = Math::Clamp01(vPos);
    }
    scrollRect->SetVerticalNormalizedPosition(vPos);
    scrollRect->SetHorizontalNormalizedPosition(hPos);
}

void UINotesWindow::OnFrame() {
    MireWindow::OnFrame();
    if (scrollEnabled) ScrollByHeldDirection();
}

// A long note names the keys that scroll it; at the keyboard the foot names Return and Escape too, as other windows'
// feet do, while a pad's OK shows its own button.
void UINotesWindow::PrintTips() {
    if (!mireButtonTips) return;
    List<MireGameKeyTip> tips;
    if (MireInput::IsGamepadActive()) {
        if (scrollEnabled) tips.Add(MireGameKeyTip{GameKey::RightStickAsGameKey, "tip_scroll"});
    } else {
        if (scrollEnabled) {
            tips.Add({GameKey::Up, "tip_scroll_up", true, false});
            tips.Add({GameKey::Down, "tip_scroll_down", true, false});
        }
        tips.Add(MireGameKeyTip::Select(true, false));
        tips.Add(MireGameKeyTip::Back(true, false));
    }
    // Clearing comes first because a short note on a pad has no tips at all; Print is then
    // skipped, and old tips would stay.
    mireButtonTips->Clear();
    if (!tips.IsEmpty()) mireButtonTips->Print(tips);
    FitFootToItsTips();
}

bool UINotesWindow::OnPressedBack() {
    Close();
    return true;
}

GameKeyDelegates UINotesWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

}  // namespace hollowmere
