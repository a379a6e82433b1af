/*
 * Puts a fight's progress and result on screen through interface objects that are looked up afresh
 * on each call, so a missing HUD, window or fade is tolerated. What they show is read from the
 * controller at the moment of the call. The methods that take callbacks still run them when their
 * window or fade is absent, which keeps the fight's flow from stalling.
 */
#include "game/fights/FightWindows.h"

#include "game/definitions/FightDef.h"
#include "game/definitions/GameBalance.h"
#include "game/fights/FightInterface.h"
#include "game/fights/FightingGameController.h"
#include "game/fights/flow/FightEndWindows.h"
#include "game/fights/flow/FightingLevel.h"
#include "game/fights/flow/FightingLevelPresetProcessor.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/fights/UIFightingTimelineRendererWidget.h"
#include "game/ui/windows/menus/tutorials/UITutorialWindow.h"
#include "game/ui/windows/stations/UIBuildingWindow.h"

namespace hollowmere {

namespace {

constexpr std::string_view FIGHT_TUTORIAL_HEADER = "tut_battle_2_hdr";
constexpr std::string_view FIGHT_TUTORIAL_RESOURCE = "battle_tutorial_available";
constexpr float RESULT_FADE_SECONDS = 1;

// Null when there is no balance or no definition carries this id; OpenEndWindow then hands that
// null on inside the window's data.
Ref<FightDef> FightDefOf(const std::string& levelId) {
    const Ref<GameBalance> balance = GameBalance::Me();
    if (!balance) return nullptr;
    return balance->fightDefinitions.Find([&](const Ref<FightDef>& fight) { return fight->id == levelId; });
}

template <class Window>
void CloseShownWithoutCallback() {
    if (const Ref<Window> window = FindFightInterface<Window>(); window && window->IsShown())
        window->CloseWithoutCallback();
}

}  // namespace

void FightWindows::ShowFightHud() {
    const Ref<HUD> hud = FindFightInterface<HUD>();
    if (!hud) return;
    // Built from the controller's level and preset as they stand now, so the level has to be
    // chosen before this call, as StartPreFight does.
    const Ref<UIFightingTimelineRendererData> timeline = New<UIFightingTimelineRendererData>(
        controller.CurrentLevelPreset(), controller.PresetProcessor(), controller.CurrentLevel());
    hud->DrawFightingTimeline(timeline);
    hud->SetMode(HUDMode::Fight);
}

void FightWindows::HideFightHud() {
    const Ref<HUD> hud = FindFightInterface<HUD>();
    // A HUD that has left fight mode keeps its present mode, and a second call does nothing.
    if (!hud || hud->Mode() != HUDMode::Fight) return;
    hud->HideFightingTimeline();
    hud->SetMode(HUDMode::Common);
}

void FightWindows::OpenFightTutorialOnce() {
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (!player || player->sawFightTutorialOnce) return;
    // Checked before the flag is set, so a player who has 0 of the resource can still get the
    // tutorial in a later fight.
    if (player->GetRes(FIGHT_TUTORIAL_RESOURCE) <= 0) return;
    player->sawFightTutorialOnce = true;
    if (const Ref<UITutorialWindow> tutorial = FindFightInterface<UITutorialWindow>())
        tutorial->Open(New<UITutorialWindowData>(std::string(FIGHT_TUTORIAL_HEADER)));
}

// The body lives in this source file, so each window type needs an explicit instantiation below;
// calling it from elsewhere with another type would fail to link.
template <class Window>
void FightWindows::OpenEndWindow(Callback<void()> onClosed) {
    const Ref<FightEndWindowData> data = New<FightEndWindowData>(FightDefOf(controller.CurrentLevelId()));
    const Ref<Window> window = FindFightInterface<Window>();
    if (!window) {
        Log::Error("FightingGameController: the fight's result window is missing");
        onClosed();
        return;
    }
    window->Open(data, {&controller, [onClosed](Ref<FightEndWindowData>) { onClosed(); }});
}

// The three ways a fight ends.
template void FightWindows::OpenEndWindow<FightWinWindow>(Callback<void()> onClosed);
template void FightWindows::OpenEndWindow<FightLoseWindow>(Callback<void()> onClosed);
template void FightWindows::OpenEndWindow<FightDeadWindow>(Callback<void()> onClosed);

void FightWindows::TryCloseFightEndWindows() {
    CloseShownWithoutCallback<FightDeadWindow>();
    CloseShownWithoutCallback<FightLoseWindow>();
    CloseShownWithoutCallback<FightWinWindow>();
}

void FightWindows::CloseWindowWithFade(Callback<void()> onCovered, Callback<void()> onUncovered) {
    const Ref<UIFade> fade = FindFightInterface<UIFade>();
    // Without a fade both callbacks run in the same order as with one, but before this method
    // returns.
    if (!fade) {
        onCovered();
        if (onUncovered) onUncovered();
        return;
    }
    // onCovered runs between the two fades, so what it changes is hidden by the black screen. The
    // lambda keeps its own copies of the fade and both callbacks, since it may run after this
    // method has returned. With one second each way, the screen is clear again after about two
    // seconds.
    fade->FadeIn(RESULT_FADE_SECONDS, {&controller, [fade, onCovered, onUncovered] {
                                           onCovered();
                                           fade->FadeOut(RESULT_FADE_SECONDS, onUncovered ? onUncovered : Callback<>{});
                                       }});
}

void FightWindows::CloseBuildingWindow() {
    const Ref<UIBuildingWindow> window = FindFightInterface<UIBuildingWindow>();
    if (window && window->IsShown()) window->Close();
}

}  // namespace hollowmere
