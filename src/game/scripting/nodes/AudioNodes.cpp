// Nodes that give scripted scenes their sound.

#include "engine/animation/Ease.h"
#include "engine/reflect/Reflect.h"
#include "game/audio/AudioConfig.h"
#include "game/audio/MireAudio.h"
#include "game/audio/PlaylistController.h"
#include "game/gameflow/GameScene.h"
#include "game/gameflow/GameSettings.h"
#include "game/scripting/nodes/HMCustomFlowNode.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

// The nodes read their input ports when an action or condition runs and pass the values on to
// MireAudio. Options stored on a node decide which ports it registers, so a method must stay
// within the ports of its mode or test the port first. Two pieces of state outlive any single
// node: the saved mixer volumes, filled by an override and emptied by a restore, and the playlist
// memory, written by playing, stopping and switching tracks. A stop uses that memory to choose
// between going back to an earlier track, resuming a paused playlist and just stopping.
constexpr float FULL_VOLUME = 100;

// The mixer's music and effects volumes from before the first override since the last restore, on the settings'
// scale of 0 to 100. One pair for the whole run, shared by every graph.
struct AudioVolumes {
    float music = 0;
    float sfx = 0;
};

// The optional itself tells whether an override is in force, so callers get a reference and fill
// or empty it in place.
std::optional<AudioVolumes>& SavedVolumes() {
    static std::optional<AudioVolumes> saved;
    return saved;
}

// The mixer takes fractions, so 80 becomes 0.8. Nothing is clamped here; keeping the range is up
// to the caller.
void SetMixerVolumes(AudioVolumes volumes) {
    MireAudio::SetChannelVolume("music", volumes.music / FULL_VOLUME);
    MireAudio::SetChannelVolume("sfx", volumes.sfx / FULL_VOLUME);
}

// The id of the track that the first controller of the playlist started last; empty when there is none.
std::string LastTrackId(std::string_view playlistId) {
    for (const Ref<PlaylistController>& controller : MireAudio::GetPlaylistControllers()) {
        if (controller->Id() != playlistId) continue;
        const Ref<Track> track = controller->LastTrack();
        // A matching controller settles the answer even without a last track. The result is then
        // empty, just as for an unknown playlist.
        return track ? track->id : std::string();
    }
    return {};
}

// What every playlist node of every graph shares: a playlist started over another pauses it until it stops, and a
// playlist switched to a given track may go back to the one it played before.
struct PlaylistMemory {
    // These two belong together: the track is restored only when the playlist being stopped is the
    // one it was recorded for.
    std::string previousPlaylistId;
    std::string previousTrackId;
    std::string activePlaylistId;
    std::string pausedPlaylistId;
};

PlaylistMemory& Playlists() {
    static PlaylistMemory memory;
    return memory;
}

}  // namespace

class Flow_PlaySound final : public HMCustomFlowNode {
    REFLECTED(Flow_PlaySound);

public:
    std::string Name() const override { return stop ? "Stop Sound" : "Play Sound"; }

private:
    void RegisterPorts() override {
        AddAction([this] { Apply(); });
        soundId = AddValueInput<std::string>("SoundId");
        // With getSelfWgoForPosition the place comes from SelfWgoData, so no port is made and
        // Target has to test for it.
        if (atPosition && !getSelfWgoForPosition) position = AddValueInput<Ref<Transform>>("Position");
    }

    void Apply() const {
        const std::string id = soundId.Value();
        if (stop) {
            MireAudio::Stop(id);
            return;
        }
        // Null covers both a node that is not positional and a place that could not be found.
        const Ref<Transform> target = atPosition ? Target() : nullptr;
        if (target) {
            MireAudio::PlayAtGameObject(id, target);
        } else {
            MireAudio::Play(id);
        }
    }

    // Without a place to sound from, the sound plays flat.
    Ref<Transform> Target() const {
        if (getSelfWgoForPosition) {
            const Ref<WgoData> self = SelfWgoData();
            // The record can exist without a view, and only the view has a transform. Either gap
            // falls through to the port check below.
            const Ref<Wgo> view = self ? GameScene::GetWgoViewGlobal(self->UniqueId()) : nullptr;
            if (view) return view->GetTransform();
        }
        return position ? position.Value() : nullptr;
    }

    bool stop = false;
    bool atPosition = false;
    bool getSelfWgoForPosition = false;
    ValueInput<std::string> soundId;
    ValueInput<Ref<Transform>> position;
};
REFLECT(Flow_PlaySound, HMCustomFlowNode) {
    FIELD(stop);
    FIELD(atPosition);
    FIELD(getSelfWgoForPosition);
}

class Flow_PlaylistControl final : public HMCustomFlowNode {
public:
    enum class ControlType {
        Play = 0,
        Pause = 1,
        Stop = 2,
        NextTrack = 3,
        PlayTrack = 4,
        SetWeight = 5,
        AddWeight = 6,
        PauseWithEase = 7,
        UnPause = 8,
        UnPauseWithEase = 9
    };

    std::string Name() const override {
        std::string caption = Format("{0} \n<color=#58BF2B>{1}</color>", "Playlist Control", controlType);
        if (!playlistId || playlistId.Value().empty()) caption += "<color=#F73B3B>\nPlaylistId is NULL</color>";
        return caption;
    }

private:
    REFLECTED(Flow_PlaylistControl);

    void RegisterPorts() override {
        AddAction([this] { Control(playlistId.Value()); });
        playlistId = AddValueInput<std::string>("PlaylistId");
        // Each control type gets the ports that its branch in Control reads, so a new type needs a
        // look at both switches. The default serves Play, Pause and UnPause.
        switch (controlType) {
            case ControlType::Stop:
                restorePreviousTrack = AddValueInput<bool>("restorePreviousTrack");
                duration = AddValueInput<float>("duration");
                break;
            case ControlType::NextTrack: break;
            case ControlType::PlayTrack:
                trackId = AddValueInput<std::string>("trackId");
                duration = AddValueInput<float>("duration");
                break;
            case ControlType::SetWeight:
            case ControlType::AddWeight:
                trackId = AddValueInput<std::string>("trackId");
                weight = AddValueInput<float>("weight");
                break;
            case ControlType::PauseWithEase:
            case ControlType::UnPauseWithEase:
                duration = AddValueInput<float>("duration");
                ease = AddValueInput<Ease>("ease");
                break;
            default: duration = AddValueInput<float>("duration"); break;
        }
    }

    void Control(const std::string& id) const {
        switch (controlType) {
            case ControlType::Play: Play(id); return;
            case ControlType::Pause: MireAudio::PausePlaylist(id, Duration()); return;
            case ControlType::Stop: Stop(id); return;
            case ControlType::NextTrack: MireAudio::PlayNextTrack(id); return;
            case ControlType::PlayTrack: PlayTrack(id); return;
            case ControlType::SetWeight:
                MireAudio::SetWeightTrackInPlaylist(trackId.Value(), id, weight.Value());
                return;
            case ControlType::AddWeight:
                MireAudio::AddWeightTrackInPlaylist(trackId.Value(), id, weight.Value());
                return;
            case ControlType::PauseWithEase: MireAudio::PausePlaylist(id, Duration(), EaseIfFading()); return;
            case ControlType::UnPauseWithEase: MireAudio::UnPausePlaylist(id, Duration(), EaseIfFading()); return;
            case ControlType::UnPause: MireAudio::UnPausePlaylist(id, Duration()); return;
        }
    }

    // Nothing, or less, applies at once.
    float Duration() const {
        // A port that was not registered counts as zero, and a negative value is raised to zero:
        // -2 gives 0, 1.5 stays 1.5.
        const float seconds = duration ? duration.Value() : 0;
        return seconds > 0 ? seconds : 0;
    }

    // The ease port exists only for the two WithEase types, so only they may call this. Without a
    // fade the port is not read.
    Ease EaseIfFading() const { return Duration() > 0 ? ease.Value() : Ease::Linear; }

    // Only a playlist that another play node started is paused under this one.
    void Play(const std::string& id) const {
        // A failed start leaves the memory alone, so the playlist that was active is neither
        // paused nor forgotten.
        if (!MireAudio::PlayPlaylist(id, Duration())) return;
        PlaylistMemory& memory = Playlists();
        // Playing the active playlist again must not pause it. If "town" is active and "cave" is
        // played, "town" is paused and remembered, and stopping "cave" resumes it.
        if (!memory.activePlaylistId.empty() && memory.activePlaylistId != id) {
            MireAudio::PausePlaylist(memory.activePlaylistId, Duration());
            memory.pausedPlaylistId = memory.activePlaylistId;
        }
        memory.activePlaylistId = id;
    }

    void Stop(const std::string& id) const {
        PlaylistMemory& memory = Playlists();
        const bool restores = restorePreviousTrack.Value();
        // A stop that does not restore drops the remembered track, whichever playlist it belongs
        // to.
        if (!restores) {
            memory.previousPlaylistId.clear();
            memory.previousTrackId.clear();
        } else if (!memory.previousTrackId.empty() && memory.previousPlaylistId == id) {
            // The memory is emptied before the track starts, so a switch is undone once; a second
            // restoring stop finds nothing and stops the playlist. The playlist goes on playing
            // here, so the active and paused ids stay as they are.
            const std::string formerTrack = std::exchange(memory.previousTrackId, std::string());
            memory.previousPlaylistId.clear();
            MireAudio::PlayTrackInPlaylist(formerTrack, id, 0.0f);
            return;
        }
        MireAudio::StopPlaylist(id, Duration());
        if (memory.activePlaylistId != id) return;
        // The paused id moves up and its slot is emptied, so the same playlist is not resumed
        // twice. With nothing paused, the active id becomes empty as well.
        memory.activePlaylistId = std::exchange(memory.pausedPlaylistId, std::string());
        if (!memory.activePlaylistId.empty()) MireAudio::UnPausePlaylist(memory.activePlaylistId, Duration());
    }

    void PlayTrack(const std::string& id) const {
        const std::string wanted = trackId.Value();
        const std::string current = id.empty() ? std::string() : LastTrackId(id);
        // Asking for the track that is already the last one keeps the older memory, so a repeated
        // call does not lose the way back. Going from "dawn" to "dusk" to "night" leaves "dusk"
        // remembered.
        if (!current.empty() && current != wanted) {
            Playlists().previousPlaylistId = id;
            Playlists().previousTrackId = current;
        }
        MireAudio::PlayTrackInPlaylist(wanted, id, Duration());
    }

    ControlType controlType = ControlType::Play;
    ValueInput<std::string> playlistId;
    ValueInput<bool> restorePreviousTrack;
    ValueInput<float> duration;
    ValueInput<std::string> trackId;
    ValueInput<float> weight;
    ValueInput<Ease> ease;
};
REFLECT_ENUM(Flow_PlaylistControl::ControlType);
REFLECT(Flow_PlaylistControl, HMCustomFlowNode) { FIELD(controlType); }

class Flow_CurrentTrackEquals final : public HMCustomFlowNode {
    void RegisterPorts() override {
        AddCondition(
            [this] {
                const std::string current = LastTrackId(playlistId.Value());
                // Without a current track the answer is No, even when the TrackId port is empty
                // too.
                return !current.empty() && current == trackId.Value();
            },
            "Yes", "No");
        playlistId = AddValueInput<std::string>("PlaylistId");
        trackId = AddValueInput<std::string>("TrackId");
    }

    ValueInput<std::string> playlistId;
    ValueInput<std::string> trackId;
};
REFLECT(Flow_CurrentTrackEquals, HMCustomFlowNode) {}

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
        // Only the first override records the settings. With stored volumes of 80 and 60,
        // overriding to 20 and 20 and then to 0 and 0 still restores 80 and 60.
        if (!SavedVolumes()) {
            const Ref<GameSettings> settings = GameSettings::Instance();
            SavedVolumes() = AudioVolumes{settings->musicVolume, settings->sfxVolume};
        }
        SetMixerVolumes({musicVolume.Value(), sfxVolume.Value()});
    }

    static void Restore() {
        if (!SavedVolumes()) return;
        // Taking the pair out also empties the memory, so a second restore does nothing and the
        // next override records the settings afresh.
        SetMixerVolumes(*std::exchange(SavedVolumes(), std::nullopt));
    }

    bool restore = false;
    ValueInput<float> musicVolume;
    ValueInput<float> sfxVolume;
};
REFLECT(Flow_OverrideAudioSettings, HMCustomFlowNode) { FIELD(restore); }

}  // namespace hollowmere
