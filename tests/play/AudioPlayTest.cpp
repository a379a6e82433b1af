#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/MireAudio.h"
#include "game/audio/PlaylistController.h"
#include "game/ui/framework/windows/MireUI.h"
#include "game/ui/windows/menus/UIMainMenuWindow.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

class AudioPlayTest : public GamePlayTest {
protected:
    // The loudest sample that the device got over a short while.
    float Loudness() {
        Audio::TakeLoopbackMix();
        RunFor(0.3f);
        return std::ranges::max(Audio::TakeLoopbackMix());
    }

    float LoudnessOf(std::string_view id) {
        MireAudio::StopAll();
        MireAudio::StopAllPlaylistsImmediately();
        MireAudio::Play(id, false);
        const float loudness = Loudness();
        MireAudio::Stop(id);
        return loudness;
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
    EXPECT_LT(LoudnessOf("ambience_day"), world * 0.5f);
    EXPECT_NEAR(LoudnessOf("gui_click"), click, click * 0.1f) << "a peak moves a little with where the mix starts";

    MireUI::GetWindow<UIMainMenuWindow>()->Close();
    RunFor(0.13f);
    EXPECT_NEAR(LoudnessOf("ambience_day"), world, world * 0.1f);
}

}  // namespace
}  // namespace hollowmere
