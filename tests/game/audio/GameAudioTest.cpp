/*
 * Plays the shipped sounds and checks what comes out of them: volumes, sources, playback positions
 * and the loopback mix. The fixture boots and spawns the audio scene; tests then start sounds
 * through MireAudio or through objects spawned from inline YAML, and move time on with Step or
 * RunFor before they look. An AmbientSoundMixer made here gets its time from explicit Update
 * calls, while its sounds play on with the frames.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/animation/ClipEvent.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/audio/AmbientSoundMixer.h"
#include "game/audio/AudioMixerStateController.h"
#include "game/audio/Microphone.h"
#include "game/audio/MireAudio.h"
#include "game/audio/SoundController.h"
#include "game/audio/speech/MireSpeechEngine.h"
#include "game/audio/speech/VoiceOverModePreview.h"
#include "game/audio/speech/VoiceOverPlayer.h"
#include "game/audio/tuning/RuntimeAudioEditor.h"
#include "game/audio/zones/ISoundZoneRecognizable.h"
#include "game/audio/zones/SoundZone.h"
#include "game/rendering/animation/AnimationComponentBase.h"
#include "support/PlayTest.h"
#include "support/SceneTest.h"

namespace hollowmere {
namespace {

struct Walker : Behaviour, ISoundZoneRecognizable {};

// The shipped audio service and configuration, without the rest of the game.
class GameAudio : public PlayTest {
protected:
    void SetUp() override {
        Boot();
        Instantiate(Assets::Load<SceneObject>("main/audio"));
    }

    // The largest sample over half a second. The first 0.1 seconds let a change take hold, and the
    // first TakeLoopbackMix throws away what was mixed until then. Each call moves the game on by
    // 0.6 seconds.
    float Loudness() {
        RunFor(0.1f);
        Audio::TakeLoopbackMix();
        RunFor(0.5f);
        return std::ranges::max(Audio::TakeLoopbackMix());
    }

    // Null if no active sound has this id, which tests take as proof that it has gone.
    static Ref<AudioSource> SourceOf(std::string_view id) {
        const auto hasId = [&](const Ref<SoundController>& controller) { return controller->id == id; };
        const Ref<SoundController> controller = MireAudio::Instance()->ActiveSources().Find(hasId);
        return controller ? controller->source : nullptr;
    }

    static List<Ref<AudioSource>> Sounding(const Ref<PlaylistController>& playlist) {
        const auto isPlaying = [](const Ref<AudioSource>& source) { return source->IsPlaying(); };
        return playlist->GetComponentsInChildren<AudioSource>().FindAll(isPlaying);
    }

    // The points make a corner: along x from the origin to (10, 0, 0), then along z to (10, 0,
    // 10). The trigger box is centred on the origin and reaches 20 units each way, so a walker at
    // x = 50 is outside it.
    static Ref<SoundZone> SpawnZone(const std::string& zone) {
        const std::string children = R"(
children:
  A: {SoundPoint: }
  B: {position: [10, 0, 0], SoundPoint: }
  C: {position: [10, 0, 10], SoundPoint: }
  Reach: {SoundZoneCollider: , BoxCollider: {isTrigger: true, size: [40, 4, 40]}}
)";
        return SceneTest::Spawn("SoundZone: " + zone + children)->GetComponent<SoundZone>();
    }

    // One walker, made on the first call, serves the whole test as the microphone's target. The
    // frames after the move let the zone notice it before a test looks.
    void WalkTo(Vector3 position) {
        if (!walker) {
            walker = SceneTest::Spawn("{Rigidbody: {isKinematic: true}, SphereCollider: }")->AddComponent<Walker>();
            Microphone::Instance()->SetTarget(walker->GetTransform());
        }
        walker->GetTransform()->SetPosition(position);
        Step(4);
    }

    Ref<Walker> walker;
};

TEST_F(GameAudio, AHandleFadesInAndEndsWithItsSound) {
    const Ref<SoundHandler> bell = MireAudio::Play("new_day_bell");
    EXPECT_FALSE(MireAudio::Play("new_day_bell")) << "the repeat check";
    bell->SetFadeInFadeOut(FRAME_SECONDS * 0.9f, 0);
    EXPECT_EQ(bell->GetVolume(), 0);
    Step(2);
    EXPECT_EQ(bell->GetVolume(), bell->DefaultVolume());

    Ref<SoundHandler> echo;
    // Runs as the bell ends: a sound started from inside it must live on, though the bell's own
    // handle can't be stopped any more.
    bell->SetOnSoundPlayed({Unowned, [&] { echo = MireAudio::Play("gui_click"); }});
    RunUntil([&] { return !bell->IsActive(); });
    EXPECT_FALSE(bell->Stop());
    EXPECT_TRUE(echo->IsActive());

    // An unknown id still gives a handle, playing the default clip, unlike the repeated bell
    // above, which gave none.
    EXPECT_TRUE(MireAudio::Play("no_such_sound"));
    EXPECT_TRUE(log.Contains("[no_such_sound] not found. Playing [defaultClip]"));
}

// The rain plays throughout. Muting music leaves more than half of its loudness and muting sfx
// silences it, which shows the channel it goes through.
TEST_F(GameAudio, ChannelsAndLayersChangeWhatIsHeard) {
    MireAudio::Play("ambience_rain");
    const float outdoors = Loudness();
    MireAudio::SetChannelVolume("music", 0);
    EXPECT_GT(Loudness(), outdoors / 2);

    const auto layers = New<AudioMixerStateController>(MireAudio::GetAudioMixer());
    // Set before the cinematic layer is pushed, the indoor variant must wait beneath it and take
    // over when that layer is popped.
    layers->SetIndoorVariant(AudioMixerSnapshotLayer::IndoorChurch);
    layers->Push(AudioMixerSnapshotLayer::Cinematics);
    EXPECT_LT(Loudness(), 1e-4f);
    layers->Pop(AudioMixerSnapshotLayer::Cinematics);
    EXPECT_EQ(MireAudio::GetAudioMixer()->CurrentSnapshot()->Name(), "Indoor_Church");
    EXPECT_LT(Loudness(), outdoors / 4);

    layers->ResetToDefault();
    MireAudio::SetChannelVolume("sfx", 0);
    EXPECT_LT(Loudness(), 1e-4f);
}

TEST_F(GameAudio, MusicCrossFadesAndStopsBothTracks) {
    const Ref<PlaylistController> music = MireAudio::PlayPlaylist("gameplay", 0);
    const Ref<Track> first = music->LastTrack();
    EXPECT_GT(Loudness(), 0.005f);
    // From 4.5 seconds before its end, 2 seconds of running leave the first track 2.5 to go, yet
    // the next one has already begun, so both sound.
    Sounding(music).First()->SetPlaybackTime(first->clip->Length() - 4.5f);
    RunFor(2);
    EXPECT_NE(music->LastTrack(), first);
    EXPECT_EQ(Sounding(music).Count(), 2);

    music->Stop(0.5f);
    RunFor(0.6f);
    EXPECT_TRUE(Sounding(music).IsEmpty());

    music->GetPlaylist()->weightRandomized = true;
    music->PlayTrack(first->id);
    music->Pause();
    EXPECT_TRUE(music->IsPaused());
}

// Four entries in the set mean four different takes, as a repeat would leave three. Comparing each
// take with the one before also covers the seam where one shuffled cycle meets the next.
TEST(TrackOrder, AShuffledCycleHoldsEachTrackOnceAndNoneFollowsItself) {
    const Ref<Playlist> playlist = New<Playlist>();
    playlist->shuffled = true;
    for (int i = 0; i < 4; ++i) playlist->tracks.Add(New<Track>());
    TrackOrder order;
    order.Prepare(playlist);

    for (int cycle = 0; cycle < 50; ++cycle) {
        OrderedSet<Ref<Track>> heard;
        for (int i = 0; i < 4; ++i) {
            const Ref<Track> previous = order.LastTrack();
            heard.Add(order.TakeNext());
            ASSERT_NE(order.LastTrack(), previous);
        }
        ASSERT_EQ(heard.Count(), 4);
    }
}

// At 6 units from the line between A and B the ramp gives (10 - 6) / (10 - 2) = 0.5, and at 1
// unit, nearer than minDistance, the volume is full. The source sits at (4, 0, 0), the nearest
// point of the line and not one of the spawned points.
TEST_F(GameAudio, ARiverGrowsLouderAndSoundsFromItsNearestBank) {
    const auto river =
        SpawnZone("{soundId: ambience_stream, playSoundAs3DSound: true, minDistance: 2, maxDistance: 10}");
    WalkTo({4, 0, -6});
    EXPECT_FLOAT_EQ(river->CurrentVolumeCoef(), 0.5f);
    WalkTo({4, 0, -1});
    RunFor(1);
    EXPECT_EQ(SourceOf("ambience_stream")->Volume(), 1);
    EXPECT_EQ(SourceOf("ambience_stream")->GetTransform()->Position(), Vector3(4, 0, 0));
    WalkTo({50, 0, 0});
    EXPECT_FALSE(SourceOf("ambience_stream"));
}

// The points enclose the triangle where z is at most x, so (2, 0, 8) is outside it though still
// within the trigger box: the polygon itself silences the sound.
TEST_F(GameAudio, APolygonWithoutARampIsLoudInsideAndSilentOutside) {
    const auto pond = SpawnZone("{soundId: ambience_stream, type: Polygon}");
    WalkTo({8, 0, 2});
    EXPECT_EQ(pond->CurrentVolumeCoef(), 1);
    WalkTo({2, 0, 8});
    EXPECT_EQ(pond->CurrentVolumeCoef(), 0);
}

// The walker first leaves after half a second, before the music is paused, and the volume must
// climb back. Then it stays until the pause, and the zone is destroyed around it: the music must
// resume from the same position without the walker leaving.
TEST_F(GameAudio, AMusicZoneAlwaysGivesTheMusicBack) {
    const Ref<PlaylistController> music = MireAudio::PlayPlaylist("gameplay", 0);
    const float volume = Sounding(music).First()->Volume();
    const auto zone = SpawnZone("{soundId: main_menu, trackType: Playlist, type: Point}");
    WalkTo({});
    RunFor(0.5f);
    WalkTo({50, 0, 0});
    RunFor(2.5f);
    EXPECT_FLOAT_EQ(Sounding(music).First()->Volume(), volume);

    WalkTo({});
    RunFor(2.5f);
    ASSERT_TRUE(music->IsPaused());
    const float pausedAt = music->GetActiveSourcePlaybackPosition();
    DestroyNow(zone->GetSceneObject());
    EXPECT_FALSE(music->IsPaused());
    EXPECT_EQ(music->GetActiveSourcePlaybackPosition(), pausedAt);
}

TEST_F(GameAudio, AmbienceBlendsAtDuskAndGivesWayToAnOverride) {
    const List<SoundAndTime> day{{"ambience_day", 0}, {"ambience_night", 0.75f}, {"ambience_night", 1}};
    const Ref<AmbientSoundMixer> mixer = New<AmbientSoundMixer>();
    const auto setTime = [&](float time) {
        std::string id1;
        std::string id2;
        float lerp = 0;
        SoundEnvironmentConfig::FindPair(day, time, 0.1f, id1, id2, lerp);
        mixer->SetAmbientPair(id1, id2, lerp, true);
    };
    // The blend takes up the 0.1 before the change at 0.75, so the night has (0.725 - 0.65) / 0.1
    // = 0.75 of the volume and the day 0.25.
    setTime(0.725f);
    EXPECT_NEAR(SourceOf("ambience_night")->Volume(), 0.75f, 0.001f);

    mixer->SetOverride("ambience_cellar", true);
    // The switch is half done: the override is at 0.5 and the day at 0.25 * 0.5 = 0.125, keeping
    // its share of the pair.
    mixer->Update(2.5f);
    EXPECT_NEAR(SourceOf("ambience_cellar")->Volume(), 0.5f, 0.001f);
    EXPECT_NEAR(SourceOf("ambience_day")->Volume(), 0.125f, 0.001f);

    RunFor(1);
    setTime(0.8f);
    mixer->Update(1);
    Step();
    EXPECT_FALSE(SourceOf("ambience_day"));
    // The day sound comes back near the 1 second it had played during RunFor, where it was let go,
    // and doesn't start over.
    setTime(0.1f);
    EXPECT_NEAR(SourceOf("ambience_day")->PlaybackTime(), 1, 0.05f);
}

// The outdoor ambience pairs the night with the day before dawn and with itself after dusk, so a clock set from the
// one to the other keeps the first sound and changes the second: the old second one goes, faded from where it stood
// or cut, rather than playing on unheard.
TEST_F(GameAudio, AnAmbientPairThatKeepsItsFirstSoundLetsTheOldSecondOneGo) {
    const Ref<AmbientSoundMixer> mixer = New<AmbientSoundMixer>();
    for (const bool crossfade : {true, false}) {
        mixer->SetAmbientPair("ambience_night", "ambience_day", 0.5f, false);
        mixer->SetAmbientPair("ambience_night", "ambience_night", 0, crossfade);
        // Only the cross-faded pass needs an Update to end the day sound; a cut must do it in the
        // SetAmbientPair call, given one frame.
        if (crossfade) {
            ASSERT_TRUE(SourceOf("ambience_day"));
            EXPECT_NEAR(SourceOf("ambience_day")->Volume(), 0.5f, 0.001f) << "it fades from where it stood";
            mixer->Update(mixer->SwitchDuration());
        }
        Step();
        EXPECT_FALSE(SourceOf("ambience_day")) << (crossfade ? "faded" : "cut");
        ASSERT_TRUE(SourceOf("ambience_night"));
        EXPECT_NEAR(SourceOf("ambience_night")->Volume(), 1, 0.001f);
        mixer->StopAll();
        Step();
    }
}

// An override called back while it fades out rises again from where it was, and is one sound that a cut ends.
TEST_F(GameAudio, AnOverrideCalledBackWhileItFadesIsOneSoundThatACutEnds) {
    const auto playingCellars = [] {
        const auto isCellar = [](const Ref<SoundController>& controller) {
            return controller->id == "ambience_cellar";
        };
        return MireAudio::Instance()->ActiveSources().CountIf(isCellar);
    };
    const Ref<AmbientSoundMixer> mixer = New<AmbientSoundMixer>();
    mixer->SetOverride("ambience_cellar", false);
    mixer->SetOverride("", true);
    mixer->Update(mixer->SwitchDuration() / 2);
    ASSERT_TRUE(SourceOf("ambience_cellar"));
    const float fadingFrom = SourceOf("ambience_cellar")->PlaybackTime();

    mixer->SetOverride("ambience_cellar", true);
    mixer->Update(mixer->SwitchDuration());
    Step();
    // One active sound, with a playback time no earlier than before, means that the fading sound
    // was taken up again and no second one was laid over it.
    EXPECT_EQ(playingCellars(), 1);
    EXPECT_GE(SourceOf("ambience_cellar")->PlaybackTime(), fadingFrom) << "it started over";
    mixer->SetOverride("", false);
    Step();
    EXPECT_EQ(playingCellars(), 0) << "the fading one plays on";
}

TEST_F(GameAudio, ARecordedLineIsPlayedWithoutItsSilences) {
    const std::string line = "153_crossroad_dark_come_1";
    const Ref<VoiceOverPlayer> player = MireAudio::GetVoiceOverPlayer();
    player->Play(line, VoiceID::Larry);
    const float length = Assets::Load<AudioClip>(line)->Length();
    EXPECT_NEAR(player->ClipLength(), length - 0.25f - 0.2f + 0.4f, 0.001f);
    EXPECT_FALSE(player->IsPlaying());

    RunFor(0.25f);
    EXPECT_TRUE(player->IsPlayingByLoud(VoiceID::Larry, line));
    EXPECT_FALSE(player->IsPlayingByLoud(VoiceID::Linda, line));
    // By now 0.97 seconds have run. The next run brings that to the clip's length less 0.18, where
    // playing is over but HasVoiceOver stays true until another Play replaces the line.
    RunFor(0.72f);
    EXPECT_FALSE(player->IsPlayingByLoud(VoiceID::Larry, line));
    RunFor(length - 1.15f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->HasVoiceOver());

    player->Play("never_recorded");
    EXPECT_FALSE(player->HasVoiceOver());
}

// What the characters of the shipped scripts say, in the order the scripts name it.
List<std::string> LinesSpokenInTheScripts() {
    const std::regex talk(R"(Flow_Talk: \{text: ([a-z0-9_]+))");
    List<std::string> lines;
    const std::filesystem::path scripts = std::filesystem::path(Assets::ContentFolder()) / "scripts";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scripts)) {
        if (entry.path().extension() != ".yaml") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The match iterator keeps iterators into this string, so it must be a named one that
        // outlives the loop.
        const std::string script = text.str();
        for (std::sregex_iterator match(script.begin(), script.end(), talk), end; match != end; ++match) {
            if (!lines.Contains((*match)[1])) lines.Add((*match)[1]);
        }
    }
    return lines;
}

TEST_F(GameAudio, EveryLineTheScriptsSpeakHasAVoiceOverOfItsOwn) {
    const List<std::string> lines = LinesSpokenInTheScripts();
    // Without this floor, a pattern that matched nothing in the scripts would leave the loop empty
    // and the test passing.
    ASSERT_GE(lines.Count(), 8);
    const Ref<VoiceOverPlayer> player = MireAudio::GetVoiceOverPlayer();
    for (const std::string& line : lines) {
        player->Play(line, VoiceID::Larry);
        EXPECT_TRUE(player->HasVoiceOver()) << line;
        EXPECT_GT(player->ClipLength(), 1) << line;
    }
}

// Loudness takes 0.6 seconds, so the speech still goes on at 1.3 seconds and is over by 1.8. At
// most two sources in between show that the sounds don't pile up.
TEST_F(GameAudio, TheMumblingPreviewIsOneSeriesThatEnds) {
    VoiceOverModePreview::Play(VoiceOverMode::Mumbling, MireAudio::Instance());
    EXPECT_GT(Loudness(), 0.01f);
    RunFor(0.7f);
    EXPECT_TRUE(MireSpeechEngine::Instance()->IsSpeechPlaying(VoiceID::Larry));
    EXPECT_LE(MireAudio::Instance()->ActiveSources().Count(), 2);
    RunFor(0.5f);
    EXPECT_FALSE(MireSpeechEngine::Instance()->IsSpeechPlaying(VoiceID::Larry));
    EXPECT_TRUE(MireAudio::Instance()->ActiveSources().IsEmpty());
}

TEST_F(GameAudio, ATunedVolumeSurvivesSavingResettingAndLoading) {
    const Ref<RuntimeAudioEditor> editor = RuntimeAudioEditor::CreateInstance();
    AudioConfig::Instance()->Get("gui_click")->volume = 0.25f;
    ASSERT_FALSE(AudioConfig::Instance()->playlists.IsEmpty());
    const Ref<Playlist> music = AudioConfig::Instance()->playlists.First();
    const float musicVolume = music->volume;
    music->volume = musicVolume / 2;
    editor->configName = " ../quiet ";
    editor->SaveConfig();
    EXPECT_EQ(editor->StatusMessage(), "Saved: .._quiet");
    Step(2);
    Screenshot("audio_editor");

    editor->ResetToOriginal();
    // Loading alone changes no volume: the sound stays at 1 and the playlist at its original until
    // ApplyLoadedConfig.
    editor->LoadConfig();
    EXPECT_EQ(MireAudio::Play("gui_click", false)->GetVolume(), 1);
    EXPECT_EQ(music->volume, musicVolume) << music->id;
    editor->ApplyLoadedConfig();
    EXPECT_EQ(MireAudio::Play("gui_click", false)->GetVolume(), 0.25f);
    EXPECT_EQ(music->volume, musicVolume / 2) << "a playlist is tuned as a sound is: " << music->id;
    editor->ResetToOriginal();
}

// Counts the sounds still active, so a play that has ended is no longer in it.
int PlaysOf(std::string_view id) {
    const auto hasId = [&](const Ref<SoundController>& controller) { return controller->id == id; };
    return MireAudio::Instance()->ActiveSources().FindAll(hasId).Count();
}

TEST_F(GameAudio, AParticleSystemSoundsEachTimeItsCountRisesThroughTheThreshold) {
    struct Case {
        int threshold;
        std::vector<int> counts;  // one a frame
        int plays;
    };
    // With threshold 10, the counts 5, 12, 9, 15 rise through it twice, as 9 falls below it in
    // between. With threshold 1, a dip from 20 to 5 stays above, so 30 is no new rise, whereas 0
    // makes 7 one.
    const Case cases[] = {
        {1, {20}, 1}, {1, {20, 5, 30}, 1}, {1, {20, 0, 7}, 2}, {10, {5}, 0}, {10, {5, 12}, 1}, {10, {5, 12, 9, 15}, 2},
    };
    for (const Case& test : cases) {
        MireAudio::StopAll();
        const Ref<SceneObject> emitter =
            SceneTest::Spawn(Format("{{ParticleSystem: {{playOnEnable: false, startLifetime: 100}}, "
                                    "PlaySoundOnParticleCount: {{particleThreshold: {}, soundId: new_day_bell}}}}",
                                    test.threshold));
        const Ref<ParticleSystem> particles = emitter->GetComponent<ParticleSystem>();
        for (const int count : test.counts) {
            // No frame passes between clearing and emitting, so the drop to zero isn't seen and
            // each step shows just the listed count.
            particles->Clear();
            particles->Emit(count);
            Step();
        }
        EXPECT_EQ(PlaysOf("new_day_bell"), test.plays)
            << "threshold " << test.threshold << ", last count " << test.counts.back();
        DestroyNow(emitter);
    }
}

TEST_F(GameAudio, AParticleSoundWaitsForItsDelayInGameTime) {
    const Ref<SceneObject> emitter = SceneTest::Spawn(
        "{ParticleSystem: {playOnEnable: false, startLifetime: 100}, "
        "PlaySoundOnParticleCount: {soundId: new_day_bell, delay: 0.5}}");
    const Ref<ParticleSystem> particles = emitter->GetComponent<ParticleSystem>();
    particles->Emit(30);
    emitter->SetActive(false);
    emitter->SetActive(true);
    Step();
    EXPECT_EQ(PlaysOf("new_day_bell"), 0) << "particles alive when it was enabled";

    // The step without particles lets the fall to zero be seen, so that the three emitted next are
    // a rise.
    particles->Clear();
    Step();
    particles->Emit(3);
    // At time scale 0 a whole second of frames takes nothing off the delay; at scale 1, 0.6
    // seconds outlast its 0.5.
    Time::SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(PlaysOf("new_day_bell"), 0) << "the clock is stopped";
    Time::SetTimeScale(1);
    RunFor(0.6f);
    EXPECT_EQ(PlaysOf("new_day_bell"), 1);
}

TEST_F(GameAudio, AStartSoundPlaysOnceAndStopsWhenDisabled) {
    const Ref<SceneObject> bell = SceneTest::Spawn("{PlaySoundOnStart: {soundId: new_day_bell}}");
    EXPECT_EQ(PlaysOf("new_day_bell"), 0) << "it waits for its first frame";
    Step(2);
    EXPECT_EQ(PlaysOf("new_day_bell"), 1);
    bell->SetActive(false);
    Step();
    EXPECT_EQ(PlaysOf("new_day_bell"), 0);
    // Enabling the object again must not replay the sound: its start has already happened, and
    // happens once.
    bell->SetActive(true);
    Step(2);
    EXPECT_EQ(PlaysOf("new_day_bell"), 0);
}

TEST_F(GameAudio, StepEventsReachTheAnimationComponentAbove) {
    const Ref<SceneObject> character =
        SceneTest::Spawn("{AnimationComponentBase: , children: {Rig: {AudioAnimationParamsReceiver: }}}");
    const Ref<AnimationComponentBase> animation = character->GetComponent<AnimationComponentBase>();
    ClipEvent{.path = "Rig", .method = "EnableAdditionalStepSound"}.Send(*character);
    EXPECT_TRUE(animation->useAdditionalStepSound);
    ClipEvent{.path = "Rig", .method = "DisableAdditionalStepSound"}.Send(*character);
    EXPECT_FALSE(animation->useAdditionalStepSound);

    animation->additionalStepSoundId = "new_day_bell";
    animation->useAdditionalStepSound = true;
    ClipEvent{.path = "Rig", .method = "OnAnimationStepCompleted"}.Send(*character);
    EXPECT_EQ(PlaysOf("new_day_bell"), 1);

    // There is no animation component above this receiver, so the events find nobody to tell; the
    // test is that they return without failing.
    const Ref<SceneObject> alone = SceneTest::Spawn("{AudioAnimationParamsReceiver: }");
    ClipEvent{.method = "OnAnimationStepCompleted"}.Send(*alone);
    ClipEvent{.method = "EnableAdditionalStepSound"}.Send(*alone);
}

}  // namespace
}  // namespace hollowmere
