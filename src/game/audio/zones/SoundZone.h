#pragma once

#include "engine/animation/Ease.h"
#include "engine/physics/Contacts.h"
#include "game/audio/PlaylistController.h"
#include "game/audio/SoundHandler.h"

namespace hollowmere {

class EnvironmentEngine;
class SoundZone;

enum class SoundZoneTrackType { Sound, Playlist, None };
enum class SoundZoneType { Point, Line, Polygon };
enum class SoundZoneValuesType { Linear, Curve };

// Marks one point of a zone's shape.
class SoundPoint : public Behaviour {};

// How loudness falls with distance, for zones that share it.
class SoundZonePreset : public Asset {
public:
    float Evaluate(float coef) const { return type == SoundZoneValuesType::Curve ? curve.Evaluate(coef) : coef; }

    SoundZoneValuesType type = SoundZoneValuesType::Linear;
    float minDistance = 0;
    float maxDistance = 0;
    Curve curve;
};

// One trigger volume of the zone above it.
class SoundZoneCollider : public Behaviour, public ITriggerListener {
public:
    void Initialize(int slot) { index = slot; }
    Ref<SoundZone> GetSoundZone();

private:
    void OnTriggerEnter(const Ref<Collider>& other) override;
    void OnTriggerExit(const Ref<Collider>& other) override;

    int index = 0;
    Weak<SoundZone> cachedSoundZone;
};

// Plays a sound, as loud as its shape is near, or a playlist, while the listener is inside one of its volumes.
class SoundZone : public Behaviour {
public:
    void OnPlayerEnter(int colliderIndex);
    void OnPlayerExit(int colliderIndex);

    float MinDistance() const { return customValue ? minDistance : preset->minDistance; }
    float MaxDistance() const { return customValue ? maxDistance : preset->maxDistance; }
    bool PlaySoundAs3DSound() const { return playSoundAs3DSound; }
    bool OverrideAmbientSound() const { return overrideAmbientSound; }
    bool IsCustomAndCurve() const { return customValue && soundType == SoundZoneValuesType::Curve; }
    float CurrentVolumeCoef() const { return currentVolumeCoef; }

private:
    REFLECTED(SoundZone);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void EnsurePlayerInside();
    void Enter();
    void Leave();
    void StartSound();
    void StartPlaylist();
    void EndPlaylist(float resumeDuration);
    Ref<PlaylistController> GetActivePlaylistController() const;
    void ReleaseAmbientOverride();

    void DoLineCalculations(const List<Vector3>& line, Vector3 listener);
    void DoPolygonCalculations(const List<Vector3>& polygon, Vector3 listener);
    void ApplyCoefByDistance(float distance);
    float CalcVolumeCoef(float coef) const;

    SoundZoneTrackType trackType = SoundZoneTrackType::Sound;
    std::string soundId;  // also the playlist's id, and the loop that overrides the ambience
    bool playSoundAs3DSound = false;
    float playlistTransitionDuration = 2;
    Ease playlistTransitionEase = Ease::InOutSine;
    bool customValue = true;  // the distances and the curve are the zone's own, not the preset's
    Ref<SoundZonePreset> preset;
    SoundZoneValuesType soundType = SoundZoneValuesType::Linear;
    Curve curve;
    float minDistance = 0;
    float maxDistance = 0;
    SoundZoneType type = SoundZoneType::Line;
    bool overrideAmbientSound = false;
    bool hardCutOverride = false;
    List<Weak<SoundPoint>> points;  // both are found among the children when none are given
    List<Weak<SoundZoneCollider>> colliders;
    float maxMoveDistance = 10;  // of the source along a line, in a second

    List<bool> isMainCameraInsideList;  // by the index of the volume
    bool isMainCameraInsideZone = false;
    bool isPlaylistOn = false;  // outlasts disabling, which forgets where the listener is
    float currentDistance = 0;
    float currentVolumeCoef = 0;
    float curPosOnLine = 0;
    Ref<SoundHandler> soundHandler;
    Weak<PlaylistController> playlistController;
    Weak<PlaylistController> previousPlaylistController;
    Weak<Transform> sound3DTransform;
    Weak<EnvironmentEngine> overridden;  // set while this zone replaces its ambience
};

}  // namespace hollowmere
