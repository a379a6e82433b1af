/*
 * Turns trigger contacts into a sound or playlist and sets a sound's volume by distance. Each
 * collider reports under its own index, the zone keeps one flag per collider, and only the change
 * between no flag and some flag starts or ends the audio. While the listener is inside, each frame
 * measures the distance to a point, line or polygon, and may move a 3D source along with it.
 * OnCreate has to number the colliders and size the flag list before the first contact is
 * reported.
 */
#include "game/audio/zones/SoundZone.h"

#include "engine/reflect/Reflect.h"
#include "game/audio/MireAudio.h"
#include "game/audio/zones/ISoundZoneRecognizable.h"
#include "game/audio/zones/SoundShape.h"
#include "game/environment/EnvironmentEngine.h"

namespace hollowmere {

REFLECT_ENUM(SoundZoneTrackType);
REFLECT_ENUM(SoundZoneType);
REFLECT_ENUM(SoundZoneValuesType);

REFLECT(SoundPoint, Behaviour) {}
REFLECT(SoundZoneCollider, Behaviour) {}

REFLECT(SoundZonePreset, Asset) {
    FIELD(type);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(curve);
}

// Only settings are listed; the state of a run, such as flags, handlers and controllers, is left
// out.
REFLECT(SoundZone, Behaviour) {
    FIELD(trackType);
    FIELD(soundId);
    FIELD(playSoundAs3DSound);
    FIELD(playlistTransitionDuration);
    FIELD(playlistTransitionEase);
    FIELD(customValue);
    FIELD(preset);
    FIELD(soundType);
    FIELD(curve);
    FIELD(minDistance);
    FIELD(maxDistance);
    FIELD(type);
    FIELD(overrideAmbientSound);
    FIELD(hardCutOverride);
    FIELD(points);
    FIELD(colliders);
    FIELD(maxMoveDistance);
}

namespace {

// Started on leaving a playlist zone when there is no earlier playlist to resume.
constexpr std::string_view DEFAULT_PLAYLIST = "gameplay";

// A listener that was switched off inside a volume still has to leave it.
bool IsListener(const Ref<Collider>& collider) {
    return static_cast<bool>(collider->GetComponentInParent<ISoundZoneRecognizable>(Inactive::Include));
}

}  // namespace

Ref<SoundZone> SoundZoneCollider::GetSoundZone() {
    // Searched for on first use and then kept; the search runs again if the weak reference has
    // become empty.
    if (!cachedSoundZone) cachedSoundZone = GetComponentInParent<SoundZone>(Inactive::Include);
    return cachedSoundZone;
}

void SoundZoneCollider::OnTriggerEnter(const Ref<Collider>& other) {
    if (IsListener(other)) GetSoundZone()->OnPlayerEnter(index);
}

void SoundZoneCollider::OnTriggerExit(const Ref<Collider>& other) {
    // The collider is tested first because IsListener uses it without a check.
    if (other && IsListener(other)) GetSoundZone()->OnPlayerExit(index);
}

void SoundZone::OnPlayerEnter(int colliderIndex) {
    isMainCameraInsideList[colliderIndex] = true;
    EnsurePlayerInside();
}

void SoundZone::OnPlayerExit(int colliderIndex) {
    isMainCameraInsideList[colliderIndex] = false;
    EnsurePlayerInside();
}

void SoundZone::OnCreate() {
    // Children are searched only when the list is empty. Points given in the settings keep their
    // order, which is the order in which a line or polygon joins them.
    if (points.IsEmpty()) points = points.From(GetComponentsInChildren<SoundPoint>(Inactive::Include));
    if (colliders.IsEmpty()) colliders = colliders.From(GetComponentsInChildren<SoundZoneCollider>(Inactive::Include));
    // The number is the collider's slot in isMainCameraInsideList, so numbering and list size must
    // come from the same colliders.
    for (int i = 0; i < colliders.Count(); ++i) colliders[i]->Initialize(i);
    isMainCameraInsideList = List<bool>(colliders.Count(), false);
}

void SoundZone::OnFrame() {
    if (!isMainCameraInsideZone) return;
    const Vector3 listener = MireAudio::GetMicrophone()->Position();
    const List<Vector3> shape =
        points.Map([](const Weak<SoundPoint>& point) { return point->GetTransform()->Position(); });

    if (type == SoundZoneType::Point) ApplyCoefByDistance(Vector3::Distance(listener, GetTransform()->Position()));
    // With too few points for its type the shape is skipped and the volume stays as it was;
    // SoundShape relies on these counts.
    if (type == SoundZoneType::Line && shape.Count() > 1) DoLineCalculations(shape, listener);
    if (type == SoundZoneType::Polygon && shape.Count() > 2) DoPolygonCalculations(shape, listener);
}

void SoundZone::OnDisable() {
    ReleaseAmbientOverride();
    // Resets the flags without going through Leave, so the next contact counts as a fresh entry.
    isMainCameraInsideList = List<bool>(colliders.Count(), false);
    isMainCameraInsideZone = false;
}

void SoundZone::OnDestroy() {
    MireAudio::Stop(soundHandler);
    // A resume time of 0 brings the earlier playlist back without a transition, and no default
    // playlist is started here.
    if (isPlaylistOn) EndPlaylist(0);
}

void SoundZone::EnsurePlayerInside() {
    const bool inside = isMainCameraInsideList.Contains(true);
    // Goes on only when the overall state changes. Passing from one volume into an overlapping one
    // gives the flags true/false, true/true, false/true, and the audio runs on undisturbed.
    if (std::exchange(isMainCameraInsideZone, inside) == inside) return;
    if (inside) {
        Enter();
    } else {
        Leave();
    }
}

void SoundZone::Enter() {
    if (overrideAmbientSound) overridden = EnvironmentEngine::Instance();
    if (overridden) overridden->PushOverrodeAmbientSound(this, soundId, !hardCutOverride);
    if (trackType == SoundZoneTrackType::Sound) StartSound();
    // The playlist can still be on after the zone was disabled. Starting it again would overwrite
    // previousPlaylistController, and the music paused the first time would not be resumed.
    if (trackType == SoundZoneTrackType::Playlist && !isPlaylistOn) StartPlaylist();
}

void SoundZone::Leave() {
    ReleaseAmbientOverride();
    MireAudio::Stop(soundHandler);
    // The sound has been stopped before the object it plays at is destroyed. The member is
    // emptied, so StartSound makes a new object next time.
    if (sound3DTransform) Destroy(std::exchange(sound3DTransform, nullptr)->GetSceneObject());
    if (!isPlaylistOn) return;

    // Has to be read before EndPlaylist, which clears the reference.
    const bool hadMusic = static_cast<bool>(previousPlaylistController);
    EndPlaylist(playlistTransitionDuration);
    if (!hadMusic) MireAudio::PlayPlaylist(DEFAULT_PLAYLIST);
}

void SoundZone::StartSound() {
    // A sound may be left from before the zone was disabled; replacing its handler without a stop
    // would lose hold of it.
    MireAudio::Stop(soundHandler);
    if (playSoundAs3DSound && !sound3DTransform) {
        sound3DTransform = New<SceneObject>("SoundTransform", GetTransform())->GetTransform();
    }
    soundHandler =
        playSoundAs3DSound ? MireAudio::PlayAtGameObject(soundId, sound3DTransform) : MireAudio::Play(soundId);
}

void SoundZone::StartPlaylist() {
    previousPlaylistController = GetActivePlaylistController();
    if (previousPlaylistController)
        previousPlaylistController->Pause(playlistTransitionDuration, playlistTransitionEase);
    playlistController = MireAudio::PlayPlaylist(soundId);
    isPlaylistOn = true;
}

void SoundZone::EndPlaylist(float resumeDuration) {
    if (playlistController) playlistController->Stop();
    if (previousPlaylistController) previousPlaylistController->UnPause(resumeDuration, playlistTransitionEase);
    playlistController = previousPlaylistController = nullptr;
    isPlaylistOn = false;
}

Ref<PlaylistController> SoundZone::GetActivePlaylistController() const {
    return MireAudio::GetPlaylistControllers().Find([&](const Ref<PlaylistController>& controller) {
        // Paused controllers are passed over: another zone may have paused one and will resume it
        // itself.
        return controller->Id() != soundId && controller->IsActive() && !controller->IsPaused();
    });
}

void SoundZone::ReleaseAmbientOverride() {
    // Clears only what this zone has pushed, so a second call, as from Leave after OnDisable, does
    // nothing.
    if (overridden) overridden->ClearOverrodeAmbientSound(this, !hardCutOverride);
    overridden = nullptr;
}

void SoundZone::DoLineCalculations(const List<Vector3>& line, Vector3 listener) {
    // Without a source to move only the distance counts, so the search around the nearest corner
    // is enough.
    if (!sound3DTransform) {
        return ApplyCoefByDistance(Vector3::Distance(listener, SoundShape::NearestOnLineByCorner(line, listener)));
    }
    const SoundShape::LinePlaces places = SoundShape::FindPlacesOnLine(line, listener, minDistance);
    // Limits the speed of the source: at 10 per second, a frame of 0.02 seconds moves it by 0.2 at
    // most.
    curPosOnLine = Math::MoveTowards(curPosOnLine, places.weighted, maxMoveDistance * Time::DeltaTime());
    // Brings the stored place back onto the line if its points have moved closer together.
    curPosOnLine = Math::Clamp(curPosOnLine, 0.0f, SoundShape::Length(line));
    sound3DTransform->SetPosition(SoundShape::PositionAtDistance(line, curPosOnLine));
    // Loudness follows the nearest place and not the source, which may lag behind or sit between
    // two segments.
    ApplyCoefByDistance(Vector3::Distance(listener, SoundShape::PositionAtDistance(line, places.nearest)));
}

void SoundZone::DoPolygonCalculations(const List<Vector3>& polygon, Vector3 listener) {
    const bool inside = SoundShape::IsInsidePolygon(polygon, listener);
    // Inside the polygon the listener is its own nearest place, so the distance is 0 and a 3D
    // source goes along with it.
    const Vector3 nearest = inside ? listener : SoundShape::NearestOnBoundary(polygon, listener);
    if (sound3DTransform) sound3DTransform->SetPosition(nearest);
    ApplyCoefByDistance(Vector3::Distance(listener, nearest));
}

void SoundZone::ApplyCoefByDistance(float distance) {
    const float min = MinDistance();
    const float max = MaxDistance();
    // Equal distances make a step in place of a ramp and would divide by zero: with both at 5, a
    // distance of 5 is still full volume.
    const bool hasRamp = max != min;
    if (distance < min || (distance == min && !hasRamp)) {
        currentVolumeCoef = 1;
    } else {
        // The share falls from 1 at the minimum to 0 at the maximum before a curve shapes it: with
        // 2 and 10, a distance of 4 gives 0.75.
        currentVolumeCoef = CalcVolumeCoef(hasRamp ? Math::Clamp01(1 - (distance - min) / (max - min)) : 0);
    }
    currentDistance = distance;
    // Only StartSound sets the handler, so the distance does not change a playlist's volume.
    if (soundHandler) soundHandler->SetVolume(currentVolumeCoef);
}

float SoundZone::CalcVolumeCoef(float coef) const {
    if (!customValue) return preset->Evaluate(coef);
    return IsCustomAndCurve() ? curve.Evaluate(coef) : coef;
}

}  // namespace hollowmere
