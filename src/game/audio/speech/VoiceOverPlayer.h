#pragma once

#include "engine/assets/AssetHandle.h"
#include "game/audio/VoiceID.h"

namespace engine {
class AudioClip;
}

namespace MirelightTechnology {

class VoiceClipData;

// Plays one recorded line at a time, without the silences at its ends. A line's id is the key of its text.
class VoiceOverPlayer : public Object {
public:
    static inline Callback<bool(std::string)> MuteCheck;
    static bool IsMuted(std::string id) { return MuteCheck(std::move(id)); }

    static float GetStartSilence(const Ref<AudioClip>& clip, const Ref<VoiceClipData>& data);
    static float GetPlayableClipLength(const Ref<AudioClip>& clip, const Ref<VoiceClipData>& data);
    static std::string NormalizePathForKey(std::string_view path);

    // While voice-over is off, and for a muted line, what is playing goes on.
    virtual void Play(std::string id, VoiceID voiceId = {});
    virtual void Stop();

    // Stays true after the line has ended, until the next Play or Stop.
    bool HasVoiceOver() const { return static_cast<bool>(audioClip); }
    // How long the line's bubble has to stay.
    float ClipLength() const;
    bool IsPlaying() const;
    bool IsCurrentPlayback(VoiceID voiceId, std::string_view localKey) const;
    // Whether that line is playing and its speaker can be heard at this moment.
    bool IsPlayingByLoud(VoiceID voiceId, std::string_view localKey) const;

protected:
    // For subclasses that find the clip themselves.
    void PlayLoadedClip();

    Ref<AudioClip> audioClip;
    Ref<VoiceClipData> voiceClipData;
    VoiceID currentVoiceId;
    std::string currentLocalKey;

private:
    AssetHandle handler;
    AssetHandle voiceClipDataHandler;
};

}  // namespace MirelightTechnology
