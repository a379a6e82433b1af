/*
 * Plays the game and measures what reaches the sound device, both as a peak level and as the ids
 * of sounds that started. Peaks come from the loopback mix, which is emptied before each measured
 * second, while ids come from comparing the active sources step by step. The tests use these to
 * check the gameplay music, the ducking under a modal window, footsteps by ground and the music
 * slider. Measuring one sound silences all others first, so a test that listens to music must not
 * do that beforehand.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "game/audio/MireAudio.h"
#include "game/audio/PlaylistController.h"
#include "game/audio/SoundController.h"
#include "game/gameflow/GameSettings.h"
#include "game/gameflow/MainGame.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/framework/windows/UIBasicFade.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class AudioPlayTest : public GamePlayTest {
protected:
    // The loudest sample that the device got over a second: long enough that where the device's blocks fall, and so
    // which part of a looping sound lands in the window, does not move the figure.
    float Loudness() {
        // The first take throws away what was mixed earlier, so the maximum covers just the second
        // that follows.
        Audio::TakeLoopbackMix();
        RunFor(1.0f);
        return std::ranges::max(Audio::TakeLoopbackMix());
    }

    // Everything else is stopped first, so the peak belongs to this one sound. The playlists are
    // not started again afterwards.
    float LoudnessOf(std::string_view id) {
        MireAudio::StopAll();
        MireAudio::StopAllPlaylistsImmediately();
        MireAudio::Play(id, false);
        const float loudness = Loudness();
        MireAudio::Stop(id);
        return loudness;
    }

    // The ids of every sound that started while the game ran on for that long.
    List<std::string> SoundsStartedDuring(float seconds) {
        List<std::string> ids;
        // Sounds already playing at the start are not reported. A sound that starts and ends
        // within a single step is missed, and an id that starts several times is listed once.
        List<Ref<SoundController>> before = MireAudio::Instance()->ActiveSources();
        for (float elapsed = 0; elapsed < seconds; elapsed += FRAME_SECONDS) {
            Step();
            const List<Ref<SoundController>>& now = MireAudio::Instance()->ActiveSources();
            for (const Ref<SoundController>& controller : now) {
                if (!before.Contains(controller) && !ids.Contains(controller->id)) ids.Add(controller->id);
            }
            before = now;
        }
        return ids;
    }

    static List<std::string> ActivePlaylists() {
        List<std::string> ids;
        for (const Ref<PlaylistController>& playlist : MireAudio::GetPlaylistControllers()) {
            if (playlist->IsActive()) ids.Add(playlist->Id());
        }
        return ids;
    }
};

TEST_F(AudioPlayTest, ANewGamePlaysTheGameplayMusicInPlaceOfTheMenus) {
    StartNewGame();
    RunFor(1);
    EXPECT_EQ(ActivePlaylists(), List<std::string>{"gameplay"});
    EXPECT_GT(Loudness(), 0.01f);
}

TEST_F(AudioPlayTest, AModalWindowDucksTheWorldInAMomentButNotTheInterface) {
    StartNewGame();
    const float world = LoudnessOf("ambience_day");
    const float click = LoudnessOf("gui_click");
    ASSERT_GT(world, 0.01f);

    MireUI::GetWindow<UIMainMenuWindow>()->Open(nullptr);
    RunFor(0.13f);
    // With a world peak of 0.4 the ducked one must stay under 0.2, and after closing it must
    // return to between 0.36 and 0.44.
    EXPECT_LT(LoudnessOf("ambience_day"), world * 0.5f);
    EXPECT_NEAR(LoudnessOf("gui_click"), click, click * 0.1f) << "a peak moves a little with where the mix starts";

    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    RunFor(0.13f);
    EXPECT_NEAR(LoudnessOf("ambience_day"), world, world * 0.1f);
}

// The drawn ground is what the steps sound of: the meadow below the yard, then the quarry's stone.
TEST_F(AudioPlayTest, StepsSoundOfTheGroundUnderfoot) {
    StartNewGame();
    PlacePlayer("RuinedTemple", {0, 0, -4}, "outdoor");
    MireUI::Get<UIFade>()->FadeOutInstant(FadeFlag::FlowScript);
    RunFor(0.5f);

    HoldKey(KeyCode::D);
    const List<std::string> onGrass = SoundsStartedDuring(1);
    EXPECT_TRUE(onGrass.Contains("step_grass"));
    EXPECT_FALSE(onGrass.Contains("step_stone"));

    PlacePlayer("RuinedTemple", {22, 0, -14}, "outdoor");
    // The key stays down across the move, so he walks on at once. Grass steps still sounding from
    // before are in the starting snapshot and do not count.
    const List<std::string> onStone = SoundsStartedDuring(1);
    ReleaseKey(KeyCode::D);
    EXPECT_TRUE(onStone.Contains("step_stone"));
    EXPECT_FALSE(onStone.Contains("step_grass"));
}

TEST_F(AudioPlayTest, TheMusicSliderAtZeroSilencesTheMenusMusic) {
    BootToMenu();
    RunFor(1);
    Click("Column/Settings");
    Step();
    EXPECT_GT(Loudness(), 0.01f);

    while (GameSettings::Instance()->musicVolume > 0) Click("Music/Less");
    RunFor(0.1f);
    EXPECT_LT(Loudness(), 0.0001f);

    Click("Music/More");
    RunFor(0.1f);
    EXPECT_GT(Loudness(), 0.001f);
}

}  // namespace
}  // namespace hollowmere
