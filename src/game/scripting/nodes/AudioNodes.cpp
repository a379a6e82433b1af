// Nodes that give scripted scenes their sound.

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/gameflow/GameSettings.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"

namespace hollowmere {

namespace {

constexpr float FULL_VOLUME = 100;

// The mixer's music and effects volumes from before the first override since the last restore, on the settings'
// scale of 0 to 100. One pair for the whole run, shared by every graph.
struct AudioVolumes {
    float music = 0;
    float sfx = 0;
};

std::optional<AudioVolumes>& SavedVolumes() {
    static std::optional<AudioVolumes> saved;
    return saved;
}

void SetMixerVolumes(AudioVolumes volumes) {
    MireAudio::SetChannelVolume("music", volumes.music / FULL_VOLUME);
    MireAudio::SetChannelVolume("sfx", volumes.sfx / FULL_VOLUME);
}

}  // namespace

// An override reaches only the mixer and never the stored settings, so that quitting before the restore cannot cost
// the player the volumes they chose.
class Flow_OverrideAudioSettings final : public HMCustomFlowNode {
    REFLECTED(Flow_OverrideAudioSettings);

public:
    std::string Name() const override { return restore ? "Restore Audio Settings" : "Override Audio Settings"; }

private:
    void RegisterPorts() override {
        AddAction([this] { restore ? Restore() : Override(); });
        if (!restore) {
            musicVolume = AddValueInput<float>("MusicVolume");
            sfxVolume = AddValueInput<float>("SfxVolume");
        }
    }

    void Override() const {
        if (!SavedVolumes()) {
            const Ref<GameSettings> settings = GameSettings::Instance();
            SavedVolumes() = AudioVolumes{settings->musicVolume, settings->sfxVolume};
        }
        SetMixerVolumes({musicVolume.Value(), sfxVolume.Value()});
    }

    static void Restore() {
        if (!SavedVolumes()) return;
        SetMixerVolumes(*std::exchange(SavedVolumes(), std::nullopt));
    }

    bool restore = false;
    ValueInput<float> musicVolume;
    ValueInput<float> sfxVolume;
};
REFLECT(Flow_OverrideAudioSettings, HMCustomFlowNode) { FIELD(restore); }

}  // namespace hollowmere
