/*
 * Tries the pack's clip first and falls back to the base player when there is none. A flag
 * remembers whether the current clip came from the pack loader, so that stopping gives back only
 * such a clip.
 */
#include "game/mods/ModdedVoiceOverPlayer.h"

#include "game/audio/MireAudio.h"
#include "game/audio/speech/VoiceOverSettings.h"
#include "game/mods/VoiceOverModLoader.h"

namespace hollowmere {

void ModdedVoiceOverPlayer::RegisterFactory() {
    MireAudio::VoiceOverPlayerFactory = {Unowned, [] { return Ref<VoiceOverPlayer>(New<ModdedVoiceOverPlayer>()); }};
}

void ModdedVoiceOverPlayer::Play(std::string id, VoiceID voiceId) {
    if (!VoiceOverSettings::IsEnabled() || IsMuted(id)) return;
    Stop();

    if (!VoiceOverModLoader::TryLoadClip(id, audioClip)) return VoiceOverPlayer::Play(std::move(id), voiceId);

    // A pack's recording plays whole: it brings no timing data.
    ownsModAudioClip = true;
    voiceClipData = nullptr;
    currentLocalKey = std::move(id);
    currentVoiceId = voiceId;
    PlayLoadedClip();
}

void ModdedVoiceOverPlayer::Stop() {
    // Held before the base class stops, so the release below does not depend on what that leaves
    // in `audioClip`.
    Ref<AudioClip> packClip = ownsModAudioClip ? audioClip : nullptr;
    VoiceOverPlayer::Stop();
    VoiceOverModLoader::ReleaseClip(packClip);
    ownsModAudioClip = false;
}

}  // namespace hollowmere
