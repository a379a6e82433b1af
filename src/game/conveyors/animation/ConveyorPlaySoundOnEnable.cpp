/*
 * Gives the conveyor sound system one entry for this piece, registered on enabling and taken back
 * on disabling or destruction.
 */
#include "game/conveyors/animation/ConveyorPlaySoundOnEnable.h"

#include "engine/reflect/Reflect.h"

namespace hollowmere {

REFLECT(ConveyorPlaySoundOnEnable, PlaySoundOnEnable) { FIELD(massMultiplier); }

void ConveyorPlaySoundOnEnable::SetMassMultiplier(float value) {
    massMultiplier = value;
    if (soundSource) soundSource->massMultiplier = value;
}

const Ref<ConveyorSoundSystem::SourceEntry>& ConveyorPlaySoundOnEnable::SoundSource() {
    if (!soundSource) {
        soundSource = New<ConveyorSoundSystem::SourceEntry>();
        soundSource->piece = this;
    }
    // Copied at each call: a new sound id reaches the entry only here, while SetMassMultiplier
    // also writes the weight straight through.
    soundSource->massMultiplier = massMultiplier;
    soundSource->soundId = soundId;
    return soundSource;
}

void ConveyorPlaySoundOnEnable::OnEnable() { ConveyorSoundSystem::Instance()->Register(SoundSource()); }

void ConveyorPlaySoundOnEnable::OnDisable() { LeaveSoundSystem(); }

void ConveyorPlaySoundOnEnable::OnDestroy() { LeaveSoundSystem(); }

void ConveyorPlaySoundOnEnable::LeaveSoundSystem() {
    const Ref<ConveyorSoundSystem> system = ConveyorSoundSystem::Registered();
    // Disabling and destruction may both come here; Unregister ignores an entry it no longer
    // knows.
    if (system && soundSource) system->Unregister(soundSource);
}

}  // namespace hollowmere
