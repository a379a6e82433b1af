/*
 * Plays voice lines through ModdedVoiceOverPlayer and checks when a recording from a voice pack is
 * used and when the game's own is. The fixture boots the game's audio, points VoiceOverModLoader
 * at a temporary folder and selects German, and the tests then put recordings there and play them.
 * The search roots and the chosen language belong to the loader and not to the player, so they are
 * reset after each test. A last test boots to the menu and checks which player the game itself
 * uses.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Files.h"
#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/mods/ModdedVoiceOverPlayer.h"
#include "game/mods/VoiceOverModLoader.h"
#include "support/PlayTest.h"
#include "support/game/GamePlayTest.h"

namespace hollowmere {
namespace {

// Writes the lowest byte first and keeps only as many bytes as asked: 0xf830 in two bytes becomes
// 30 F8.
void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

// A quiet mono recording of 16-bit samples.
std::string WaveOf(float seconds, int frequency = 8000) {
    // Two bytes make a sample, so half a second at 8000 samples a second gives 4000 samples and
    // 8000 bytes.
    const uint32_t dataSize = static_cast<uint32_t>(seconds * static_cast<float>(frequency)) * 2;
    std::string bytes = "RIFF";
    // The size in a RIFF header leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format
    // chunk and 8 for the head of the data chunk make 36.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, frequency, 4);
    PutLittleEndian(bytes, frequency * 2, 4);
    PutLittleEndian(bytes, 2, 2);
    PutLittleEndian(bytes, 16, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    // A square wave that repeats after 64 samples. As a signed 16-bit number 0xf830 is -2000, so
    // it swings evenly around zero.
    for (uint32_t i = 0; i < dataSize / 2; ++i) PutLittleEndian(bytes, i % 64 < 32 ? 2000 : 0xf830, 2);
    return bytes;
}

// The shipped audio service, with a German pack in a mods folder of its own.
class ModdedVoiceOverPlayerTest : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        Instantiate(Assets::Load<SceneObject>("main/audio"));
        mods.Write("VoiceOvers/de/mod.json", R"({"language": "de"})");
        // The provider holds on to this fixture, so it has to be replaced before the fixture is
        // gone. It must be set before Refresh, which looks for the German pack.
        VoiceOverModLoader::SetSearchRootsProvider([this] { return List<std::string>{mods.Root()}; });
        VoiceOverModLoader::Refresh("de");
    }
    // The roots are emptied before Refresh, so that the loader lets go of the pack while its
    // folder still exists.
    void TearDown() override {
        VoiceOverModLoader::SetSearchRootsProvider({});
        VoiceOverModLoader::Refresh("");
        PlayTest::TearDown();
    }

    // The pack was already read in SetUp, yet recordings added afterwards are found, so no further
    // Refresh is needed.
    void Record(std::string_view fileName, std::string_view bytes) const {
        mods.Write(Format("VoiceOvers/de/{0}", fileName), bytes);
    }

    TemporaryFolder mods;
    Ref<ModdedVoiceOverPlayer> player = New<ModdedVoiceOverPlayer>();
};

TEST_F(ModdedVoiceOverPlayerTest, ALineThePackHoldsPlaysWholeFromItsFile) {
    const std::string line = "153_crossroad_dark_come_1";
    Record(line + ".wav", WaveOf(0.5f));
    // Both files match the line, and the one that is no recording must not be picked over the wave
    // file.
    Record(line + ".ogg", "not a recording");

    player->Play(line, VoiceID::Larry);

    EXPECT_NEAR(player->ClipLength(),
                0.5f + VoiceOverSettings::StartPause() + VoiceOverSettings::AdditionalClipLength(), 0.001f);
    RunFor(0.25f);
    EXPECT_TRUE(player->IsPlayingByLoud(VoiceID::Larry, line));
    // By now 0.75 seconds have passed, more than the recording's half second.
    RunFor(0.5f);
    EXPECT_FALSE(player->IsPlaying());

    player->Stop();
    EXPECT_FALSE(player->HasVoiceOver());
}

TEST_F(ModdedVoiceOverPlayerTest, ALineMissingOrBrokenInThePackPlaysTheGamesOwn) {
    const std::string line = "153_crossroad_dark_come_1";
    // A plain player measures the game's own recording first, which gives the length to compare
    // with.
    const Ref<VoiceOverPlayer> shipped = New<VoiceOverPlayer>();
    shipped->Play(line, VoiceID::Larry);
    const float expected = shipped->ClipLength();
    shipped->Stop();

    // The missing file has to come first, since the broken one stays in the pack once it is
    // written.
    for (const bool broken : {false, true}) {
        if (broken) Record(line + ".wav", "RIFF but nothing after it");
        player->Play(line, VoiceID::Larry);
        EXPECT_NEAR(player->ClipLength(), expected, 0.001f) << broken;
        if (broken) EXPECT_TRUE(log.Contains(LogLevel::Warning, "[VoiceOverMod] Failed to load '")) << log.ToString();
        player->Stop();
    }
}

// The game's own recording that was playing is let go when the pack's line takes over, not kept until the next stop.
TEST_F(ModdedVoiceOverPlayerTest, APackLineSaidOverTheGamesOwnLetsTheGamesRecordingGo) {
    const std::string shippedLine = "fallen_stones_thought";
    std::string recording;
    // Handles are counted by the asset's id, so the id is looked up by the line's name in its
    // address.
    for (const AssetLocation& location : Assets::Locations<AudioClip>(VoiceOverSettings::VoiceOversLabel())) {
        if (location.address.find(shippedLine) != std::string::npos) recording = location.id;
    }
    ASSERT_FALSE(recording.empty()) << "the game records the line";
    const std::string packLine = "153_crossroad_dark_come_1";
    Record(packLine + ".wav", WaveOf(0.5f));

    player->Play(shippedLine, VoiceID::Larry);
    ASSERT_EQ(Assets::HandleCount(recording), 1);
    RunFor(0.1f);
    player->Play(packLine, VoiceID::Larry);

    // This is checked before Stop, which would let the recording go in any case.
    EXPECT_EQ(Assets::HandleCount(recording), 0);
    EXPECT_NEAR(player->ClipLength(),
                0.5f + VoiceOverSettings::StartPause() + VoiceOverSettings::AdditionalClipLength(), 0.001f);
    player->Stop();
}

TEST_F(ModdedVoiceOverPlayerTest, ALineIsLookedUpByItsFileNameBeforeTheLastDot) {
    Record("greeting.short.wav", WaveOf(0.25f));
    Ref<AudioClip> clip;

    // The folder and whatever follows the last dot are cut off, so
    // "dialogues/greeting.short.take2" looks for "greeting.short" and finds the wave file of that
    // name.
    EXPECT_TRUE(VoiceOverModLoader::TryLoadClip("dialogues/greeting.short.take2", clip));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "greeting.short");
    EXPECT_NEAR(clip->Length(), 0.25f, 0.001f);
    EXPECT_FALSE(VoiceOverModLoader::TryLoadClip("", clip));
    EXPECT_FALSE(VoiceOverModLoader::TryLoadClip("dialogues/", clip));
    // The clip was set by the first call, so a lookup that fails has to clear it.
    EXPECT_FALSE(clip);

    // There is no French pack, so after the change even the line that was found before is gone.
    VoiceOverModLoader::Refresh("fr");
    EXPECT_FALSE(VoiceOverModLoader::TryLoadClip("greeting.short.take2", clip));
}

class ModdedVoiceOverPlayerBootTest : public GamePlayTest {};

TEST_F(ModdedVoiceOverPlayerBootTest, TheGamesVoicesArePlayedByThePackAwarePlayer) {
    BootToMenu();
    // The cast gives nothing for a player of another type, so this fails if the game sets up the
    // plain one.
    EXPECT_TRUE(As<ModdedVoiceOverPlayer>(MireAudio::GetVoiceOverPlayer()));
}

}  // namespace
}  // namespace hollowmere
