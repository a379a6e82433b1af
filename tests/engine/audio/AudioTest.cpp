/*
 * Plays generated tones and measures what comes out of the mix, with no sound device needed. A
 * test opens Audio with the loopback output, starts sources through Play, lets time run in short
 * frames with Pass, and takes the peak of each channel with Listen. Levels are mostly judged as
 * ratios to an earlier reading, so they don't depend on the absolute strength of the mix. Time
 * moves only through Time::BeginFrame and Audio::Update, which have to be called together.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDecoder.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

constexpr int FREQUENCY = 22050;
constexpr float FRAME = 0.02f;

// The peak of 4000 is about 0.12 of the 16-bit range, above the 0.05 that the tests take as
// clearly heard. A tenth of a second at 440 hertz holds 44 whole waves, so such a clip loops
// without a click.
std::vector<int16_t> ToneSamples(float seconds, float hertz = 440) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * FREQUENCY));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<int16_t>(4000 * std::sin(2 * std::numbers::pi * hertz * i / FREQUENCY));
    }
    return samples;
}

// Builds a 44-byte header and the samples after it. Two of the words each hold a pair of 16-bit
// fields, low half first: 0x10001 is PCM with one channel, 0x100002 is 2 bytes a frame with 16
// bits a sample. Words are copied as they lie in memory, so this needs a little-endian machine.
std::string WavFile(const std::vector<int16_t>& samples) {
    const auto size = static_cast<uint32_t>(samples.size() * sizeof(int16_t));
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(FREQUENCY) + word(2 * FREQUENCY) +
           word(0x100002) + "data" + word(size) + std::string(reinterpret_cast<const char*>(samples.data()), size);
}

struct Loudness {
    float left = 0;
    float right = 0;
};

class Sound : public SceneTest {
protected:
    ~Sound() override { Audio::Close(); }

    static Ref<AudioSource> Play(const std::vector<int16_t>& samples) {
        return Play(AudioClip::FromSamples(samples, 1, FREQUENCY));
    }

    static Ref<AudioSource> Play(const Ref<AudioClip>& clip) {
        Ref<AudioSource> source = New<SceneObject>()->AddComponent<AudioSource>();
        source->SetClip(clip);
        source->Play();
        return source;
    }

    static void Pass(float seconds) {
        // Rounded, because a quotient such as 0.06 / 0.02 may fall just short of 3 in floating
        // point and lose a frame.
        for (int i = Math::RoundToInt(seconds / FRAME); i > 0; --i) {
            Time::BeginFrame(FRAME);
            Audio::Update(FRAME);
        }
    }

    // Lets a change settle, then listens for a tenth of a second.
    static Loudness Listen() {
        Pass(0.06f);
        // Throws away what was mixed while the change settled, so that the peak comes from the
        // next tenth of a second alone.
        Audio::TakeLoopbackMix();
        Pass(0.1f);
        const std::vector<float> mix = Audio::TakeLoopbackMix();
        Loudness peak;
        // Left and right samples alternate in the mix. An empty mix gives zero for both.
        for (size_t i = 0; i < mix.size(); i += 2) {
            peak = {std::max(peak.left, mix[i]), std::max(peak.right, mix[i + 1])};
        }
        return peak;
    }
};

TEST_F(Sound, VolumePanAndDistanceAreHeard) {
    Audio::Open(AudioOutput::Loopback);
    const Ref<AudioSource> source = Play(ToneSamples(0.1f));
    source->SetLoop(true);
    const Loudness full = Listen();
    EXPECT_GT(full.left, 0.05f);
    EXPECT_NEAR(full.left, full.right, 0.001f);

    source->SetVolume(0.5f);
    EXPECT_NEAR(Listen().left / full.left, 0.5f, 0.02f);
    source->SetPan(-1);
    const Loudness panned = Listen();
    EXPECT_GT(panned.left, 4 * panned.right);

    source->spatial = {.spatialBlend = 1, .rolloffMode = AudioRolloff::Linear, .minDistance = 2, .maxDistance = 10};
    source->GetTransform()->SetPosition({0, 0, 6});
    // The volume is still a half and the linear roll-off at 6 is (10 - 6) / (10 - 2) = 0.5,
    // together 0.25.
    EXPECT_NEAR(Listen().left / full.left, 0.25f, 0.02f);
    source->GetTransform()->SetPosition({6, 0, 0});
    const Loudness aside = Listen();
    // The pan is still fully left, so a louder right side shows that the position decides for a
    // fully spatial source.
    EXPECT_GT(aside.right, 4 * aside.left);

    source->Pause();
    EXPECT_LT(Listen().right, 0.001f);
}

// Each roll-off keeps a sound at full strength up to its near distance and makes it fainter with every step beyond,
// the linear one down to silence at its far distance.
TEST_F(Sound, ASoundFadesWithEveryStepBeyondItsNearDistance) {
    Audio::Open(AudioOutput::Loopback);
    const Ref<AudioSource> source = Play(ToneSamples(0.1f));
    source->SetLoop(true);
    for (const AudioRolloff rolloff : {AudioRolloff::Linear, AudioRolloff::Logarithmic}) {
        SCOPED_TRACE(rolloff == AudioRolloff::Linear ? "linear" : "logarithmic");
        source->spatial = {.spatialBlend = 1, .rolloffMode = rolloff, .minDistance = 2, .maxDistance = 10};
        const auto heardAt = [&](float distance) {
            source->GetTransform()->SetPosition({0, 0, distance});
            return Listen().left;
        };
        const float near = heardAt(2);
        EXPECT_GT(near, 0.05f);
        EXPECT_NEAR(heardAt(1), near, 0.001f) << "closer than the near distance";
        float last = near;
        for (const float distance : {3.0f, 6.0f, 9.0f}) {
            const float heard = heardAt(distance);
            // The linear strengths are 0.875, 0.5 and 0.125 of the near one, each well under 0.95
            // of the one before.
            EXPECT_LT(heard, 0.95f * last) << "at " << distance;
            last = heard;
        }
        if (rolloff == AudioRolloff::Linear) EXPECT_LT(heardAt(10), 0.001f) << "at the far distance";
    }
}

TEST_F(Sound, GroupsSnapshotsAndTheFilterAreHeard) {
    WriteContent("Master.yaml", "{type: AudioMixerGroup, volumeParameter: master}");
    WriteContent("World.yaml", "{type: AudioMixerGroup, parent: Master, filterParameter: duck, filter: {muffle: 1}}");
    WriteContent("Mixer.yaml", R"(
type: AudioMixer
groups: [Master, World]
snapshots: [{name: Default}, {name: Indoor, levels: {World: -20}}]
)");
    Audio::Open(AudioOutput::Loopback);
    const Ref<AudioMixer> mixer = Assets::Load<AudioMixer>("Mixer");
    Play(ToneSamples(5, 5000))->SetOutputGroup(mixer->FindGroup("World"));
    const float full = Listen().left;

    EXPECT_FALSE(mixer->SetFloat("unknown", 0));
    EXPECT_TRUE(mixer->SetFloat("master", -6));
    // A level of -6 decibels is a factor of about 0.5.
    EXPECT_NEAR(Listen().left / full, 0.5f, 0.02f);

    mixer->FindSnapshot("Indoor")->TransitionTo(1);
    // With the settling time in Listen, measuring starts at 0.5 seconds, halfway to -20 decibels.
    // The level is then -10, a factor of 0.316, and with the master's 0.5 that makes 0.16. After
    // the transition it is 0.1 * 0.5 = 0.05.
    Pass(0.44f);
    EXPECT_NEAR(Listen().left / full, 0.16f, 0.03f);
    Pass(0.5f);
    EXPECT_NEAR(Listen().left / full, 0.05f, 0.005f);

    mixer->FindSnapshot("Default")->TransitionTo(0);
    // Default brings World back up at once, so without the filter the ratio would return to 0.5.
    // The 5000 hertz tone is high enough for the muffling to cut it.
    mixer->SetFloat("duck", 0);
    EXPECT_LT(Listen().left / full, 0.1f);
}

TEST_F(Sound, SourcesEndOnTimeWithoutADeviceOrAVoice) {
    for (const AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        Audio::Open(output);
        List<Ref<AudioSource>> sources;
        // Twice as many sources as voices, so at least half must keep time without one.
        for (int i = 0; i < 2 * Audio::VOICE_COUNT; ++i) sources.Add(Play(ToneSamples(0.5f)));
        const Ref<AudioSource> hurried = sources.TakeLast();
        // At double pitch the half second lasts a quarter. It was taken out of the list, so the
        // checks on the others leave it out.
        hurried->SetPitch(2);
        const auto isPlaying = [](const Ref<AudioSource>& source) { return source->IsPlaying(); };

        Pass(0.48f);
        EXPECT_TRUE(sources.All(isPlaying));
        EXPECT_FALSE(hurried->IsPlaying());
        Pass(0.06f);
        EXPECT_FALSE(sources.Any(isPlaying));
    }
}

TEST_F(Sound, TheLoudestSourceAlwaysHasAVoice) {
    Audio::Open(AudioOutput::Loopback);
    // These take up every voice at a whisper, so the loud source that follows must win one from
    // them.
    for (int i = 0; i < Audio::VOICE_COUNT; ++i) Play(ToneSamples(1))->SetVolume(0.001f);
    EXPECT_LT(Listen().left, 0.01f);
    Play(ToneSamples(1));
    EXPECT_GT(Listen().left, 0.05f);
}

TEST_F(Sound, EveryVoiceSoundsAtOnceWithMonoOrStereoClips) {
    Audio::Open(AudioOutput::Loopback);
    for (const int channels : {1, 2}) {
        std::vector<int16_t> samples;
        for (const int16_t sample : ToneSamples(1)) samples.insert(samples.end(), channels, sample);
        const Ref<AudioClip> clip = AudioClip::FromSamples(samples, channels, FREQUENCY);

        const Ref<AudioSource> lone = Play(clip);
        const float alone = Listen().left;
        lone->Stop();
        ASSERT_GT(alone, 0.05f);
        List<Ref<AudioSource>> together;
        for (int i = 0; i < Audio::VOICE_COUNT; ++i) together.Add(Play(clip));
        // The same clip started together adds up in step, so the shares make one full tone. A
        // single silent voice would leave the sum short by 1 / VOICE_COUNT.
        for (const Ref<AudioSource>& source : together) source->SetVolume(1.0f / Audio::VOICE_COUNT);
        EXPECT_NEAR(Listen().left / alone, 1, 0.01f) << channels << " channels";
        for (const Ref<AudioSource>& source : together) source->Stop();
    }
}

TEST_F(Sound, ALongFileIsStreamedFromWhereItWasSet) {
    std::vector<int16_t> samples(7 * FREQUENCY);
    // Six seconds of silence come before the tone, which tells the start position apart: from 3
    // seconds on, the first reading is silent and the one after three more seconds falls in the
    // tone. Started from 0, both would be silent.
    std::ranges::copy(ToneSamples(1), samples.begin() + 6 * FREQUENCY);
    WriteContent("song.wav", WavFile(samples));
    // Twenty bytes end inside the header.
    WriteContent("broken.wav", WavFile(samples).substr(0, 20));
    Audio::Open(AudioOutput::Loopback);

    const Ref<AudioSource> source = Play(Assets::Load<AudioClip>("song"));
    EXPECT_TRUE(source->Clip()->IsStreamed());
    EXPECT_FLOAT_EQ(source->Clip()->Length(), 7);
    source->Stop();
    source->SetPlaybackTime(3);
    source->Play();
    EXPECT_LT(Listen().left, 0.001f);
    Pass(3);
    EXPECT_GT(Listen().left, 0.05f);

    log.ExpectError("can't be decoded");
    EXPECT_FALSE(Assets::Load<AudioClip>("broken"));
}

// A streamed track queues only a part of what it keeps ahead when it starts, and the rest over the next frames.
TEST_F(Sound, AStreamedTrackSoundsThroughLongFramesFromItsStart) {
    WriteContent("song.wav", WavFile(ToneSamples(7)));
    Audio::Open(AudioOutput::Loopback);
    Play(Assets::Load<AudioClip>("song"));
    Pass(FRAME);
    for (int longFrame = 0; longFrame < 3; ++longFrame) {
        Time::BeginFrame(1);
        Audio::Update(1);
        const std::vector<float> mix = Audio::TakeLoopbackMix();
        ASSERT_FALSE(mix.empty());
        float quietest = 1;
        constexpr size_t WINDOW = 2 * 2205;  // a tenth of a second of both channels at the tone's rate
        for (size_t start = 0; start + WINDOW <= mix.size(); start += WINDOW) {
            float loudest = 0;
            for (size_t i = start; i < start + WINDOW; ++i) loudest = std::max(loudest, mix[i]);
            // Keeps the weakest of the windows' peaks, so one silent gap of a tenth of a second
            // fails the check even when the rest is loud.
            quietest = std::min(quietest, loudest);
        }
        EXPECT_GT(quietest, 0.05f) << "long frame " << longFrame;
    }
}

// Short clips are decoded on worker threads after they load; one played at once must sound all the same, and one
// whose header promises more than its data holds must end where the data does.
TEST_F(Sound, AShortFileSoundsWholeWhenPlayedAsSoonAsItLoads) {
    const std::vector<int16_t> tone = ToneSamples(1);
    const std::vector<int16_t> decoded = SoundDecoder(std::make_shared<const std::string>(WavFile(tone))).ReadToEnd();
    constexpr int CLIPS = 24;
    for (int i = 0; i < CLIPS; ++i) WriteContent(Format("chime{0}.wav", i), WavFile(tone));
    // Samples take two bytes, so as many bytes as there are samples is half of the data, while the
    // header still promises all of it.
    WriteContent("cut.wav", WavFile(tone).substr(0, 44 + tone.size()));
    Audio::Open(AudioOutput::Loopback);

    List<Ref<AudioClip>> chimes;
    for (int i = 0; i < CLIPS; ++i) chimes.Add(Assets::Load<AudioClip>(Format("chime{0}", i)));
    // The last of many clips is the likeliest to be still waiting for its decoding.
    Play(chimes.Last());
    EXPECT_GT(Listen().left, 0.05f);
    for (const Ref<AudioClip>& chime : chimes) {
        EXPECT_FALSE(chime->IsStreamed());
        EXPECT_EQ(chime->Samples(), decoded);
    }

    const Ref<AudioClip> cut = Assets::Load<AudioClip>("cut");
    ASSERT_TRUE(cut);
    const std::vector<int16_t> half(decoded.begin(), decoded.begin() + std::ssize(decoded) / 2);
    EXPECT_EQ(cut->Samples(), half);
    const Ref<AudioSource> source = Play(cut);
    // Half a second of sound is left in the clip, so after a second the source must have ended.
    Pass(1);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace engine
