#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/ui/framework/controls/GamepadNavigationController.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/windows/menus/UIMultiAnswer.h"
#include "game/ui/windows/menus/answers/UIMultiAnswerOption.h"

namespace hollowmere {
namespace {

const std::pair<GameKey, GUIDirection> NAVIGATION_KEYS[] = {
    {GameKey::Up, GUIDirection::Up},           {GameKey::Down, GUIDirection::Down},
    {GameKey::Right, GUIDirection::Right},     {GameKey::Left, GUIDirection::Left},
    {GameKey::DpadUp, GUIDirection::Up},       {GameKey::DpadDown, GUIDirection::Down},
    {GameKey::DpadRight, GUIDirection::Right}, {GameKey::DpadLeft, GUIDirection::Left},
};

// Return and the interaction key that started the talk take the focused answer. The key that skips speech does not:
// a player hurrying through the lines before the question would otherwise answer it unread.
const GameKey CONFIRM_KEYS[] = {GameKey::Select, GameKey::Interaction};

// Escape, or the pad's back and start buttons, leave the question unanswered.
const GameKey BACK_KEYS[] = {GameKey::Back, GameKey::InGameMenu};

bool AnyPressed(std::span<const GameKey> keys) {
    return std::ranges::any_of(keys, [](GameKey key) { return MireInput::GetKeyDown(key); });
}

// 1 takes the top answer, 2 the next, and so on; -1 when no number key was pressed.
int PressedNumber() {
    for (int number = 1; number <= 9; ++number) {
        const int offset = number - 1;
        const auto row = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + offset);
        const auto pad = static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + offset);
        if (Input::WasPressed(row) || Input::WasPressed(pad)) return offset;
    }
    return -1;
}

}  // namespace

bool UIMultiAnswer::LeaveByBackKey() {
    if (!AnyPressed(BACK_KEYS)) return false;
    MireInput::ClearAllKeysDown();
    StartDisappearAnimation();
    return true;
}

void UIMultiAnswer::NavigateByKeys() {
    for (const auto& [key, direction] : NAVIGATION_KEYS) {
        if (!MireInput::GetKeyDown(key)) continue;
        MireInput::ClearKeyDown(key);
        gamepadController->Navigate(direction);
    }
}

// Only the arrows are kept: Return, the interaction key and the skip key also hurry the speech before the question,
// and a press meant for a line must not answer the question unread.
void UIMultiAnswer::KeepArrowsPressedWhileAppearing() {
    for (const auto& [key, direction] : NAVIGATION_KEYS) {
        if (!MireInput::GetKeyDown(key)) continue;
        MireInput::ClearKeyDown(key);
        arrowsPressedWhileAppearing.push_back(direction);
    }
}

void UIMultiAnswer::NavigateByKeptArrows() {
    for (const GUIDirection direction : std::exchange(arrowsPressedWhileAppearing, {})) {
        gamepadController->Navigate(direction);
    }
}

void UIMultiAnswer::KeepArrowsPressedBeforeTheQuestion() {
    const int frame = Time::FrameCount();
    if (frame == lastFrameBeforeTheQuestion) return;
    if (frame > lastFrameBeforeTheQuestion + 1) arrowsPressedBeforeTheQuestion.clear();
    lastFrameBeforeTheQuestion = frame;
    for (const auto& [key, direction] : NAVIGATION_KEYS) {
        if (MireInput::GetKeyDown(key)) arrowsPressedBeforeTheQuestion.push_back(direction);
    }
}

// Only a question that follows straight on from its line takes the arrows pressed over it.
std::vector<GUIDirection> UIMultiAnswer::TakeArrowsPressedBeforeTheQuestion() {
    const bool followsTheLine = Time::FrameCount() <= lastFrameBeforeTheQuestion + 1;
    std::vector<GUIDirection> kept = std::exchange(arrowsPressedBeforeTheQuestion, {});
    if (!followsTheLine) kept.clear();
    return kept;
}

bool UIMultiAnswer::ChooseByConfirmKey() {
    if (!AnyPressed(CONFIRM_KEYS)) return false;
    MireInput::ClearAllKeysDown();
    if (!gamepadController->FocusedItem()) FocusFirstGivableOption();
    gamepadController->SelectFocusedItem();
    return true;
}

bool UIMultiAnswer::ChooseByNumberKey() {
    const int index = PressedNumber();
    if (index < 0 || index >= answerOptions.Count()) return false;
    MireInput::ClearAllKeysDown();
    gamepadController->SetFocusedItem(answerOptions[index]->Item());
    gamepadController->SelectFocusedItem();
    return true;
}

// The top answer that the keeper can give takes the focus, so that the first key he presses gives it; the top one
// when he can give none.
void UIMultiAnswer::FocusFirstGivableOption() {
    gamepadController->Enable();
    gamepadController->ReinitItems(false);
    Ref<UIMultiAnswerOption> first = answerOptions.First();
    for (const Ref<UIMultiAnswerOption>& option : answerOptions) {
        if (!option->Available()) continue;
        first = option;
        break;
    }
    gamepadController->SetFocusedItem(first->Item());
}

void UIMultiAnswer::FocusPointedOption(const Ref<UIMultiAnswerOption>& option) {
    if (!gamepadController->IsEnabled() || gamepadController->FocusedItem() == option->Item()) return;
    gamepadController->SetFocusedItem(option->Item());
}

// One speaker asks one question at a time: asking again takes the earlier answers away.
void UIMultiAnswer::CloseShownFor(const Ref<WgoData>& participant) {
    if (!participant) return;
    for (const Ref<UIMultiAnswer>& shown : multiAnswers.Snapshot()) {
        if (shown->dialogParticipant != participant) continue;
        shown->ChangeInteractable(false);
        shown->gamepadController->Disable();
        shown->DisableBubble();
    }
}

void UIMultiAnswer::HoldThePlayer(bool isHeld) {
    if (!MainGame::Instance()) return;
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    if (player) player->SetControlTakenType(TakenControlType::ByAnswers, !isHeld);
}

}  // namespace hollowmere
