#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/gameflow/GameSettingsModes.h"

// A short taste of recorded speech or of mumbling, for the settings window.
namespace hollowmere::VoiceOverModePreview {

// Starts loading the recording.
void Warmup();
// The preview runs as a routine of the host, and replaces the one before.
void Play(VoiceOverMode mode, const Ref<Behaviour>& host);
void Stop(const Ref<Behaviour>& host);

}  // namespace hollowmere::VoiceOverModePreview
