/*
 * Lets the player compare the two speech modes, by a routine that runs on the caller's host. The
 * recording is loaded once and kept for later previews, while mumbling is driven frame by frame
 * through MireSpeechEngine. Routine, source and clip are shared by all callers, so Play stops
 * whatever is running before it starts anew.
 */
#include "game/audio/speech/VoiceOverModePreview.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/speech/MireSpeechEngine.h"

namespace hollowmere::VoiceOverModePreview {

namespace {

constexpr const char* VOICE_OVER_PREVIEW_ADDRESS = "153_crossroad_dark_come_1.wav";
const VoiceID& VOICE_OVER_PREVIEW_VOICE_ID = VoiceID::Larry;
constexpr float MUMBLING_PREVIEW_DURATION = 1.5f;

RoutineHandle previewRoutine;
Weak<AudioSource> previewSource;
AssetHandle clipHandle;

void PlayOnPreviewSource(const Ref<AudioClip>& clip) {
    if (!previewSource) {
        previewSource = New<SceneObject>("VoiceOverModePreview")->AddComponent<AudioSource>();
        KeepAcrossScenes(previewSource);
    }
    if (const Ref<AudioConfig> config = AudioConfig::Instance()) previewSource->SetOutputGroup(config->voiceOverGroup);
    previewSource->SetClip(clip);
    previewSource->Play();
}

Routine PreviewVoiceOver() {
    // Does nothing when the clip was requested before; an earlier call only shortens the wait.
    Warmup();
    co_await clipHandle.WhenDone();
    if (clipHandle.Succeeded()) {
        PlayOnPreviewSource(clipHandle.Result<AudioClip>());
    } else {
        clipHandle.Release();  // so that the next preview tries again
    }
}

void StopMumbling() {
    if (const Ref<MireSpeechEngine> speech = MireSpeechEngine::Instance()) speech->Stop(VOICE_OVER_PREVIEW_VOICE_ID);
}

Routine PreviewMumbling() {
    float remaining = MUMBLING_PREVIEW_DURATION;
    while (remaining > 0 && MireSpeechEngine::Instance()) {
        // The shrinking remainder lets the engine switch to shorter syllables, or to none, as the
        // 1.5 seconds run out.
        MireSpeechEngine::Instance()->Play(VOICE_OVER_PREVIEW_VOICE_ID, remaining);
        remaining -= Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    StopMumbling();
}

}  // namespace

void Warmup() {
    if (!clipHandle.IsValid()) clipHandle = Assets::LoadAsync<AudioClip>(VOICE_OVER_PREVIEW_ADDRESS);
}

void Play(VoiceOverMode mode, const Ref<Behaviour>& host) {
    Stop(host);
    if (host)
        previewRoutine = host->StartRoutine(mode == VoiceOverMode::VoiceOver ? PreviewVoiceOver() : PreviewMumbling());
}

void Stop(const Ref<Behaviour>& host) {
    // The routine goes first: a mumbling one left running would start the voice again in its next
    // frame.
    if (host) host->StopRoutine(previewRoutine);
    if (previewSource) previewSource->Stop();
    StopMumbling();
}

}  // namespace hollowmere::VoiceOverModePreview
