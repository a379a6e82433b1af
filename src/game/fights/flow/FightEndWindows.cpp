/*
 * Runs the windows shown when a fight ends, with one shared flow and a small addition for victory
 * and death. Open loads the ending picture and hands the record to the base window; Redraw sets up
 * the OK button, lets the subclass fill its part through RedrawContent, and then settles layout
 * and gamepad focus. Hiding unloads the picture, so each Open needs its HideWindow to give the
 * assets back.
 */
#include "game/fights/flow/FightEndWindows.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/flow/FightEndingAnimation.h"
#include "game/localization/MireLocBase.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/ui/framework/input/MireButtonTipsStr.h"
#include "game/ui/framework/input/MireGameKeyTip.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/fights/FightRewardCells.h"
#include "game/ui/windows/inventory/UIItemCell.h"
#include "game/ui/windows/menus/dialogs/UIDialogWindowButton.h"

namespace hollowmere {

namespace {

constexpr const char* PREVIEW_FIGHT_ID = "fight_A1_1";

// A reference left unset, or whose object is gone, is passed over.
void SetShown(const Weak<SceneObject>& object, bool shown) {
    if (const Ref<SceneObject> target = object) target->SetActive(shown);
}

}  // namespace

REFLECT(FightEndWindow, MireWindowBase) { FIELD(okButton); }

REFLECT(FightWinWindow, FightEndWindow) {
    FIELD(rewardCells);
    FIELD(rewardsObj);
    FIELD(noRewardsObj);
}

REFLECT(FightLoseWindow, FightEndWindow) {}

REFLECT(FightDeadWindow, FightEndWindow) { FIELD(animator); }

const int FightDeadWindow::start = Animator::StringToHash("start");

// The picture is loaded before the window shows, so that its first frame is there at once.
void FightEndWindow::Open(Ref<FightEndWindowData> record) {
    FightEndingAnimation::LoadOn(GetSceneObject());
    MireWindow::Open(record);
}

void FightEndWindow::HideWindow() {
    // The window hides first, because unloading takes away the picture's sprite and controller.
    MireWindow::HideWindow();
    FightEndingAnimation::UnloadOn(GetSceneObject());
}

void FightEndWindow::Redraw() {
    MireWindow::Redraw();
    btnData = UIDialogWindowData::ButtonData({this, &FightEndWindow::Close}, MireLocBase::L("btn_ok"), {}, true,
                                             GameKey::Select);
    if (const Ref<UIDialogWindowButton> button = okButton) button->Draw(btnData);
    // Content comes before the fitter and the focus, since it can alter what both work on: the win
    // window changes its visible objects and may rebuild the navigation items.
    RedrawContent();
    UIExtensions::RefreshContentFitter(GetTransform());
    LightPreferredItem();
}

Ref<GamepadNavigationItem> FightEndWindow::GetFocusedNavigationItem() {
    return okButton ? okButton->NavigationItem() : Ref<GamepadNavigationItem>();
}

void FightEndWindow::PrintTips() {
    if (const Ref<MireButtonTipsStr> tips = mireButtonTips) tips->Print({MireGameKeyTip::Back(true, false)}, "  ");
}

bool FightEndWindow::OnPressedBack() {
    Close();
    return true;
}

GameKeyDelegates FightEndWindow::GetGameKeyDelegates() {
    GameKeyDelegates keys = MireWindow::GetGameKeyDelegates();
    keys.Add(GameKey::Select, {this, [this] { return LightFirstItemWithKeyboard(); }});
    return keys;
}

void FightEndWindow::TestDraw() {
    Open(New<FightEndWindowData>(GameBalance::Me()->GetData<FightDef>(PREVIEW_FIGHT_ID)));
}

void FightWinWindow::RedrawContent() {
    DrawRewards();
    // The navigation items are rebuilt only for a gamepad, and after the rewards have been drawn,
    // so that they match the cells now shown.
    if (!MireInput::IsGamepadActive()) return;
    if (const Ref<GamepadNavigationController> navigation = GetGamepadNavigationController())
        navigation->ReinitItems(true);
}

void FightWinWindow::DrawRewards() {
    const Ref<FightDef> fight = data ? data->FightDefinition() : nullptr;
    // A missing record, a missing fight and a fight without rewards all take the same path: the
    // cells are drawn from an empty list, and noRewardsObj is shown instead of rewardsObj.
    const bool hasRewards = fight && !fight->rewards.IsEmpty();
    FightRewardCells::Draw(rewardCells, hasRewards ? fight->rewards : List<Ref<NeedItemData>>());
    SetShown(rewardsObj, hasRewards);
    SetShown(noRewardsObj, !hasRewards);
}

// The trigger is set on every Redraw, not just the first.
void FightDeadWindow::RedrawContent() {
    if (const Ref<Animator> player = animator) player->SetTrigger(start);
}

}  // namespace hollowmere
