#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/SoundHandler.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace MirelightTechnology {

class AudioConfig;
class PlaylistController;
class Sample;
class Sound;
class VoiceOverPlayer;

// Plays sounds and playlists by id. A play that is refused gives no handle. The repeat check refuses a sound that
// started a moment ago. Without a service object everything logs its absence and does nothing.
class MireAudio : public Behaviour {
public:
    static Ref<MireAudio> Instance();
    static bool IsInitialized() { return isInitialized; }

    static Ref<Transform> GetMicrophone();
    static void UpdateMicrophone(const Ref<Transform>& microphone);
    static Ref<AudioMixer> GetAudioMixer();
    static bool TryGetAudioMixer(Ref<AudioMixer>& mixer);
    static Ref<VoiceOverPlayer> GetVoiceOverPlayer();
    // For mods, which bring voices of their own.
    static inline Callback<Ref<VoiceOverPlayer>()> VoiceOverPlayerFactory;

    static void BindAudioConfig(const Ref<AudioConfig>& config);
    void SetConfigurationReference(const Ref<AudioConfig>& config);
    // The channel is an exposed parameter of the mixer; the volume is linear.
    static void SetChannelVolume(std::string_view channel, float volume);

    static void PlayAndForget(std::string_view id);
    static Ref<SoundHandler> Play(std::string_view id, bool checkDelay = true);
    static Ref<SoundHandler> PlayAtPos(std::string_view id, Vector3 position);
    static Ref<SoundHandler> PlayAtGameObject(std::string_view id, const Ref<Transform>& obj,
                                              SpatialType spatial = SpatialType::sound3D, bool checkDelay = true);
    static void Stop(std::string_view id);
    static void StopAll();
    static void Stop(const Ref<SoundHandler>& handler);
    static void Pause(const Ref<SoundHandler>& handler);
    static void UnPause(const Ref<SoundHandler>& handler);

    // A fade that is not given is the playlist's own for starts and stops, and none for pauses.
    static List<Ref<PlaylistController>> GetPlaylistControllers();
    static Ref<PlaylistController> PlayPlaylist(std::string_view playlistId, std::optional<float> fadeDuration = {});
    static void PausePlaylist(std::string_view playlistId, float duration = 0, Ease ease = Ease::Linear);
    static void UnPausePlaylist(std::string_view playlistId, float duration = 0, Ease ease = Ease::Linear);
    static void StopPlaylist(std::string_view playlistId, std::optional<float> fadeDuration = {});
    static void StopAllPlaylistsImmediately();
    static void PlayNextTrack(std::string_view playlistId);
    static void PlayTrackInPlaylist(std::string_view trackId, std::string_view playlistId,
                                    std::optional<float> fadeDuration = {});
    static void SetWeightTrackInPlaylist(std::string_view trackId, std::string_view playlistId, float weight);
    static void AddWeightTrackInPlaylist(std::string_view trackId, std::string_view playlistId, float weight);

    const List<Ref<SoundController>>& ActiveSources() const { return activeSources; }

private:
    REFLECTED(MireAudio);

    void OnCreate() override;
    void OnFrame() override;

    void Initialize();
    void InitializeAudio3dPresets();
    void InitializeStartPool();
    void InitializePlaylists();
    void BindSharedAudioConfig();

    static Ref<SoundController> PlayIfServed(std::string_view id, bool playAndForget, bool checkDelay);
    static List<Ref<PlaylistController>> ControllersOf(std::string_view playlistId);
    Ref<SoundController> PlaySound(std::string_view id, bool playAndForget, bool checkDelay);
    bool IsValidTimePlaybackSound(std::string_view id) const;
    Ref<Sound> FindSoundOrStandIn(std::string_view id) const;
    bool LoadSound(std::string_view id, AudioSource& source) const;
    static void ApplySettingFromSample(const Sample& sample, const Sound& sound, const AudioSource& preset,
                                       AudioSource& source);
    Ref<SoundController> GetFreeSoundController();
    Ref<SoundController> CreateSoundController();

    static inline Weak<MireAudio> instance;
    static inline bool isInitialized = false;

    Weak<Transform> microphone;
    int initialPoolSize = 15;
    bool dynamic = true;  // whether the pool may grow
    float minDelayTimeBetweenSounds = 15;
    List<Ref<SoundController>> activeSources;
    List<Ref<SoundController>> inactiveSources;
    List<Ref<PlaylistController>> playlistControllers;
    OrderedMap<int, Weak<AudioSource>> audio3DSettingsPresets;  // by the value of the AudioSettings3DType
    Ref<AudioConfig> audioConfig;
    Ref<VoiceOverPlayer> voiceOverPlayer;
};

}  // namespace MirelightTechnology
