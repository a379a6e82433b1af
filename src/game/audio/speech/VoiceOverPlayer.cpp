/*
 * Finds the recording of a text line, loads it and plays only its audible part. Play looks up the
 * clip and its optional VoiceClipData by the same id, then PlayLoadedClip places the playback
 * position behind the start silence and leaves start and end to VoiceOverTailStopper. One sound
 * controller serves all players, while the asset handles and the current line belong to the player
 * object. Stop undoes all of this and precedes each new line.
 */
#include "game/audio/speech/VoiceOverPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/SoundController.h"
#include "game/audio/speech/VoiceOverSettings.h"

namespace MirelightTechnology {

namespace {

constexpr float SHORTEST_LINE = 0.01f;

// Waits out the start pause and cuts off the silence at the end of a recording.
class VoiceOverTailStopper final : public Behaviour {
public:
    void Cancel() { stopRoutine.Stop(); }

    void SchedulePlayAndStop(float playDelay, float playDuration) {
        // A stop still pending from the previous line would otherwise cut off the new one.
        Cancel();
        stopRoutine = StartRoutine(PlayAndStop(playDelay, playDuration));
    }

private:
    Routine PlayAndStop(float playDelay, float playDuration) {
        if (playDelay > 0) co_await Seconds(playDelay);
        const Ref<SoundController> controller = GetComponent<SoundController>();
        controller->Play();
        co_await Seconds(playDuration);
        controller->source->Stop();
    }

    RoutineHandle stopRoutine;
};

// Made on first need, and again when their scene has gone.
Weak<SoundController> voiceOverSoundController;
Weak<VoiceOverTailStopper> voiceOverTailStopper;

void EnsureController() {
    if (voiceOverSoundController) return;
    voiceOverSoundController = SoundController::Create("VoiceOver");
    voiceOverSoundController->spatial = SpatialType::sound1D;
    if (const Ref<AudioConfig> config = AudioConfig::Instance()) {
        voiceOverSoundController->source->SetOutputGroup(config->voiceOverGroup);
    }
    // The stopper sits on the controller's own object, so both vanish together and a test of the
    // controller covers both.
    voiceOverTailStopper = voiceOverSoundController->GetSceneObject()->AddComponent<VoiceOverTailStopper>();
}

// An asset is known by its whole address and by its bare name, both without the extension.
List<std::string> KeysOf(std::string_view address) {
    // "\lines\act1\hello.wav" gives "lines/act1/hello" and "hello".
    const std::string path = VoiceOverPlayer::NormalizePathForKey(address);
    return {Strings::RemoveSuffix(path, Path::Extension(path)), Path::FileNameWithoutExtension(path)};
}

template <class T>
OrderedMap<std::string, std::string> BuildLocationsForType() {
    OrderedMap<std::string, std::string> assetIds;
    for (const AssetLocation& location : Assets::Locations<T>(VoiceOverSettings::VoiceOversLabel())) {
        // The first asset to claim a key keeps it. Two recordings with the same bare name in
        // different folders can still be told apart by their whole addresses.
        for (const std::string& key : KeysOf(location.address)) assetIds.TryAdd(key, location.id);
    }
    return assetIds;
}

// Invalid when the label holds no T for the line.
template <class T>
AssetHandle LoadForLine(std::string_view id) {
    // Built once for each asset type, at the first line played, and then kept: a label changed
    // later has no effect on it.
    static const OrderedMap<std::string, std::string> locations = BuildLocationsForType<T>();
    for (const std::string& key : KeysOf(id)) {
        // Blocks until the asset is there, so that Play can use the result at once.
        if (locations.Contains(key)) return Assets::LoadAsync<T>(locations[key]).WaitForCompletion();
    }
    return {};
}

}  // namespace

float VoiceOverPlayer::GetStartSilence(const Ref<AudioClip>& clip, const Ref<VoiceClipData>& data) {
    return clip && data ? Math::Clamp(data->startSilence, 0.0f, clip->Length()) : 0;
}

float VoiceOverPlayer::GetPlayableClipLength(const Ref<AudioClip>& clip, const Ref<VoiceClipData>& data) {
    if (!clip) return 0;
    const float endSilence = data ? Math::Clamp(data->endSilence, 0.0f, clip->Length()) : 0;
    // A clip of 3 s with silences of 0.5 and 0.4 s leaves 2.1 s. If the silences overlap, the
    // difference turns negative and SHORTEST_LINE takes its place.
    return std::max(clip->Length() - GetStartSilence(clip, data) - endSilence, SHORTEST_LINE);
}

std::string VoiceOverPlayer::NormalizePathForKey(std::string_view path) {
    return Strings::TrimStart(Strings::Replace(path, "\\", "/"), "/");
}

void VoiceOverPlayer::Play(std::string id, VoiceID voiceId) {
    if (!VoiceOverSettings::IsEnabled() || IsMuted(id)) return;
    // Releases the previous handles before they are overwritten below.
    Stop();

    handler = LoadForLine<AudioClip>(id);
    if (!handler.IsValid()) {
        return Log::Warning("Failed to find VoiceOver by id '{0}' in content label '{1}'.", id,
                            VoiceOverSettings::VoiceOversLabel());
    }
    if (!handler.Succeeded()) return Log::Warning("Failed to load VoiceOver: {0}", id);
    audioClip = handler.Result<AudioClip>();

    // Optional: without it the clip plays in full and counts as loud throughout.
    voiceClipDataHandler = LoadForLine<VoiceClipData>(id);
    if (voiceClipDataHandler.IsValid()) voiceClipData = voiceClipDataHandler.Result<VoiceClipData>();
    // Set only after a successful load, so a line that failed is never reported as the current
    // one.
    currentLocalKey = std::move(id);
    currentVoiceId = voiceId;
    PlayLoadedClip();
}

void VoiceOverPlayer::Stop() {
    if (voiceOverSoundController) {
        // Comes first, because a routine still in its start pause would otherwise play the source
        // again after the stop.
        voiceOverTailStopper->Cancel();
        voiceOverSoundController->Stop();
        // The source lets go of the clip before its handle is released.
        voiceOverSoundController->source->SetClip(nullptr);
    }
    if (handler.IsValid()) handler.Release();
    if (voiceClipDataHandler.IsValid()) voiceClipDataHandler.Release();
    currentLocalKey.clear();
    currentVoiceId = {};
    audioClip = nullptr;
    voiceClipData = nullptr;
}

// Covers the pause before the line and the time after it: 0.2 + 2.1 + 0.2 makes 2.5 s.
float VoiceOverPlayer::ClipLength() const {
    if (!audioClip) return 0;
    return GetPlayableClipLength(audioClip, voiceClipData) + VoiceOverSettings::StartPause() +
           VoiceOverSettings::AdditionalClipLength();
}

// False during the start pause too, as the source starts only after it.
bool VoiceOverPlayer::IsPlaying() const {
    return voiceOverSoundController && voiceOverSoundController->source->IsPlaying();
}

bool VoiceOverPlayer::IsCurrentPlayback(VoiceID voiceId, std::string_view localKey) const {
    // After Stop the current key is empty, so an empty key must not count as a match; nor does a
    // line played without a voice belong to a speaker.
    return !localKey.empty() && localKey == currentLocalKey && voiceId && voiceId == currentVoiceId;
}

bool VoiceOverPlayer::IsPlayingByLoud(VoiceID voiceId, std::string_view localKey) const {
    if (!IsCurrentPlayback(voiceId, localKey) || !IsPlaying()) return false;
    if (!voiceClipData || voiceClipData->loudIntervals.IsEmpty()) return true;
    // Counted from the start of the clip, skipped silence included, just as the loud intervals
    // are.
    const float time = voiceOverSoundController->source->PlaybackTime();
    return voiceClipData->loudIntervals.Any(
        [&](const LoudInterval& loud) { return loud.start <= time && time <= loud.end; });
}

void VoiceOverPlayer::PlayLoadedClip() {
    if (!audioClip) return;
    EnsureController();
    voiceOverSoundController->source->SetClip(audioClip);
    voiceOverSoundController->source->SetPlaybackTime(GetStartSilence(audioClip, voiceClipData));
    voiceOverTailStopper->SchedulePlayAndStop(VoiceOverSettings::StartPause(),
                                              GetPlayableClipLength(audioClip, voiceClipData));
}

}  // namespace MirelightTechnology
