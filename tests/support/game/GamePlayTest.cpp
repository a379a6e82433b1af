/*
 * Takes the real game from boot to menu to play and back, moves the keeper about, and reads what
 * the screen shows. New and continued games both go through `RunUntilGameStarted`, which waits for
 * the game's own start event, while `ReturnToMenu` waits until the menu is visible. The other
 * helpers reach the game through its shared instances, so they need it running. The static ones
 * run no frames themselves; a test lets time pass before it reads their effect. `Steer` remembers
 * the last direction between calls.
 */
#include "support/game/GamePlayTest.h"

#include <set>

#include "engine/input/KeyCode.h"
#include "engine/platform/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSceneManager.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerData.h"
#include "game/rendering/camera/CameraSystem.h"
#include "game/rendering/platform/ResolutionConfig.h"
#include "game/saves/GameSave.h"
#include "game/saves/SaveSlotData.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/controls/MireButton.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/hud/UINotificator.h"
#include "game/ui/hud/UIObjectBubbleManager.h"
#include "game/ui/hud/UISpeechBubble.h"
#include "game/ui/hud/UITutorialArrow.h"
#include "game/ui/hud/bubbles/UIInteractionHintWidget.h"
#include "game/ui/hud/bubbles/UIObjectBubble.h"
#include "game/ui/hud/notifications/UITextNotifications.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"
#include "support/game/SaveAsOnWaking.h"

namespace hollowmere {

Ref<Wgo> GamePlayTest::ViewOf(std::string_view wgoId) {
    const Vector3 keeper = MainGame::GetPlayerData()->Position();
    Ref<Wgo> nearest;
    float nearestDistance = 0;
    for (const Ref<Wgo>& view : Scenes::FindComponents<Wgo>()) {
        if (!view->Data() || view->Data()->id != wgoId) continue;
        const float distance = (view->Data()->Position() - keeper).SqrMagnitude();
        // Squared distances keep the order without a root: 3 and 4 units away compare as 9 and 16.
        // On a tie the view found first stays.
        if (nearest && distance >= nearestDistance) continue;
        nearest = view;
        nearestDistance = distance;
    }
    return nearest;
}

std::string GamePlayTest::HintOver(const Ref<Wgo>& view) { return HintInTheBubbleOf(view->Data()->UniqueId()); }

std::string GamePlayTest::HintOverTheKeeper() { return HintInTheBubbleOf(MainGame::GetPlayerData()->GetGuid()); }

// Bubbles are looked up by unique id, which is why objects and the keeper can share this. Widgets
// that are gone, of another kind or inactive are passed over, and the first hint left gives the
// text of its first row.
std::string GamePlayTest::HintInTheBubbleOf(const SGuid& id) {
    Ref<UIObjectBubble> bubble;
    if (!UIObjectBubbleManager::Instance()->TryGetDisplayedBubble(id, bubble)) return {};
    for (const Weak<MireWidgetBase>& widget : bubble->displayedWidgets) {
        const Ref<UIInteractionHintWidget> hint = As<UIInteractionHintWidget>(Ref<MireWidgetBase>(widget));
        if (hint && hint->GetSceneObject()->IsActiveInHierarchy())
            return hint->GetTransform()->Find("Row1/Label")->GetComponent<TextLabel>()->Text();
    }
    return {};
}

int GamePlayTest::TreadwheelPicturesIn(float seconds) {
    // Zero means that no wheel, no "Look" child or no sprite was found, which differs from the one
    // picture of a wheel standing still.
    const Ref<Wgo> wheel = ViewOf("conveyor_power_source");
    if (!wheel) return 0;
    const Ref<SpriteRenderer> look = wheel->GetComponentsInChildren<SpriteRenderer>().Find(
        [](const Ref<SpriteRenderer>& drawn) { return drawn->GetSceneObject()->Name() == "Look"; });
    if (!look) return 0;
    std::set<std::string> pictures;
    for (int frame = 0; frame < Math::RoundToInt(seconds * FRAMES_PER_SECOND); ++frame) {
        Step();
        // The set counts names, not changes: frames showing a, b, a, b give 2.
        if (look->sprite) pictures.insert(look->sprite->Name());
    }
    return static_cast<int>(pictures.size());
}

bool GamePlayTest::IsMainMenuShown() {
    const Ref<UIMainMenuWindow> menu = Scenes::FindComponent<UIMainMenuWindow>();
    // A menu still behind the fade does not count as shown, so waits on this end only once the
    // fade is over.
    return menu && menu->IsShown() && !MireUI::Get<UIFade>()->IsFadeShowing();
}

void GamePlayTest::BootToMenu(AppSettings settings) {
    Boot(std::move(settings));
    // The logo scene must be gone as well, not just the menu up.
    RunUntil([] { return !Scenes::Find(MainGame::LOGO_SCENE) && IsMainMenuShown(); });
}

void GamePlayTest::StartNewGame() {
    if (!MainGame::Instance()) BootToMenu();
    RunUntilGameStarted([] { MainGame::Instance()->StartNewGame(); });
}

void GamePlayTest::ContinueGame(Ref<SaveSlotData> slot, Ref<GameSave> save) {
    RunUntilGameStarted([&] { MainGame::Instance()->ContinueGame(slot, save); });
}

void GamePlayTest::RunUntilGameStarted(const std::function<void()>& start) {
    bool hasStarted = false;
    const Callback<> onStarted{Unowned, [&] { hasStarted = true; }};
    // Added before `start` is called, so that an event raised during that very call is not missed.
    MainGame::OnGameStarted.Add(onStarted);
    // The callback writes to a local variable, so it has to be removed on every way out, including
    // an exception from the wait.
    const ScopeGuard stopListening([&] { MainGame::OnGameStarted.Remove(onStarted); });

    // The main menu must be there: starting from within a running game needs `ReturnToMenu` first.
    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    start();
    RunUntil([&] { return hasStarted; }, 30);
}

bool GamePlayTest::SaveAndContinue() {
    // Continuing asks for the last save slot, so this save has to be the newest one by then.
    SaveAsOnWaking(MainGame::Instance()->saveSlotData, MainGame::Instance()->gameSave);
    return ContinueFromTheLastSave();
}

bool GamePlayTest::ContinueFromTheLastSave() {
    ReturnToMenu();
    Ref<GameSave> loaded;
    SaveSystem::Load(SaveSystem::GetLastSaveSlot(), {Unowned, [&](Ref<GameSave> save) { loaded = save; }});
    // No frame runs between the load and this check, so only a save handed over during the call
    // counts. On false the game is left in the menu.
    if (!loaded) return false;
    ContinueGame(SaveSystem::GetLastSaveSlot(), loaded);
    RunFor(0.5f);
    return true;
}

void GamePlayTest::ReturnToMenu() {
    // A new game's opening script may still hold the screen black.
    MainGame::Instance()->GoToMenu({}, false, FadeFlag::All);
    RunUntil(IsMainMenuShown);
}

void GamePlayTest::PointAt(Vector3 worldPoint) {
    constexpr int MOST_AIMS = 12;
    // Each aim puts the mouse where the point is now, lets 0.2 seconds pass and looks where the
    // point went. If the camera has moved it from x 700 to 690, the 10 pixels between call for
    // another aim; under 1 pixel ends it. Twelve aims, about 2.4 seconds, without settling fail
    // the test but do not stop it.
    for (int aim = 0; aim < MOST_AIMS; ++aim) {
        const Vector2 screen = CameraSystem::WorldToScreenPoint(worldPoint).XY();
        MoveMouse(screen);
        RunFor(0.2f);
        if (Vector2::Distance(CameraSystem::WorldToScreenPoint(worldPoint).XY(), screen) < 1) return;
    }
    ADD_FAILURE() << "the camera never settled";
}

void GamePlayTest::Steer(Vector2 direction) {
    if (usesPad) {
        // A diagonal such as (1, 1) is shortened to about (0.71, 0.71), the reach of a round
        // stick. Straight directions go through unchanged, so (0.5, 0) stays a half lean; on the
        // keys only the sign matters.
        MoveLeftStick(direction.x != 0 && direction.y != 0 ? direction.Normalized() : direction);
    } else {
        SetHeld(KeyCode::A, direction.x < 0, heldDirection.x < 0);
        SetHeld(KeyCode::D, direction.x > 0, heldDirection.x > 0);
        SetHeld(KeyCode::S, direction.y < 0, heldDirection.y < 0);
        SetHeld(KeyCode::W, direction.y > 0, heldDirection.y > 0);
    }
    // Set last, since the key calls above compare with the old direction. Steer to zero before
    // switching `usesPad`, or what the other device holds is not let go.
    heldDirection = direction;
}

// Acts only on a change: going from (1, 0) to (1, 1) presses W and leaves D held without a second
// press.
void GamePlayTest::SetHeld(KeyCode key, bool wanted, bool held) {
    if (wanted && !held) HoldKey(key);
    if (!wanted && held) ReleaseKey(key);
}

void GamePlayTest::PlacePlayer(const std::string& sceneId, Vector3 position, const std::string& environmentPreset) {
    Ref<GameScene> scene;
    for (const Ref<GameScene>& loaded : GameSceneManager::Instance()->LoadedGameScenes()) {
        if (loaded && loaded->Id() == sceneId) scene = loaded;
    }
    const Ref<PlayerController> player = MainGame::GetPlayerController();
    // Thrown before the keeper's data, position or light are touched, so a wrong scene id cannot
    // leave him half moved by the steps below.
    if (!player->TrySetCurrentGameScene(scene, sceneId)) throw std::runtime_error("no loaded scene " + sceneId);
    MainGame::GetPlayerData()->currentGameSceneId = sceneId;
    player->SetPosition(position, true, true);
    EnvironmentEngine::Instance()->SetTimeOfDayPreset(environmentPreset);
}

// The click is forced on the component, so this does not show that a pointer could reach the
// button.
void GamePlayTest::Press(std::string_view pathEnd) { FindShown(pathEnd)->GetComponent<MireButton>()->ForceOnClick(); }

int GamePlayTest::ShownNotices(std::string_view textId) {
    return UINotificator::Instance()
        ->DisplayingItems()
        .FindAll([&](const Ref<UIBaseNotification>& shown) {
            // Notifications of other kinds become null here and are not counted.
            const Ref<UISimpleTextNotification> notice = As<UISimpleTextNotification>(shown);
            return notice && notice->LocalizationKey() == textId;
        })
        .Count();
}

std::string GamePlayTest::SpokenThought() {
    // With several bubbles up, the first one still alive gives the text.
    for (const Weak<UISpeechBubble>& bubble : UISpeechBubble::ActiveBubbles().Values()) {
        if (bubble) return bubble->TextToDisplay();
    }
    return {};
}

bool GamePlayTest::IsThoughtBeingTyped() {
    return UISpeechBubble::ActiveBubbles().Values().Any(
        [](const Weak<UISpeechBubble>& bubble) { return bubble && bubble->GetTextAnimator().IsAnimating(); });
}

void GamePlayTest::PlacePlayerInTheYard() {
    PlacePlayer("RuinedTemple", {0, 0, 0}, "outdoor");
    UITutorialArrow::Instance()->UnAttach();
}

void GamePlayTest::ApplyScreenSize(int width, int height) {
    // These settings are the shared instance, so the size holds for the rest of the test or until
    // the next call, not just for one look.
    const Ref<GameSettings> settings = GameSettings::Instance();
    settings->screenMode = ScreenMode::Windowed;
    Screen::SetResolution(width, height, FullScreenMode::Windowed);
    Step(2);
    settings->resolutionConfig = New<ResolutionConfig>(width, height);
    settings->ApplyGraphicSettings(false);
    RunFor(0.5f);
}

}  // namespace hollowmere
