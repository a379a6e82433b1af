#pragma once

#include "game/audio/speech/VoiceOverPlayer.h"

namespace hollowmere {

// Plays a line from the active voice-over pack when the pack has it, and the game's own recording otherwise.
class ModdedVoiceOverPlayer : public VoiceOverPlayer {
public:
    // Makes the audio service create this player for its voice-overs. Runs once, before the first scene.
    static void RegisterFactory();

    void Play(std::string id, VoiceID voiceId = {}) override;
    void Stop() override;

private:
    bool ownsModAudioClip = false;
};

}  // namespace hollowmere
