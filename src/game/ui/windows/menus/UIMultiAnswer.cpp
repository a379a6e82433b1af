/*
 * Shows a question's answers as a chooser copied from a hidden template, and takes it down again
 * once one is chosen or the question is left. ShowAnswers is the way in: it filters the answers,
 * builds and places the copy, and puts it on the shared multiAnswers list. Choices stay shut until
 * the fade-in timer ends, after which OnFrame reads keys for the last chooser on that list. A
 * choice reports its id, fades the chooser out and ends in DisableBubble, which takes it off the
 * list. The player is held until that list is empty.
 */
#include "game/ui/windows/menus/UIMultiAnswer.h"

#include "engine/animation/Tweens.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/audio/MireAudio.h"
#include "game/foundation/MireTimer.h"
#include "game/foundation/SceneComponentExtensions.h"
#include "game/gameflow/MainGame.h"
#include "game/progression/AnswerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/controls/ScrollDrivers.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"
#include "game/world/data/WgoData.h"

namespace hollowmere {
namespace {

// Without a running game or a save the answer's own default decides. Otherwise the black list has
// the last word: an answer hidden by default needs its id unlocked, and even an unlocked id stays
// hidden while it is black-listed.
bool IsHiddenByKnowledge(const AnswerVisualData& answer) {
    const Ref<MainGame> game = MainGame::Instance();
    const Ref<KnowledgeSystem> knowledge = game && game->gameSave ? game->gameSave->knowledgeSystem : nullptr;
    if (!knowledge) return answer.hiddenByDefault;
    if (answer.hiddenByDefault && !knowledge->unlockedPhrases.Contains(answer.id)) return true;
    return knowledge->blackListPhrases.Contains(answer.id);
}

}  // namespace

REFLECT_ENUM(UIMultiAnswer::OverflowMode);

// Only the template's references and settings are listed. What belongs to a single question, such
// as its callbacks, options and flags, is set on the copy by Fill and CreateOptions.
REFLECT(UIMultiAnswer, UIBehaviour) {
    FIELD(sideDisplayHorizontalOffset);
    FIELD(optionTemplate);
    FIELD(canvas);
    FIELD(gamepadController);
    FIELD(contentSizeFitter);
    FIELD(scrollRect);
    FIELD(autoScroll);
    FIELD(scrollViewportLayoutElement);
    FIELD(rectMask2D);
    FIELD(overflowMode);
}

// Runs on the template, not on the copies: it becomes the instance that ShowAnswers copies, and
// both it and its option stay inactive. Until this has run, ShowAnswers logs an error and shows
// nothing.
void UIMultiAnswer::Init() {
    instance = this;
    gamepadController->loopVerticalNavigation = true;
    GetSceneObject()->SetActive(false);
    optionTemplate->GetSceneObject()->SetActive(false);
    ExitScrollMode();
    SetSortingOrder(false);
}

void UIMultiAnswer::ShowAnswers(List<Ref<AnswerVisualData>> answers, Ref<Transform> targetTransform,
                                Ref<WgoData> dialogParticipant, Callback<void(std::string)> onChosen,
                                Callback<> onDisappeared, ForceCornerPosition forceCornerPosition,
                                bool isMainMultianswer, bool isOverBlackout) {
    const Ref<UIMultiAnswer> original = instance;
    if (!original) {
        Log::Error("MultiAnswer.ShowAnswers error: instance is null");
        return;
    }
    // Goes first, so the same speaker's earlier chooser has run its onDisappeared and left the
    // list before the new one is built. A null participant closes nothing.
    CloseShownFor(dialogParticipant);
    const Ref<UIMultiAnswer> copy = SceneComponentExtensions::Copy(original, original->GetTransform()->Parent(), true);
    copy->Fill(answers, targetTransform, dialogParticipant, onChosen, onDisappeared, isMainMultianswer);
    copy->forcedCornerPosition = forceCornerPosition;
    // An empty chooser would stay on the list, and count as shown, until the return to the menu.
    if (copy->visualData.IsEmpty()) {
        Log::Error("Multianswer doesn't have available answers");
        // The copy has neither subscribed to input nor joined the list yet, so OnDestroy has
        // nothing to undo. The caller gets "Error" in place of an answer id.
        Destroy(copy->GetSceneObject());
        onChosen("Error");
        return;
    }
    copy->CreateOptions();
    // Arrows pressed over the preceding line come first in the queue; those pressed during the
    // fade-in are added behind them, and BecomeInteractable plays them all in order.
    copy->arrowsPressedWhileAppearing = TakeArrowsPressedBeforeTheQuestion();
    copy->SetSortingOrder(isOverBlackout);
    copy->GetSceneObject()->SetActive(true);
    copy->ExitScrollMode();
    copy->contentSizeFitter->SetHorizontalFit(FitMode::Unconstrained);
    // Place measures the options by their world corners, so the copy has to be active, out of
    // scroll mode and laid out before it is called.
    UIExtensions::RefreshContentFitter(copy->GetTransform());
    copy->Place();
    copy->SubscribeToInputChanges();
    copy->HandleGamepadState();
    multiAnswers.Add(copy);
    HoldThePlayer(true);
}

void UIMultiAnswer::Fill(const List<Ref<AnswerVisualData>>& answers, Ref<Transform> target, Ref<WgoData> participant,
                         Callback<void(std::string)> chosen, Callback<> disappeared, bool isMain) {
    targetTransform = std::move(target);
    dialogParticipant = std::move(participant);
    onChosen = std::move(chosen);
    onDisappeared = std::move(disappeared);
    isMainMultianswer = isMain;
    visualData = PickVisibleAnswers(answers);
}

// Null entries and empty ids are dropped along with the hidden answers. The number keys count what
// is left: with the second of three answers hidden, key 2 takes the third.
List<Ref<AnswerVisualData>> UIMultiAnswer::PickVisibleAnswers(const List<Ref<AnswerVisualData>>& answers) {
    return answers.FindAll([](const Ref<AnswerVisualData>& answer) {
        return answer && !answer->id.empty() && !IsHiddenByKnowledge(*answer);
    });
}

void UIMultiAnswer::CreateOptions() {
    answerOptions.Clear();
    for (int index = 0; index < visualData.Count(); ++index) {
        const Ref<UIMultiAnswerOption> option = SceneComponentExtensions::Copy(
            Ref<UIMultiAnswerOption>(optionTemplate), {}, true, Format("#{0}: {1}", index, visualData[index]->id));
        option->Show(visualData[index], this);
        FadeInOption(option, index);
        answerOptions.Add(option);
    }
    // Has to follow the loop, because it passes the state on to the options already in
    // answerOptions. They stay shut until the timer below fires, 0.3 seconds later.
    ChangeInteractable(false);
    isAppearing = true;
    MireTimer::AddTimer(APPEAR_ANIM_TIME, {this, &UIMultiAnswer::BecomeInteractable});
    UIExtensions::RefreshContentFitter(GetTransform());
    for (const Ref<UIMultiAnswerOption>& option : answerOptions) option->ShowIcons();
    // Laid out a second time, so that the sizes Place measures include the icons just shown.
    UIExtensions::RefreshContentFitter(GetTransform());
}

// The bottom option starts first; all are opaque at the same moment.
void UIMultiAnswer::FadeInOption(const Ref<UIMultiAnswerOption>& option, int index) {
    option->Canvas()->SetAlpha(0);
    const int count = visualData.Count();
    // With three answers the delays are 0.2, 0.1 and 0 seconds from top to bottom, and the fades
    // last 0.1, 0.2 and 0.3, so each ends at 0.3. The count is never zero here, since ShowAnswers
    // turns an empty list away.
    const float delay = APPEAR_ANIM_TIME / static_cast<float>(count) * static_cast<float>(count - 1 - index);
    if (delay <= 0) {
        option->AnimateAppearing(APPEAR_ANIM_TIME);
        return;
    }
    MireTimer::AddTimer(delay, {option, [option, delay] { option->AnimateAppearing(APPEAR_ANIM_TIME - delay); }});
}

void UIMultiAnswer::BecomeInteractable() {
    isAppearing = false;
    ChangeInteractable(true);
    // Puts the focus on the first answer that can be given, so the kept arrows must be played
    // after it; played earlier, their moves would be overwritten.
    HandleGamepadState();
    NavigateByKeptArrows();
}

void UIMultiAnswer::SetSortingOrder(bool isOverBlackout) {
    const Ref<Canvas> own = GetComponent<Canvas>();
    own->SetOverrideSorting(true);
    own->SetSortingOrder(isOverBlackout ? GUIElements::OVER_BLACKOUT_SORTING_ORDER_VALUE
                                        : GUIElements::SPEECH_DEFAULT_SORTING_ORDER_VALUE);
}

void UIMultiAnswer::SubscribeToInputChanges() {
    // The flag prevents a second subscription and tells OnDestroy whether there is one left to
    // remove.
    if (subscribedGamepadEvents) return;
    subscribedGamepadEvents = true;
    MireInput::OnInputChanged.Add(this, &UIMultiAnswer::HandleGamepadState);
}

void UIMultiAnswer::HandleGamepadState() {
    if (IsDestroyed() || answerOptions.IsEmpty()) {
        MireInput::OnInputChanged.Remove(this, &UIMultiAnswer::HandleGamepadState);
        return;
    }
    if (GetSceneObject()->IsActiveInHierarchy()) {
        // A confirming press made before this point is dropped, so it cannot choose the answer
        // that is about to take the focus.
        MireInput::ClearKeyDown(GameKey::Select);
        MireInput::ClearKey(GameKey::Select);
    }
    // The keys walk the answers as the pad does; only the pad scrolls the list after its focus.
    const bool scrollsAfterFocus = MireInput::IsGamepadActive() && isScrollModeActive;
    if (autoScroll) autoScroll->SetEnabled(scrollsAfterFocus);
    if (scrollsAfterFocus) {
        autoScroll->SetSkipNextAutoscroll(true);
    } else if (scrollRect) {
        Tweens::Kill(Ref<ScrollRect>(scrollRect));
    }
    // Runs on every call, so a change of input device also moves the focus back to the first
    // answer that can be given.
    FocusFirstGivableOption();
}

void UIMultiAnswer::OnFrame() {
    if (MireWindowsStackController::HasAnyModalWindowOpened()) return;
    if (multiAnswers.IsEmpty() || multiAnswers.Last() != this) return;
    if (isAppearing) KeepArrowsPressedWhileAppearing();
    if (!interactable) return;
    if (LeaveByBackKey()) return;
    // Arrows go before the confirming key, so when both are pressed in one frame the newly focused
    // answer is taken. Each later step is skipped once an earlier one has closed or chosen, which
    // allows one choice a frame.
    NavigateByKeys();
    if (ChooseByConfirmKey()) return;
    ChooseByNumberKey();
}

void UIMultiAnswer::OnAnswerSelect(std::string answerId) {
    if (!interactable) return;
    MireAudio::PlayAndForget("gui_click");
    Log::Message("answer is interactable, invoking action");
    // A copy: the choice may show the next question, or close every chooser.
    const Callback<void(std::string)> chosen = onChosen;
    chosen(answerId);
    StartDisappearAnimation();
}

// Switches the canvas group alone; the interactable flag, which OnFrame and OnAnswerSelect check,
// keeps its value.
void UIMultiAnswer::SetControlState(bool isControllable) { canvas->SetInteractable(isControllable); }

void UIMultiAnswer::ChangeInteractable(bool isInteractable) {
    interactable = isInteractable;
    for (const Ref<UIMultiAnswerOption>& option : answerOptions) option->ChangeInteractableByAnimation(isInteractable);
}

void UIMultiAnswer::StartDisappearAnimation() {
    // The choice callback may already have closed this chooser, in which case there is nothing
    // left to fade.
    if (IsDestroyed()) return;
    isAppearing = false;
    arrowsPressedWhileAppearing.clear();
    ChangeInteractable(false);
    gamepadController->Disable();
    // The chooser stays on the list through the 0.2 seconds of fading, so IsShowing remains true
    // and the player is still held until DisableBubble runs.
    Tweens::Fade(Ref<CanvasGroup>(canvas), 0, DISAPPEAR_ANIM_TIME)->OnComplete({this, &UIMultiAnswer::DisableBubble});
}

void UIMultiAnswer::DisableBubble() {
    MireInput::OnInputChanged.Remove(this, &UIMultiAnswer::HandleGamepadState);
    const Callback<> disappeared = onDisappeared;
    // Called while this chooser is still listed. If the callback shows another question, the list
    // is not empty afterwards and the player stays held without a break.
    disappeared();
    multiAnswers.Remove(this);
    if (multiAnswers.IsEmpty()) HoldThePlayer(false);
    subscribedGamepadEvents = false;
    for (const Ref<CanvasGroup>& group : GetComponentsInChildren<CanvasGroup>(Inactive::Include)) Tweens::Kill(group);
    Destroy(GetSceneObject());
}

void UIMultiAnswer::ForceDisableAll() {
    for (int index = multiAnswers.Count() - 1; index >= 0; --index) {
        // A callback run by DisableBubble may close other choosers too. If closing the last of
        // three empties the list, indexes 1 and 0 no longer exist and are passed over.
        if (index >= multiAnswers.Count()) continue;
        const Ref<UIMultiAnswer> chooser = multiAnswers[index];
        chooser->ChangeInteractable(false);
        chooser->gamepadController->Disable();
        chooser->DisableBubble();
    }
}

// A chooser may go without disappearing first, as every one does when the game quits.
void UIMultiAnswer::OnDestroy() {
    if (subscribedGamepadEvents) MireInput::OnInputChanged.Remove(this, &UIMultiAnswer::HandleGamepadState);
    // After DisableBubble the chooser is already off the list, so the player's hold is not touched
    // a second time.
    if (!multiAnswers.Contains(this)) return;
    multiAnswers.Remove(this);
    if (multiAnswers.IsEmpty()) HoldThePlayer(false);
}

}  // namespace hollowmere
