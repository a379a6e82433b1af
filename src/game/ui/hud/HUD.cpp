/*
 * Runs the heads-up display: draws its parts from one HUDData record, keeps counters and buttons
 * current through game events, and changes its layout for fights and for the gamepad.
 * SetDisableState decides whether it shows, by combining the reasons given by different parts of
 * the game. Drawing leads to Redraw, which fills the parts and subscribes to the events; Hide
 * undoes the subscriptions, so a hidden HUD gets up to date again by being redrawn. Parts are
 * checked before use, so a HUD lacking some of them still works.
 */
#include "game/ui/hud/HUD.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/TextLabel.h"
#include "game/definitions/PerkDef.h"
#include "game/environment/EnvironmentData.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/foundation/HM2GameResSystem.h"
#include "game/foundation/Pool.h"
#include "game/foundation/platform/MirePlatformDependentElement.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/progression/KnowledgeSystem.h"
#include "game/saves/GameSave.h"
#include "game/town/TownSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/controls/UIExtensions.h"
#include "game/ui/framework/input/MireGamepadDependentElement.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/GUIElements.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/MireWindowsStackController.h"
#include "game/ui/hud/UIMagnifyingGlassWidget.h"
#include "game/ui/hud/bars/UIEnergySanityBar.h"
#include "game/ui/hud/buffs/UIBuffsDisplay.h"
#include "game/ui/hud/fights/UIFightWidgets.h"
#include "game/ui/hud/hotbar/UIHotBarWidget.h"
#include "game/ui/hud/popups/UIGameResNotificator.h"
#include "game/ui/hud/wheel/UIHUDWheel.h"
#include "game/ui/tooltips/UIMouseTooltip.h"
#include "game/ui/windows/character/CharacterWindow.h"
#include "game/ui/windows/menus/settings/UIGameBindingSettingsWindow.h"
#include "game/ui/windows/menus/tutorials/UITutorialListWindow.h"

namespace hollowmere {
namespace {

// These ids serve both to find the resource and to pick its icon in the labels, so a label and its
// value share one key.
constexpr char HAPPINESS[] = "happiness";
constexpr char TECH_RED[] = "tech_red";
constexpr char TECH_GREEN[] = "tech_green";
constexpr char TECH_BLUE[] = "tech_blue";

Ref<GameSave> CurrentSave() { return MainGame::Instance() ? MainGame::Instance()->GetGameSave() : nullptr; }

// Gives null while no game runs or there is no player data; the callers then skip the
// subscription.
Ref<HM2GameResSystem> ResSystem(std::string_view type) {
    if (!MainGame::Instance() || !MainGame::GetPlayerData()) return {};
    return HM2GameResSystem::GetSystem(type);
}

// Reads 0 when there is no game or no player, so the counters can be filled at that time too.
float PlayerRes(std::string_view type) {
    const Ref<PlayerData> player = MainGame::Instance() ? MainGame::GetPlayerData() : nullptr;
    return player ? player->GetRes(type) : 0;
}

}  // namespace

REFLECT_ENUM(HudStateType);
REFLECT_ENUM(HUDMode);

// Creates the records of the parts together, so that Redraw can hand them on without checking them
// one by one.
void HUDData::Construct(const Ref<GameSave>& gameSave) {
    energySanityBarData = New<UIEnergySanityBarData>(gameSave);
    gameResNotificatiorData = New<UIGameResNotificatorData>();
    buffsDisplayData = New<UIBuffsDisplayData>(List<PerkType>{PerkType::Buff});
    hotBarWidgetData = New<UIHotBarWidgetData>(gameSave, true, nullptr);
}

REFLECT(HUD, MireWidgetBase) {
    FIELD(leftUpGroup);
    FIELD(rightUpGroup);
    FIELD(energySanityBar);
    FIELD(wheel);
    FIELD(gameResNotificatior);
    FIELD(buffsDisplay);
    FIELD(hotBarWidget);
    FIELD(tutorialListBtn);
    FIELD(hotBarKeyboardPos);
    FIELD(hotBarGamepadPos);
    FIELD(fightingTimelineWidget);
    FIELD(uiFightingSquadHudGroupWidget);
    FIELD(fightingControlsWidget);
    FIELD(controlsWidgetMouse);
    FIELD(controlsWidgetGamepad);
    FIELD(happinessLabel);
    FIELD(redSpheresLabel);
    FIELD(greenSpheresLabel);
    FIELD(blueSpheresLabel);
    FIELD(techPointsPanel);
    FIELD(techPointsLeftAnchor);
    FIELD(techPointsRightAnchor);
    FIELD(techPointsSmallLeftAnchor);
    FIELD(techPointsSmallRightAnchor);
    FIELD(techPointsPanelMoveTime);
    FIELD(techPointsPanelShowTime);
    FIELD(markerTemplate);
    FIELD(clampWidgetOffsetFromScreenBorder);
    METHOD(OpenTutorialList);
}

// Set-up

void HUD::Init() {
    canvas = GetComponent<Canvas>();
    if (canvas) {
        // The canvas takes an order of its own here instead of following the canvas above it.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(GUIElements::HUD_DEFAULT_SORTING_ORDER_VALUE);
    }
    disableStateType.Init({}, true);
    SnapTechPointsPanelToCurrentState();
    if (tutorialListBtn) tutorialListBtn->onClick.Add(this, &HUD::OpenTutorialList);
    GUIElements::OnWindowSizeTypeChanged.Add(this, &HUD::OnWindowSizeTypeChanged);
    if (hotBarWidget)
        UIGameBindingSettingsWindow::OnBtnUpdated.Add(Ref<UIHotBarWidget>(hotBarWidget),
                                                      &UIHotBarWidget::UpdateButtonsText);
    if (happinessLabel) {
        UIMouseTooltip::Attach(happinessLabel->GetSceneObject(), "tt_town_happiness", {}, true, false, {}, {});
    }
    if (energySanityBar) energySanityBar->AttachHudIconTooltips();
    // The wheel's pictures alone would leave a new keeper guessing at the hours and the days.
    if (wheel) {
        UIMouseTooltip::Attach(wheel->GetSceneObject(), "tt_day_wheel", {}, true, true, {}, {}, "tt_day_wheel_header");
    }
    if (markerTemplate) {
        // The pool starts with one copy. The marker itself is just the model for the copies, so it
        // is switched off after the pool is made.
        magnifyingGlassWidgetPool =
            New<Pool>(Ref<Component>(markerTemplate), GetTransform(), 1, Pool::PoolType::ImmediateActivation);
        markerTemplate->GetSceneObject()->SetActive(false);
    }
}

void HUD::OnDestroy() {
    GUIElements::OnWindowSizeTypeChanged.Remove(this, &HUD::OnWindowSizeTypeChanged);
    UnsubscribePlayerController();
    UnsubscribeMagnifyingGlassTracking();
    MireWidget::OnDestroy();
}

void HUD::OnWindowSizeTypeChanged(UIWindowSizeType) { SnapTechPointsPanelToCurrentState(); }

// Reasons

void HUD::SetDisableState(HudStateType type, bool isEnabled, const Ref<HUDData>& dataToDraw) {
    disableStateType.UpdateFlag(type, isEnabled);
    Log::Message("HUD: SetDisableState:[{0}] isDisabled:[{1}] disableStateType.ResultFlag:[{2}]", type, isEnabled,
                 disableStateType.ResultFlag());
    if (disableStateType.ResultFlag()) {
        // Without a new record the one already held is drawn again.
        Draw(dataToDraw ? dataToDraw : data);
        return;
    }
    // The record is kept even though the HUD hides, so that a later call without data draws the
    // new one.
    if (dataToDraw) SetData(dataToDraw);
    Hide();
}

// Leaves the HUD as it is: the caller decides whether it shows.
void HUD::ReleaseTransientDisableStates() {
    // A fight is wound up first, so that the HUD does not come back with the fight layout and
    // without its side groups.
    if (mode == HUDMode::Fight) {
        HideFightingTimeline();
        SetMode(HUDMode::Common);
    }
    for (const HudStateType type : HudStateTypes) {
        // The main menu's reason stays as it was, since it does not belong to the play that is
        // being left.
        if (type != HudStateType::MainMenu) disableStateType.UpdateFlag(type, true);
    }
}

// Drawing

void HUD::SetData(Ref<HUDData> record) {
    MireWidget::SetData(record);
    // The hot bar gets its record here and not just in Redraw, so it has the right data even while
    // the HUD is hidden.
    if (record && hotBarWidget) hotBarWidget->SetDataOutside(record->HotBarWidgetData());
}

void HUD::Draw() {
    MireWidgetBase::Draw();
    if (data) Redraw();
}

void HUD::Redraw() {
    MireWidget::Redraw();
    if (!data) return;
    if (energySanityBar) energySanityBar->Draw(data->EnergySanityBarData());
    if (gameResNotificatior) gameResNotificatior->Draw(data->GameResNotificatiorData());
    if (buffsDisplay) buffsDisplay->Draw(data->BuffsDisplayData());
    if (hotBarWidget) hotBarWidget->Draw(data->HotBarWidgetData());
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    const Ref<GameSave> save = CurrentSave();
    // The wheel needs the running clock for the hour and the save for the day; without either it
    // keeps its last picture.
    if (wheel && clock && save && save->environmentData) {
        wheel->ForceTimeDependentChange();
        wheel->OnNewDayStarted(save->environmentData->Day(), false);
        wheel->OnTimeOfDayChanged(clock->timeOfDay, false);
    }
    UpdateGamepadDependentStuff();
    UpdateTechPointsInstant();
    // Placed in Redraw because the resource systems and the player controller can be found only
    // while a game runs. Redrawing does not add the game event handlers twice, as a flag guards
    // them.
    SubscribeGameEvents();
    SubscribeMagnifyingGlassTracking();
    UpdateHotBarEnabledState();
}

void HUD::Hide() {
    MireWidget::Hide();
    if (energySanityBar) energySanityBar->Hide();
    if (buffsDisplay) buffsDisplay->Hide();
    // Clears the flag as well, which lets the next Redraw subscribe to the systems of the game
    // that runs by then.
    UnsubscribeGameEvents();
    UnsubscribeMagnifyingGlassTracking();
}

// Draws a fresh record without asking the disable reasons; does nothing without a save.
void HUD::TestDraw() {
    if (const Ref<GameSave> save = CurrentSave()) Draw(New<HUDData>(save));
}

// Game events

void HUD::SubscribeGameEvents() {
    if (subscribedGameEvents) return;
    subscribedGameEvents = true;
    // onValueChanged is assigned, not added to, so the HUD's handler takes the place of one set
    // before. UnsubscribeGameEvents empties it in the same way.
    if (const Ref<HM2GameResSystem> happiness = ResSystem(HAPPINESS))
        happiness->onValueChanged = {this, &HUD::OnHappinessChanged};
    if (const Ref<HM2GameResSystem> red = ResSystem(TECH_RED)) red->onValueChanged = {this, &HUD::OnRedSpheresChanged};
    if (const Ref<HM2GameResSystem> green = ResSystem(TECH_GREEN))
        green->onValueChanged = {this, &HUD::OnGreenSpheresChanged};
    if (const Ref<HM2GameResSystem> blue = ResSystem(TECH_BLUE))
        blue->onValueChanged = {this, &HUD::OnBlueSpheresChanged};
    TownSystem::OnQualityChanged.Add(this, &HUD::OnTownQualityChanged);
    KnowledgeSystem::OnTutorialViewed.Add(this, &HUD::OnTutorialViewed);
    MireInput::OnInputChanged.Add(this, &HUD::UpdateGamepadDependentStuff);
    SubscribePlayerController();
    MireWindowsStackController::OnWindowOpened.Add(this, &HUD::OnWindowChanged);
    MireWindowsStackController::OnWindowClosed.Add(this, &HUD::OnWindowChanged);
    MireWindowsStackController::OnAllWindowsClosed.Add(this, &HUD::UpdateHotBarEnabledState);
    // The lambda drops the page argument. It has no method pointer by which it could be removed,
    // hence the RemoveAll for this object in UnsubscribeGameEvents.
    CharacterWindow::OnTabChanged.Add(this, [this](CharPage) { UpdateHotBarEnabledState(); });
}

void HUD::UnsubscribeGameEvents() {
    if (!subscribedGameEvents) return;
    subscribedGameEvents = false;
    for (const char* type : {HAPPINESS, TECH_RED, TECH_GREEN, TECH_BLUE}) {
        // The systems are looked up again rather than remembered; when the player's data is
        // already gone there is nothing to clear.
        if (const Ref<HM2GameResSystem> system = ResSystem(type)) system->onValueChanged = {};
    }
    TownSystem::OnQualityChanged.Remove(this, &HUD::OnTownQualityChanged);
    KnowledgeSystem::OnTutorialViewed.Remove(this, &HUD::OnTutorialViewed);
    MireInput::OnInputChanged.Remove(this, &HUD::UpdateGamepadDependentStuff);
    UnsubscribePlayerController();
    MireWindowsStackController::OnWindowOpened.Remove(this, &HUD::OnWindowChanged);
    MireWindowsStackController::OnWindowClosed.Remove(this, &HUD::OnWindowChanged);
    MireWindowsStackController::OnAllWindowsClosed.Remove(this, &HUD::UpdateHotBarEnabledState);
    CharacterWindow::OnTabChanged.RemoveAll(this);
}

void HUD::SubscribePlayerController() {
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    // The same controller is not subscribed twice. For a new one the old subscription is dropped
    // first, so the handler sits on one controller at a time.
    if (!player || Ref<PlayerController>(subscribedPlayerController) == player) return;
    UnsubscribePlayerController();
    player->OnControlStateChanged.Add(this, &HUD::UpdateTutorialListButton);
    subscribedPlayerController = player;
}

// Removed from the controller that it was added to, even if the game has another one by now.
void HUD::UnsubscribePlayerController() {
    if (const Ref<PlayerController> player = subscribedPlayerController) {
        player->OnControlStateChanged.Remove(this, &HUD::UpdateTutorialListButton);
    }
    subscribedPlayerController = {};
}

void HUD::OnWindowChanged(Ref<MireWidgetBase>) { UpdateHotBarEnabledState(); }

void HUD::OnTutorialViewed(std::string) { UpdateTutorialListButton(); }

// Counters

void HUD::OnHappinessChanged(float value) { SetHappiness(value); }

// The event carries no value, and the label shows happiness and quality together, so happiness is
// read again.
void HUD::OnTownQualityChanged() { SetHappiness(PlayerRes(HAPPINESS)); }

void HUD::OnRedSpheresChanged(float value) { SetTechCounter(redSpheresLabel, TECH_RED, value); }

void HUD::OnGreenSpheresChanged(float value) { SetTechCounter(greenSpheresLabel, TECH_GREEN, value); }

void HUD::OnBlueSpheresChanged(float value) { SetTechCounter(blueSpheresLabel, TECH_BLUE, value); }

void HUD::SetTechCounter(const Ref<TextLabel>& label, std::string_view type, float value) {
    if (label) label->SetText(Format("{0}{1}", UIExtensions::FontIcon(type), value));
}

void HUD::SetHappiness(float value) {
    if (!happinessLabel) return;
    const Ref<GameSave> save = CurrentSave();
    // Quality counts as 0 without a save or a town, which leaves the second number out of the
    // label.
    const int quality = save && save->townSystem ? save->townSystem->Quality() : 0;
    const std::string icon = UIExtensions::FontIcon(HAPPINESS);
    // With happiness 12 and quality 20 the label reads 12/20 after the icon; with quality 0 it
    // reads 12 alone.
    happinessLabel->SetText(quality < 1 ? Format("{0}{1}", icon, value) : Format("{0}{1}/{2}", icon, value, quality));
}

// The events report later changes only, so a fresh drawing has to read the present values itself.
void HUD::UpdateTechPointsInstant() {
    SetTechCounter(redSpheresLabel, TECH_RED, PlayerRes(TECH_RED));
    SetTechCounter(greenSpheresLabel, TECH_GREEN, PlayerRes(TECH_GREEN));
    SetTechCounter(blueSpheresLabel, TECH_BLUE, PlayerRes(TECH_BLUE));
    SetHappiness(PlayerRes(HAPPINESS));
}

// Gives null for a resource that has no counter here, and for a counter that is not set up; the
// caller must check.
Ref<TextLabel> HUD::GetHudLabel(std::string_view type) const {
    if (type == TECH_RED) return redSpheresLabel;
    if (type == TECH_GREEN) return greenSpheresLabel;
    if (type == TECH_BLUE) return blueSpheresLabel;
    if (type == HAPPINESS) return happinessLabel;
    return {};
}

// Devices, windows and the tutorial list

void HUD::UpdateGamepadDependentStuff() {
    const bool isGamepad = MireInput::IsGamepadActive();
    const Ref<Transform> hotBarHolder = isGamepad ? hotBarGamepadPos : hotBarKeyboardPos;
    // The hot bar moves to its new holder before the old one is switched off, so it does not
    // vanish with it.
    if (hotBarWidget && hotBarHolder) hotBarWidget->GetTransform()->SetParent(hotBarHolder, Keep::Local);
    if (hotBarGamepadPos) hotBarGamepadPos->GetSceneObject()->SetActive(isGamepad);
    if (hotBarKeyboardPos) hotBarKeyboardPos->GetSceneObject()->SetActive(!isGamepad);
    const Ref<Transform> controlsHolder = isGamepad ? controlsWidgetGamepad : controlsWidgetMouse;
    if (fightingControlsWidget) {
        if (controlsHolder) fightingControlsWidget->GetTransform()->SetParent(controlsHolder, Keep::Local);
        fightingControlsWidget->DrawGamepadTips(isGamepad);
    }
    // Inactive children are included, or they would show the wrong device's look when they are
    // switched on later.
    for (const Ref<MirePlatformDependentElement>& element :
         GetComponentsInChildren<MirePlatformDependentElement>(Inactive::Include)) {
        element->Init();
    }
    for (const Ref<MireGamepadDependentElement>& element :
         GetComponentsInChildren<MireGamepadDependentElement>(Inactive::Include)) {
        element->UpdateState();
    }
    UpdateTutorialListButton();
    // Moving to another holder with Keep::Local carries the old offset along; zero puts the widget
    // right on the new holder's anchor.
    if (hotBarWidget) hotBarWidget->GetRectTransform()->SetAnchoredPosition({});
    if (fightingControlsWidget) fightingControlsWidget->GetRectTransform()->SetAnchoredPosition({});
}

void HUD::UpdateTutorialListButton() {
    if (!tutorialListBtn) return;
    const Ref<GameSave> save = CurrentSave();
    const Ref<PlayerController> player = MainGame::Instance() ? MainGame::GetPlayerController() : nullptr;
    const bool hasSeenTutorials = save && save->knowledgeSystem && save->knowledgeSystem->HasViewedTutorials();
    // All the conditions must hold: a tutorial was seen, no gamepad is in use, and the player
    // exists and has control. Changes in them come through OnTutorialViewed, the input event and
    // the controller's event, which all lead here.
    const bool isShown = hasSeenTutorials && !MireInput::IsGamepadActive() && player && player->IsControlsEnabled();
    tutorialListBtn->GetSceneObject()->SetActive(isShown);
}

void HUD::OpenTutorialList() {
    MireUI::GetWindow<UITutorialListWindow>()->Open(New<UITutorialListWindowData>(UITutorialListOpenSource::HUD));
}

// The hot bar gives way to an active window. The state is worked out afresh from the window stack
// on each call, so the order in which window events arrive does not matter.
void HUD::UpdateHotBarEnabledState() {
    if (hotBarWidget) hotBarWidget->GetSceneObject()->SetActive(!MireWindowsStackController::ActiveWindow());
}

// Fights

void HUD::SetMode(HUDMode newMode) {
    mode = newMode;
    switch (newMode) {
        case HUDMode::Fight:
            if (leftUpGroup) leftUpGroup->SetActive(false);
            if (rightUpGroup) rightUpGroup->SetActive(false);
            if (fightingControlsWidget) fightingControlsWidget->Draw(New<UIFightingControlsWidgetData>());
            if (fightingTimelineWidget) fightingTimelineWidget->GetSceneObject()->SetActive(true);
            if (uiFightingSquadHudGroupWidget) uiFightingSquadHudGroupWidget->GetSceneObject()->SetActive(true);
            // In a fight the buffs hang from the top left, since the left group is hidden; the
            // common mode puts them at the top centre.
            ApplyBuffsPlacement({0, 1}, {0, 1}, {8, -9.5f});
            return;
        case HUDMode::Common:
            if (leftUpGroup) leftUpGroup->SetActive(true);
            if (rightUpGroup) rightUpGroup->SetActive(true);
            if (fightingControlsWidget) fightingControlsWidget->Hide();
            if (fightingTimelineWidget) fightingTimelineWidget->GetSceneObject()->SetActive(false);
            if (uiFightingSquadHudGroupWidget) uiFightingSquadHudGroupWidget->GetSceneObject()->SetActive(false);
            ApplyBuffsPlacement({0.5f, 1}, {0.5f, 1}, {0, -9.5f});
            return;
    }
    // Reached by a value outside the two modes; mode already holds that value by then.
    throw ArgumentOutOfRangeException("mode");
}

void HUD::ApplyBuffsPlacement(Vector2 anchor, Vector2 contentPivot, Vector2 contentPosition) {
    if (!buffsDisplay) return;
    const Ref<RectTransform> panel = buffsDisplay->GetRectTransform();
    panel->SetAnchorMin(anchor);
    // Equal anchors pin the panel to one point instead of stretching it. The pivot given with them
    // makes the content grow from the same side: {0, 1} from its left edge, {0.5, 1} evenly from
    // its middle.
    panel->SetAnchorMax(anchor);
    panel->SetAnchoredPosition({});
    if (const Ref<RectTransform> content = buffsDisplay->Content()) {
        content->SetPivot(contentPivot);
        content->SetAnchoredPosition(contentPosition);
    }
}

// Fills the fight widgets but does not switch their objects on, which SetMode does for a fight.
// The data must not be null when the squad group is present, as its level is read here.
void HUD::DrawFightingTimeline(const Ref<UIFightingTimelineRendererData>& widgetData) {
    if (fightingTimelineWidget) fightingTimelineWidget->Draw(widgetData);
    if (uiFightingSquadHudGroupWidget) {
        uiFightingSquadHudGroupWidget->Draw(New<UIFightingSquadHudGroupWidgetData>(widgetData->CurrentLevel()));
    }
}

// Hides the widgets' contents and leaves the mode alone; ReleaseTransientDisableStates calls
// SetMode after it for the rest of the layout.
void HUD::HideFightingTimeline() {
    if (fightingTimelineWidget) fightingTimelineWidget->Hide();
    if (uiFightingSquadHudGroupWidget) uiFightingSquadHudGroupWidget->Hide();
}

// Per frame

void HUD::OnFrame() {
    if (isTechPointsPanelVisible) {
        // Counts down in seconds, so the panel's time does not depend on the frame rate. With 0.05
        // left and frames of 0.016, the fourth frame brings it to -0.014 and turns the panel off.
        hideTechPointsPanelTimer -= Time::DeltaTime();
        if (hideTechPointsPanelTimer <= 0) TurnOffTechPointsPanel();
    }
    // The controls are hidden in the common mode, so they are updated in a fight alone.
    if (mode == HUDMode::Fight && fightingControlsWidget) fightingControlsWidget->CustomUpdate();
}

}  // namespace hollowmere
