/*
 * Plays sounds through a pool of SoundControllers and finds the one service object behind the
 * static calls. The first call to Instance binds the configuration, creates the voice-over player
 * and files the 3D presets; OnCreate then fills the pool and sets up the playlists. A play runs
 * through PlayIfServed and PlaySound, which takes a free controller, loads a sample into its
 * source and adds it to the active list. OnFrame brings it back to the inactive list once its
 * sound is over.
 */
#include "game/audio/MireAudio.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/PlaylistController.h"
#include "game/audio/SoundController.h"
#include "game/audio/speech/VoiceOverPlayer.h"

namespace MirelightTechnology {

REFLECT(MireAudio, Behaviour) {
    FIELD(microphone);
    FIELD(initialPoolSize);
    FIELD(dynamic);
    FIELD(minDelayTimeBetweenSounds);
}

namespace {

constexpr float SILENCE_DECIBELS = -80;
constexpr float DEFAULT_CLIP_VOLUME = 0.3f;
constexpr std::string_view PRESET_TYPE_NAME = "MirelightTechnology.AudioSettings3DPreset";

}  // namespace

Ref<MireAudio> MireAudio::Instance() {
    // The reference is weak, so once the service object is gone the next call searches the scene
    // again.
    if (instance) return instance;
    instance = Scenes::FindComponent<MireAudio>();
    if (!instance) {
        Log::Error("MireAudio.Instance error: couldn't find a MireAudio object.");
        return {};
    }

    // `instance` is already set at this point, so a nested call to Instance during the setup
    // returns at once instead of starting over.
    instance->BindSharedAudioConfig();
    if (!instance->voiceOverPlayer) {
        Log::Message("#aud# VoiceOverPlayer creating");
        // A factory has to be in place before the service is first used, because the player is
        // created once and then kept.
        instance->voiceOverPlayer = VoiceOverPlayerFactory ? VoiceOverPlayerFactory() : New<VoiceOverPlayer>();
    }
    instance->InitializeAudio3dPresets();
    isInitialized = true;
    return instance;
}

Ref<Transform> MireAudio::GetMicrophone() { return Instance()->microphone; }

void MireAudio::UpdateMicrophone(const Ref<Transform>& microphone) { Instance()->microphone = microphone; }

Ref<AudioMixer> MireAudio::GetAudioMixer() {
    const Ref<MireAudio> service = Instance();
    return service && service->audioConfig ? service->audioConfig->audioMixer : nullptr;
}

bool MireAudio::TryGetAudioMixer(Ref<AudioMixer>& mixer) {
    mixer = GetAudioMixer();
    return static_cast<bool>(mixer);
}

Ref<VoiceOverPlayer> MireAudio::GetVoiceOverPlayer() { return Instance()->voiceOverPlayer; }

void MireAudio::BindAudioConfig(const Ref<AudioConfig>& config) {
    if (!config) return;
    AudioConfig::SetReference(config);
    // Goes around Instance on purpose: a search that includes inactive objects also reaches a
    // service that is not running yet, and does not set off the whole setup or log an error when
    // there is none.
    const Ref<MireAudio> service =
        instance ? Ref<MireAudio>(instance) : Scenes::FindComponent<MireAudio>(Inactive::Include);
    if (service) service->SetConfigurationReference(config);
}

void MireAudio::SetConfigurationReference(const Ref<AudioConfig>& config) {
    audioConfig = config;
    if (config) AudioConfig::SetReference(config);
}

void MireAudio::SetChannelVolume(std::string_view channel, float volume) {
    // Turns a linear volume into decibels: 1 gives 0, 0.5 about -6 and 0.1 gives -20. Zero has no
    // finite logarithm, so it and anything below take the fixed floor.
    const float decibels = volume > 0 ? 20 * std::log10(volume) : SILENCE_DECIBELS;
    if (const Ref<AudioMixer> mixer = GetAudioMixer()) mixer->SetFloat(channel, decibels);
}

void MireAudio::PlayAndForget(std::string_view id) {
    // Without a handle, the sound can still be stopped by its id or by StopAll.
    if (const Ref<SoundController> controller = PlayIfServed(id, true, true)) controller->SetSpatialBlend(0);
}

Ref<SoundHandler> MireAudio::Play(std::string_view id, bool checkDelay) {
    const Ref<SoundController> controller = PlayIfServed(id, false, checkDelay);
    if (!controller) return {};
    controller->SetSpatialBlend(0);
    return controller->soundHandler;
}

Ref<SoundHandler> MireAudio::PlayAtPos(std::string_view id, Vector3 position) {
    const Ref<SoundController> controller = PlayIfServed(id, false, true);
    if (!controller) return {};
    controller->GetTransform()->SetPosition(position);
    // Comes after LoadSound has copied the preset's spatial settings, so the blend chosen here is
    // set last.
    controller->SetSpatialBlend(1);
    return controller->soundHandler;
}

Ref<SoundHandler> MireAudio::PlayAtGameObject(std::string_view id, const Ref<Transform>& obj, SpatialType spatial,
                                              bool checkDelay) {
    const Ref<SoundController> controller = PlayIfServed(id, false, checkDelay);
    if (!controller) return {};
    controller->target = obj;
    controller->spatial = spatial;
    // Places the sound right away instead of waiting for the next OnFrame. `instance` needs no
    // check, since a controller can only have come from it.
    controller->UpdatePosition(instance->microphone);
    return controller->soundHandler;
}

void MireAudio::Stop(std::string_view id) {
    // Without a service nothing is playing, so this looks at the member and spares the search and
    // the error of Instance. The lists stay unchanged here: OnFrame collects the stopped
    // controllers.
    if (!instance) return;
    for (const Ref<SoundController>& controller : instance->activeSources) {
        if (controller->id == id) controller->Stop();
    }
}

void MireAudio::StopAll() {
    if (!Instance()) return;
    for (const Ref<SoundController>& controller : instance->activeSources) controller->Stop();
}

void MireAudio::Stop(const Ref<SoundHandler>& handler) {
    if (handler) handler->Stop();
}

void MireAudio::Pause(const Ref<SoundHandler>& handler) {
    if (handler) handler->Pause();
}

void MireAudio::UnPause(const Ref<SoundHandler>& handler) {
    if (handler) handler->UnPause();
}

void MireAudio::OnCreate() {
    // A second service object destroys itself, which keeps the pool and the playlists single. For
    // the object that stays, this call also makes sure that the configuration and presets are set
    // up before Initialize.
    if (Instance() != this) return Destroy(GetSceneObject());
    Initialize();
}

void MireAudio::OnFrame() {
    // By index: a handle's callback may start further sounds.
    for (int i = 0; i < activeSources.Count();) {
        // A copy of the reference, so it stays valid when the list grows or the entry is taken
        // out.
        const Ref<SoundController> controller = activeSources[i];
        if (controller->IsAlive()) {
            controller->UpdateVolumeWhilePlaying();
            controller->UpdatePosition(microphone);
            ++i;
            continue;
        }
        controller->GetSceneObject()->SetActive(false);
        controller->Reset();
        // The index stays where it is, because another entry moves into this place: with the
        // second of three finished, the third is looked at next under the same index. The
        // controller joins the pool only after Reset, so a sound started meanwhile cannot pick it
        // up half cleared.
        inactiveSources.Add(activeSources.TakeAt(i));
    }
}

void MireAudio::Initialize() {
    InitializeStartPool();
    InitializePlaylists();
}

void MireAudio::InitializeAudio3dPresets() {
    audio3DSettingsPresets.Clear();
    // Inactive children are included, so the template objects may be switched off in the scene.
    for (const Ref<AudioSettings3DPreset>& preset : GetComponentsInChildren<AudioSettings3DPreset>(Inactive::Include)) {
        audio3DSettingsPresets.Set(preset->type.value, preset->GetComponent<AudioSource>());
    }
    if (audio3DSettingsPresets.IsEmpty()) {
        Log::Error("Audio System Error: Cannot find any audio settings 3d presets [{0}]", PRESET_TYPE_NAME);
    }
    // These checks only report. A sound whose type has no preset is refused later by LoadSound;
    // the default one matters most, as sounds have that type unless told otherwise.
    if (!audio3DSettingsPresets.Contains(AudioSettings3DType::Default.value)) {
        Log::Error("Audio System Error: Cannot find default audio settings 3d preset [{0}]", PRESET_TYPE_NAME);
    }
}

void MireAudio::InitializeStartPool() {
    for (int i = 0; i < initialPoolSize; ++i) {
        inactiveSources.Add(CreateSoundController());
        // Controllers wait deactivated; GetFreeSoundController activates them again.
        inactiveSources.Last()->GetSceneObject()->SetActive(false);
    }
}

void MireAudio::InitializePlaylists() {
    BindSharedAudioConfig();
    if (!audioConfig) return Log::Error("Audio System Error: AudioConfig for AudioSystem not found.");
    for (const Ref<Playlist>& playlist : audioConfig->playlists) {
        playlistControllers.Add(New<SceneObject>("Playlist", GetTransform())->AddComponent<PlaylistController>());
        playlistControllers.Last()->Initialize(playlist);
    }
}

void MireAudio::BindSharedAudioConfig() {
    // Without a shared configuration, the one already held stays in use.
    if (const Ref<AudioConfig> shared = AudioConfig::Instance()) audioConfig = shared;
}

Ref<SoundController> MireAudio::PlayIfServed(std::string_view id, bool playAndForget, bool checkDelay) {
    return Instance() ? instance->PlaySound(id, playAndForget, checkDelay) : nullptr;
}

Ref<SoundController> MireAudio::PlaySound(std::string_view id, bool playAndForget, bool checkDelay) {
    // Checked before a controller is taken, so a refused repeat does not touch the pool.
    if (checkDelay && !IsValidTimePlaybackSound(id)) return {};
    Ref<SoundController> controller = GetFreeSoundController();
    if (!controller) return {};
    if (!LoadSound(id, *controller->source)) {
        // Gives the controller back in the state the pool expects. Otherwise each failed load
        // would take one out of circulation for good.
        controller->GetSceneObject()->SetActive(false);
        inactiveSources.Add(controller);
        return {};
    }

    activeSources.Add(controller);
    // The id is what the repeat check and Stop look for among the active controllers.
    controller->id = id;
    controller->Play();
    if (!playAndForget) controller->soundHandler = New<SoundHandler>(controller);
    return controller;
}

bool MireAudio::IsValidTimePlaybackSound(std::string_view id) const {
    // With a delay of 15, a controller whose startTime is 100 blocks its id until 115. Only active
    // controllers count, so a short sound may be played again as soon as OnFrame has collected it.
    return !activeSources.Any([&](const Ref<SoundController>& controller) {
        return controller->id == id && Time::Now() < controller->startTime + minDelayTimeBetweenSounds;
    });
}

Ref<Sound> MireAudio::FindSoundOrStandIn(std::string_view id) const {
    if (Ref<Sound> sound = audioConfig ? audioConfig->Get(id) : nullptr) return sound;
    if (!audioConfig || !audioConfig->defaultClip) {
        Log::Error("Audio System Error: sound with key [{0}] not found.", id);
        return {};
    }

    Log::Warning("Audio System Warning: sound with key [{0}] not found. Playing [defaultClip]", id);
    const Ref<Sample> sample = New<Sample>();
    sample->clip = audioConfig->defaultClip;
    sample->volume = DEFAULT_CLIP_VOLUME;
    Ref<Sound> standIn = New<Sound>();
    standIn->samples.Add(sample);
    return standIn;
}

bool MireAudio::LoadSound(std::string_view id, AudioSource& source) const {
    const Ref<Sound> sound = FindSoundOrStandIn(id);
    if (!sound) return false;
    const Ref<AudioSource> preset = audio3DSettingsPresets.GetOrDefault(sound->audioSettings3DType.value);
    if (!preset) {
        Log::Error("Audio System Error: cannot find audio 3d settings preset for Sound [{0}]", sound->id);
        return false;
    }
    const Ref<Sample> sample = sound->RandomSample();
    // Empty when the sound has no enabled sample. PlaySound then returns the controller to the
    // pool.
    if (!sample) return false;
    ApplySettingFromSample(*sample, *sound, *preset, source);
    return true;
}

void MireAudio::ApplySettingFromSample(const Sample& sample, const Sound& sound, const AudioSource& preset,
                                       AudioSource& source) {
    // The two volumes multiply: a sample at 0.5 in a sound at 0.8 plays at 0.4.
    source.SetVolume(sample.volume * sound.volume);
    source.SetPan(sample.panning * sound.panning);
    // Pitch() draws within the variation, so the same sample can sound a little different each
    // time it is loaded.
    source.SetPitch(sample.Pitch());
    source.SetOutputGroup(sound.group);
    source.SetLoop(sound.loop);
    source.SetClip(sample.clip);
    source.spatial = preset.spatial;
}

Ref<SoundController> MireAudio::GetFreeSoundController() {
    if (inactiveSources.IsEmpty() && !dynamic) {
        Log::Error("Audio System Error: No free audio source is available.");
        return {};
    }
    // A controller made here joins the inactive list when its sound ends, so the pool keeps the
    // size of its busiest moment. The caller has to put the controller into one of the two lists,
    // as it is in neither now.
    Ref<SoundController> controller = inactiveSources.IsEmpty() ? CreateSoundController() : inactiveSources.TakeLast();
    controller->GetSceneObject()->SetActive(true);
    return controller;
}

Ref<SoundController> MireAudio::CreateSoundController() { return SoundController::Create("Sound", GetTransform()); }

}  // namespace MirelightTechnology
