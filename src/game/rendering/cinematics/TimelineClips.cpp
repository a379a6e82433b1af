/*
 * Lets a timeline add an object to the world data or set the time of day. Each clip asset passes
 * its behaviour through PlayableCopyOf, and ProcessFrame of the resulting behaviour does the work
 * while the clip runs. Adding happens once per entry, guarded by hasFired, whereas the time of day
 * is set again on each processed frame.
 */
#include "game/rendering/cinematics/TimelineClips.h"

#include "engine/reflect/Reflect.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/gameflow/MainGame.h"
#include "game/player/PlayerData.h"
#include "game/rendering/timeline/PlayableCopy.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldData.h"

namespace hollowmere {

REFLECT(AddWgoDataBehaviour, ClipBehaviour) {
    FIELD(wgoId);
    FIELD(customTag);
    FIELD(useBindingPosition);
    FIELD(position);
    FIELD(gameSceneId);
}

REFLECT(AddWgoDataClip, ClipAsset) { FIELD(behaviour); }

REFLECT(EnvironmentControlBehaviour, ClipBehaviour) {
    FIELD(setTime);
    FIELD(timeOfDay);
}

REFLECT(EnvironmentControlClip, ClipAsset) { FIELD(behaviour); }

Ref<ClipBehaviour> AddWgoDataClip::CreatePlayable(const Ref<TimelineDirector>&) { return PlayableCopyOf(behaviour); }

Ref<ClipBehaviour> EnvironmentControlClip::CreatePlayable(const Ref<TimelineDirector>&) {
    return PlayableCopyOf(behaviour);
}

void AddWgoDataBehaviour::ProcessFrame(const ClipFrame& frame, const Ref<Object>& bound) {
    if (hasFired || frame.weight <= 0) return;
    // Set before the checks below, so a frame without an id or world data also counts as the one
    // firing until OnBehaviourPause.
    hasFired = true;
    const Ref<Transform> binding = As<Transform>(bound);
    // Without a binding, or with one that is not a Transform, the clip's own position is used.
    const Vector3 place = useBindingPosition && binding ? binding->Position() : position;
    const Ref<WorldData> world = MainGame::GetWorldData();
    if (wgoId.empty() || !world) return;
    Ref<WgoData> added;
    world->AddWgoData(wgoId, place, TargetSceneId(), customTag, added, false);
}

// The clip's own scene wins, then the player's current scene, and last the entry scene.
std::string AddWgoDataBehaviour::TargetSceneId() const {
    if (!gameSceneId.empty()) return gameSceneId;
    const Ref<PlayerData> player = MainGame::GetPlayerData();
    if (player && !player->currentGameSceneId.empty()) return player->currentGameSceneId;
    return MainGame::EntrySceneToLoad();
}

// Entering the clip again adds another object.
void AddWgoDataBehaviour::OnBehaviourPause(const ClipFrame&) { hasFired = false; }

void EnvironmentControlBehaviour::ProcessFrame(const ClipFrame&, const Ref<Object>&) {
    const Ref<EnvironmentEngine> clock = EnvironmentEngine::Instance();
    if (!clock) return;
    if (!isInitialStateSaved) {
        // Taken before the first SetTimeOfDay below, so it holds the time from before the clip
        // changed it.
        initialTimeOfDay = clock->timeOfDay;
        isInitialStateSaved = true;
    }
    if (setTime) clock->SetTimeOfDay(timeOfDay);
}

}  // namespace hollowmere
