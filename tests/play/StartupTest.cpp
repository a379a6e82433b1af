#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawStateWarmUp.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/GameShutdown.h"
#include "game/gameflow/MainGame.h"
#include "game/gameflow/UpdateManager.h"
#include "game/gameflow/startup/ConsolesManager.h"
#include "game/gameflow/startup/MirePreloader.h"
#include "game/gameflow/startup/StartupWarmUp.h"
#include "game/localization/MireLoc.h"
#include "game/rendering/EasySpritesCollection.h"
#include "game/saves/SaveSystem.h"
#include "game/ui/framework/input/GameBindings.h"
#include "game/ui/framework/input/MireInput.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/hud/UILoadingOverlay.h"
#include "game/ui/hud/UIPreloadOverlay.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/TemporaryListener.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class StartupTest : public GamePlayTest {
protected:
    void StoreSettings(std::string_view json) {
        Application::SetProduct(GameAppSettings().product);
        Preferences::SetString(SaveSystem::GAME_SETTINGS_PLAYER_PREFS_KEY, json);
        Preferences::Save();
    }

    // Each of the actions on that one key, in that order.
    void StoreBindings(const List<GameKey>& actions, KeyCode key) {
        std::string bindings;
        for (const GameKey& action : actions) {
            bindings += Format(R"({{"gameKeyValue": {0}, "keyCode": {1}}},)", action.value, static_cast<int>(key));
        }
        bindings.pop_back();
        StoreSettings(R"({"gpuGraphicsDefaultApplied": true, "keyboardKeybindings": [)" + bindings + "]}");
    }

    static KeyCode KeyOf(const GameKey& action) {
        return MireInput::GetGameBindings()
            ->keyBindings.Find([&](const Ref<KeyBinding>& binding) { return binding->gameKey == action; })
            ->keyCode;
    }

    static Ref<KeyBinding> InteractionBinding() {
        return MireInput::GetGameBindings()->keyBindings.Find(
            [](const Ref<KeyBinding>& binding) { return binding->gameKey == GameKey::Interaction; });
    }

    std::vector<std::string> StepWatchingTheWarmUpsDeadline(const std::function<bool()>& isThere);
};

// What the player watches that is due to end at an authored time, or the main scene loading; empty in the menu.
std::string WhatShows() {
    const Ref<UIPreloadOverlay> overlay = Scenes::FindComponent<ConsolesManager>()->PreloadOverlay();
    if (!overlay) {  // gone with the logos
        const Ref<UILoadingOverlay> loading = MireUI::Get<UILoadingOverlay>();
        if (loading->FadeInSecondsLeft()) return "the loading overlay fading in";
        return loading->LoadingSince() ? "a game loading" : "";
    }
    switch (overlay->Phase()) {
        case StartupProgressPhase::FadeIn: return "the overlay fading in";
        case StartupProgressPhase::Closing:
            return overlay->GetSceneObject()->GetComponent<CanvasGroup>()->Alpha() < 1 ? "the overlay fading out"
                                                                                       : "the bar's glide";
        case StartupProgressPhase::Inactive: {
            const Ref<SceneObject> title = Scenes::FindObject("Logos/Title");
            return title && title->IsActiveSelf() ? "the logo" : "";
        }
        default: return "the main scene loading";
    }
}

// Steps until the condition holds and tells what was shown that had an end due. Meanwhile the warm-up's deadline
// never lies past the moment each of them gave way, and leaves it time.
std::vector<std::string> StartupTest::StepWatchingTheWarmUpsDeadline(const std::function<bool()>& isThere) {
    struct Showing {
        std::string what;
        double start = 0;
        double end = 0;
        double firstDeadline = 0;
        double latestDeadline = 0;
        double mostAhead = -std::numeric_limits<double>::infinity();  // of the deadline over the frame's start
    };
    std::vector<Showing> seen;
    for (const double giveUp = Time::UnscaledTimeAsDouble() + 30;
         !isThere() && Time::UnscaledTimeAsDouble() < giveUp;) {
        Step();
        const double now = Time::UnscaledTimeAsDouble();
        const double deadline = DrawStateWarmUp::Deadline();
        if (seen.empty() || seen.back().what != WhatShows()) {
            if (!seen.empty()) seen.back().end = now;
            seen.push_back({.what = WhatShows(), .start = now, .firstDeadline = deadline});
        }
        seen.back().latestDeadline = std::max(seen.back().latestDeadline, deadline);
        seen.back().mostAhead = std::max(seen.back().mostAhead, deadline - now);
    }

    std::vector<std::string> authored;
    for (const Showing& showing : seen) {
        if (showing.what.empty()) continue;
        authored.push_back(showing.what);
        SCOPED_TRACE(showing.what);
        if (showing.what == "the main scene loading" || showing.what == "a game loading") {
            EXPECT_LE(showing.mostAhead, 1e-6) << "the player waits for every frame of it";
            continue;
        }
        EXPECT_GT(showing.firstDeadline, showing.start) << "it leaves the warm-up time";
        EXPECT_LE(showing.latestDeadline, showing.end + 1e-6);
    }
    return authored;
}

TEST_F(StartupTest, TheLogoFadesInAndOutAndTheMenuOpensWithItsMusic) {
    BootGame();
    const Ref<SpriteRenderer> cover = Scenes::FindObject("Logos/Cover")->GetComponent<SpriteRenderer>();
    EXPECT_EQ(cover->color.a, 1);
    RunUntil([&] { return cover->color.a == 0; });
    Screenshot("logo");
    RunUntil([&] { return cover->color.a == 1; });

    RunUntil([] { return !Scenes::Find(MainGame::LOGO_SCENE) && IsMainMenuShown(); });
    RunFor(1);
    Screenshot("main-menu");
    EXPECT_EQ(MainGame::Instance()->GetGameState(), GameState::MainMenu);
    EXPECT_FALSE(MainGame::GetUpdateManager()->IsActive());
    EXPECT_FALSE(MireAudio::GetPlaylistControllers().IsEmpty());
}

// A frame that the software renderer spends building code for a new state may be slow; the logo's fades make up for
// it instead of adding it to the wait.
TEST_F(StartupTest, TheLogoKeepsItsAuthoredLengthWhenFramesAreSlow) {
    constexpr float SLOW_FRAME = 0.2f;
    constexpr double AUTHORED = 0.25 + 0.4 + 0.25;
    BootGame();
    const Ref<SceneObject> title = Scenes::FindObject("Logos/Title");
    const double start = Time::NowAsDouble();
    ASSERT_TRUE(title->IsActiveSelf());
    while (title->IsActiveSelf() && Time::NowAsDouble() - start < 3) App::RunFrame(SLOW_FRAME, Drawing::Skipped);
    EXPECT_LE(Time::NowAsDouble() - start, AUTHORED + SLOW_FRAME + 1e-3);
}

// The overlay's fade in takes over from when the logo was due to end, and its fade out from when the bar's glide was,
// so slow frames neither lengthen nor shorten what the player watches.
TEST_F(StartupTest, TheOverlaysFadesKeepTheirAuthoredLengthWhenFramesAreSlow) {
    constexpr float SLOW_FRAME = 0.2f;
    BootGame();
    const Ref<UIPreloadOverlay> overlay = Scenes::FindComponent<ConsolesManager>()->PreloadOverlay();
    const Ref<CanvasGroup> fading = overlay->GetSceneObject()->GetComponent<CanvasGroup>();
    const double logo = Scenes::FindComponent<MirePreloader>()->AuthoredSeconds();
    const double glide = overlay->AuthoredSeconds() - overlay->FadeInTime() - overlay->FadeOutTime();
    const double start = Time::UnscaledTimeAsDouble();
    std::optional<double> shownFully;
    std::optional<double> closingSince;
    std::optional<double> gone;
    while (!gone && Time::UnscaledTimeAsDouble() - start < 10) {
        App::RunFrame(SLOW_FRAME, Drawing::Skipped);
        const double now = Time::UnscaledTimeAsDouble();
        const StartupProgressPhase phase = overlay->Phase();
        if (!shownFully && phase == StartupProgressPhase::FadeIn && fading->Alpha() == 1) shownFully = now;
        if (!closingSince && phase == StartupProgressPhase::Closing) closingSince = now;
        if (closingSince && !overlay->GetSceneObject()->IsActiveSelf()) gone = now;
    }
    ASSERT_TRUE(shownFully && closingSince && gone);
    const auto expectWithinAFrameAfter = [&](double seconds, double authored, std::string_view what) {
        EXPECT_GE(seconds, authored - 1e-3) << what;
        EXPECT_LT(seconds, authored + SLOW_FRAME - 1e-3) << what;
    };
    expectWithinAFrameAfter(*shownFully - start, logo + overlay->FadeInTime(), "the logo and the fade in");
    expectWithinAFrameAfter(*gone - *closingSince, glide + overlay->FadeOutTime(), "the glide and the fade out");
}

// A state that the software renderer builds code for may make a frame slow, but never one that would hold up the end
// of the logo, of a fade, or of the glide.
TEST_F(StartupTest, TheWarmUpBeginsNoStateThatWouldOutlastTheLogoOrAFadeOfTheOverlay) {
    BootGame();
    EXPECT_EQ(StepWatchingTheWarmUpsDeadline([] { return !Scenes::Find(MainGame::LOGO_SCENE) && IsMainMenuShown(); }),
              (std::vector<std::string>{"the logo", "the overlay fading in", "the main scene loading",
                                        "the bar's glide", "the overlay fading out"}));
    EXPECT_EQ(DrawStateWarmUp::Deadline(), DrawStateWarmUp::NO_DEADLINE) << "the menu has no end due";
}

// Whatever the start-up left goes on behind the loading overlay's fade in, which begins the loading on time all the
// same; the game's loading is its own.
TEST_F(StartupTest, TheWarmUpBeginsNoStateThatWouldOutlastTheLoadingOverlaysFadeIn) {
    BootToMenu();
    bool hasStarted = false;
    const TemporaryListener started(MainGame::OnGameStarted, [&] { hasStarted = true; });
    MireUI::GetWindow<UIMainMenuWindow>()->OnStartNewGameButtonClicked();
    EXPECT_EQ(StepWatchingTheWarmUpsDeadline([&] { return hasStarted; }),
              (std::vector<std::string>{"the loading overlay fading in", "a game loading"}));
}

// The logo shows for its authored length anyway, so what the main scene needs of the content is read meanwhile.
TEST_F(StartupTest, TheSpritesAreIndexedWhileTheLogoShows) {
    BootGame();
    const Ref<SpriteRenderer> cover = Scenes::FindObject("Logos/Cover")->GetComponent<SpriteRenderer>();
    RunUntil([&] { return cover->color.a == 0; });
    EXPECT_FALSE(Scenes::Find(MainGame::MAIN_SCENE)) << "the logo is still up";
    EXPECT_FALSE(EasySpritesCollection::Instance()->AtlasInfoList().IsEmpty());
}

TEST_F(StartupTest, TheInterfaceKeepsItsScalerOnceTheLogosAreGone) {
    StartNewGame();
    EXPECT_TRUE(MireUI::IsInitialized()) << "the interface's scaler outlives the logo scene";
}

TEST_F(StartupTest, UnreadableSettingsGiveTheDefaults) {
    StoreSettings("{\"musicVolume\": 5");
    log.ExpectError("ettings");
    BootToMenu();
    EXPECT_EQ(GameSettings::Instance()->musicVolume, 80);
}

TEST_F(StartupTest, AnUnknownScreenModeCostsOnlyTheModeAndIsTold) {
    StoreSettings(R"({"musicVolume": 5, "screenMode": 77})");
    BootToMenu();
    EXPECT_EQ(GameSettings::Instance()->screenMode, ScreenMode::Borderless);
    EXPECT_EQ(GameSettings::Instance()->musicVolume, 5);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "screenMode: 77 is no known choice"));
}

// Stored keys go in as the controls window would take them: one key serves one action, however the file reads. The
// actions that lost it in the clash get their shipped keys back.
TEST_F(StartupTest, StoredBindingsGiveAKeyTakenTwiceToTheLastChangeAndTheOthersTheirOwnKeys) {
    StoreBindings({GameKey::Up, GameKey::Left, GameKey::Interaction, GameKey::Action, GameKey::Attack,
                   GameKey::Inventory, GameKey::Map},
                  KeyCode::L);

    BootToMenu();

    EXPECT_EQ(KeyOf(GameKey::Map), KeyCode::L) << "the last change keeps the key";
    const std::pair<GameKey, KeyCode> shipped[] = {{GameKey::Up, KeyCode::W},          {GameKey::Left, KeyCode::A},
                                                   {GameKey::Interaction, KeyCode::E}, {GameKey::Action, KeyCode::F},
                                                   {GameKey::Attack, KeyCode::Space},  {GameKey::Inventory, KeyCode::I},
                                                   {GameKey::SpeechSkip2, KeyCode::E}, {GameKey::Right, KeyCode::D}};
    for (const auto& [key, keyCode] : shipped) {
        EXPECT_EQ(KeyOf(key), keyCode) << GameKey::GetNameOfStaticField<GameKey>(key.value);
    }
    EXPECT_FALSE(log.Contains("left without a key"));
    const Ref<GameSettings> settings = GameSettings::Instance();
    const auto holdsL = [](const KeyBindingForSave& binding) { return binding.keyCode == KeyCode::L; };
    EXPECT_EQ(settings->keyboardKeybindings.FindAll(holdsL).Count(), 1) << "what is stored next is what is in effect";
}

// A file that puts every action on one key leaves a keyboard player every action, and always the menu: even one that
// ships with that key, as Attack ships with Space.
class OneKeyForEveryActionTest : public StartupTest, public testing::WithParamInterface<KeyCode> {};

TEST_P(OneKeyForEveryActionTest, LeavesEveryOtherActionItsShippedKeyAndTheMenuBound) {
    StoreBindings(GameKey::Members<GameKey>(), GetParam());

    BootToMenu();

    const List<Ref<KeyBinding>>& live = MireInput::GetGameBindings()->keyBindings;
    const int unbound = live.CountIf([](const Ref<KeyBinding>& binding) { return binding->keyCode == KeyCode::None; });
    EXPECT_EQ(unbound, 0) << "those that ship with the one key get it back, and its holder takes its own";
    EXPECT_NE(KeyOf(GameKey::InGameMenu), KeyCode::None);
    HoldKey(KeyOf(GameKey::InGameMenu));
    EXPECT_TRUE(MireInput::GetKeyDown(GameKey::InGameMenu));
    ReleaseKey(KeyOf(GameKey::InGameMenu));
    Step();
    HoldKey(KeyCode::W);
    EXPECT_TRUE(MireInput::GetKey(GameKey::Up)) << "the keeper walks";
    ReleaseKey(KeyCode::W);
}

INSTANTIATE_TEST_SUITE_P(Keys, OneKeyForEveryActionTest,
                         testing::Values(KeyCode::L, KeyCode::Escape, KeyCode::Tab, KeyCode::Space, KeyCode::E),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

// A file that hands the menu's key to another action still leaves the menu its key.
TEST_F(StartupTest, StoredBindingsNeverLeaveTheMenuWithoutAKey) {
    StoreSettings(Format(R"({{"keyboardKeybindings": [{{"gameKeyValue": {0}, "keyCode": {3}}},)"
                         R"( {{"gameKeyValue": {1}, "keyCode": {3}}}, {{"gameKeyValue": {2}, "keyCode": {4}}}]}})",
                         GameKey::InGameMenu.value, GameKey::Map.value, GameKey::Up.value, static_cast<int>(KeyCode::L),
                         static_cast<int>(KeyCode::Escape)));

    BootToMenu();

    EXPECT_EQ(KeyOf(GameKey::InGameMenu), KeyCode::Escape);
    EXPECT_EQ(KeyOf(GameKey::Back), KeyCode::Escape);
    EXPECT_EQ(KeyOf(GameKey::Up), KeyCode::W);
    EXPECT_EQ(KeyOf(GameKey::Map), KeyCode::L);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "left the menu without a key"));
}

// Earlier games let a rebinding take Return from the windows' answer, and stored it so: the keyboard player who was
// locked out gets Return back in every window, and keeps it on the action he gave it to.
TEST_F(StartupTest, StoredBindingsThatTookTheWindowsAnswerGiveItBack) {
    StoreSettings(Format(R"({{"keyboardKeybindings": [{{"gameKeyValue": {0}, "keyCode": 0}},)"
                         R"( {{"gameKeyValue": {1}, "keyCode": {2}}}]}})",
                         GameKey::Select.value, GameKey::Up.value, static_cast<int>(KeyCode::Return)));

    BootToMenu();

    EXPECT_EQ(KeyOf(GameKey::Select), KeyCode::Return);
    EXPECT_EQ(KeyOf(GameKey::Up), KeyCode::Return);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "left [Select] without a key"));
    EXPECT_EQ(GameSettings::Instance()
                  ->keyboardKeybindings
                  .Find([](const KeyBindingForSave& binding) { return binding.gameKeyValue == GameKey::Select.value; })
                  .keyCode,
              KeyCode::Return)
        << "and the next save stores it so";
    HoldKey(KeyCode::Return);
    EXPECT_TRUE(MireInput::GetKey(GameKey::Select));
    ReleaseKey(KeyCode::Return);
}

// Keys swapped between two actions in the window come back swapped.
TEST_F(StartupTest, StoredBindingsThatSwapTwoKeysKeepBoth) {
    StoreSettings(Format(R"({{"keyboardKeybindings": [{{"gameKeyValue": {0}, "keyCode": {1}}},)"
                         R"( {{"gameKeyValue": {2}, "keyCode": {3}}}]}})",
                         GameKey::Interaction.value, static_cast<int>(KeyCode::F), GameKey::Action.value,
                         static_cast<int>(KeyCode::E)));

    BootToMenu();

    // Held, not pressed: the menu's lit button takes an Interaction press for itself.
    HoldKey(KeyCode::F);
    EXPECT_TRUE(MireInput::GetKey(GameKey::Interaction));
    EXPECT_FALSE(MireInput::GetKey(GameKey::Action));
    ReleaseKey(KeyCode::F);
    HoldKey(KeyCode::E);
    EXPECT_TRUE(MireInput::GetKeyDown(GameKey::Action));
    ReleaseKey(KeyCode::E);
    EXPECT_FALSE(log.Contains("left without a key"));
}

TEST_F(StartupTest, ChangedSettingsApplyAtOnceAndSurviveARestart) {
    BootToMenu();
    const Ref<GameSettings> settings = GameSettings::Instance();
    settings->screenMode = ScreenMode::Windowed;
    settings->ApplyGraphicSettings(true);
    settings->masterVolume = 50;
    settings->musicVolume = 20;
    settings->sfxVolume = 10;
    settings->speechVolume = 1;
    settings->ApplyAudioSettings();
    settings->language = "de";
    settings->ApplyLanguageSettings();
    InteractionBinding()->keyCode = KeyCode::F;
    settings->SaveCurrentGameBindings();
    Step();  // the window takes its new mode with the next frame

    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::Windowed);
    // Each slider sets its own channel of the mixer.
    for (const auto& [channel, expected] : {std::pair{"master", -6.02f}, std::pair{"music", -13.98f},
                                            std::pair{"sfx", -20.0f}, std::pair{"speech", -40.0f}}) {
        float decibels = 0;
        ASSERT_TRUE(MireAudio::GetAudioMixer()->GetFloat(channel, decibels)) << channel;
        EXPECT_NEAR(decibels, expected, 0.01) << channel;
    }
    EXPECT_EQ(MireLoc::L("tip_back"), "Zurück");
    HoldKey(KeyCode::F);
    EXPECT_TRUE(MireInput::GetKey(GameKey::Interaction));
    ReleaseKey(KeyCode::F);

    Preferences::Reload();
    const Ref<GameSettings> stored = SaveSystem::LoadGameSettings();
    EXPECT_EQ(stored->sfxVolume, 10);
    EXPECT_EQ(stored->screenMode, ScreenMode::Windowed);
    EXPECT_EQ(stored->language, "de");
    const KeyBindingForSave storedInteraction = stored->keyboardKeybindings.Find(
        [](const KeyBindingForSave& binding) { return binding.gameKeyValue == GameKey::Interaction.value; });
    EXPECT_EQ(storedInteraction.keyCode, KeyCode::F);
}

// The parameter counts the frames after the logos.
class QuitDuringStartupTest : public GamePlayTest, public testing::WithParamInterface<int> {};

TEST_P(QuitDuringStartupTest, EndsWithoutAnError) {
    BootGame();
    RunUntil([] { return !Scenes::FindObject("Logos"); });
    Step(GetParam());

    Application::Quit();

    RunUntil(Application::IsQuitting, 1);
    EXPECT_TRUE(GameShutdown::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Frames, QuitDuringStartupTest, testing::Range(0, 6));

}  // namespace
}  // namespace hollowmere
