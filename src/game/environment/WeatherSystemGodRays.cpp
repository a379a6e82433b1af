/*
 * Spawns, moves and retires the god rays. TryStartGodRays judges a change of weather and starts a
 * routine that adds the missing rays one at a time; UpdateGodRays then keeps each ray at its
 * offset from the centre until its time is up, and ReleaseGodRay puts it away for reuse. Pausing
 * or clearing the weather ends both the routine and the rays through StopGodRays.
 */
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/environment/EnvironmentEngine.h"
#include "game/environment/WeatherSystem.h"
#include "game/gameflow/MainGame.h"
#include "game/rendering/camera/CameraController.h"
#include "game/rendering/camera/CameraSystem.h"

// Shafts of light that follow the player for a while when rain stops in daytime.

namespace hollowmere {

void WeatherSystem::TryStartGodRays(const std::string& fromState, const std::string& toState) {
    if (isWeatherPaused) return;
    // Matches a part of the name in any case, so "LightRain" counts as rain. The word must be
    // given in lower case.
    const auto mentions = [](const std::string& name, std::string_view word) {
        return Strings::ToLower(name).find(word) != std::string::npos;
    };
    if (!mentions(fromState, "rain") || mentions(toState, "rain") || mentions(toState, "mist")) return;
    const Ref<EnvironmentEngine> clock = Scenes::FindComponent<EnvironmentEngine>();
    // Without a clock the time is -1, which falls below the default window, so no rays start.
    const float time = clock ? clock->timeOfDay : -1;
    if (time < godRaysTimeMin || time >= godRaysTimeMax) return;

    // A routine still running would add its own rays to the new ones and pass the limit.
    if (godRaysSpawnRoutine.IsRunning()) StopRoutine(godRaysSpawnRoutine);
    // Rays still alive count toward the total: with 2 of 5 showing, 3 more are spawned.
    const int missing = godRaysCount - activeGodRays.Count();
    if (missing > 0) godRaysSpawnRoutine = StartRoutine(SpawnGodRays(missing));
}

Routine WeatherSystem::SpawnGodRays(int count) {
    for (int spawned = 0; spawned < count; spawned++) {
        while (MainGame::IsGamePaused()) co_await NextFrame();
        SpawnGodRay();
        // No wait follows the last ray: 5 rays have 4 waits, 0.8 to 3.2 seconds in all.
        if (spawned == count - 1) break;
        float wait = Random::Range(GOD_RAY_SPAWN_INTERVAL_MIN, GOD_RAY_SPAWN_INTERVAL_MAX);
        while (wait > 0) {
            co_await NextFrame();
            // Paused frames don't use up the wait.
            if (!MainGame::IsGamePaused()) wait -= Time::DeltaTime();
        }
    }
    godRaysSpawnRoutine = {};
}

void WeatherSystem::SpawnGodRay() {
    if (!godRaysTemplate) return;
    const Vector2 circle = Random::InsideUnitCircle() * godRaysRange;
    // The offset lies flat around the centre: a circle point of (0.5, -0.2) with a range of 10
    // gives (5, 0, -2).
    const Vector3 offset(circle.x, 0, circle.y);
    Ref<SceneObject> ray;
    if (!cachedGodRays.IsEmpty()) {
        ray = cachedGodRays.Last();
        cachedGodRays.RemoveAt(cachedGodRays.Count() - 1);
    } else {
        ray = Instantiate(godRaysTemplate, GetTransform());
    }
    ray->GetTransform()->SetParent(GetTransform());
    ray->GetTransform()->SetPosition(GodRaysCentre() + offset);
    ray->SetActive(true);
    activeGodRays.Add(ray);
    activeGodRaysLifeTimes.Add(godRaysLifeTime);
    activeGodRaysOffsets.Add(offset);
}

// Takes the first that exists: the active camera's target, the world camera, then this object.
Vector3 WeatherSystem::GodRaysCentre() const {
    const Ref<CameraSystem> cameras = CameraSystem::Instance();
    if (cameras) {
        const Ref<CameraController> controller = cameras->ActiveCameraController();
        if (const Ref<Transform> target = controller ? controller->Target() : nullptr) return target->Position();
        if (const Ref<Camera> camera = cameras->WorldCamera()) return camera->GetTransform()->Position();
    }
    return GetTransform()->Position();
}

void WeatherSystem::UpdateGodRays(float deltaTime) {
    if (activeGodRays.IsEmpty()) return;
    const Vector3 centre = GodRaysCentre();
    // Runs backwards because ReleaseGodRay removes the entry at index, which shifts only those
    // already visited.
    for (int index = activeGodRays.Count() - 1; index >= 0; index--) {
        if (const Ref<SceneObject> ray = activeGodRays[index])
            ray->GetTransform()->SetPosition(centre + activeGodRaysOffsets[index]);
        activeGodRaysLifeTimes[index] -= deltaTime;
        if (activeGodRaysLifeTimes[index] <= 0) ReleaseGodRay(index);
    }
}

void WeatherSystem::ReleaseGodRay(int index) {
    const Ref<SceneObject> ray = activeGodRays[index];
    activeGodRays.RemoveAt(index);
    activeGodRaysLifeTimes.RemoveAt(index);
    activeGodRaysOffsets.RemoveAt(index);
    // A ray that no longer exists still loses its three entries but isn't kept for reuse.
    if (!ray) return;
    ray->SetActive(false);
    cachedGodRays.Add(ray);
}

void WeatherSystem::StopGodRays() {
    if (godRaysSpawnRoutine.IsRunning()) StopRoutine(godRaysSpawnRoutine);
    godRaysSpawnRoutine = {};
    while (!activeGodRays.IsEmpty()) ReleaseGodRay(activeGodRays.Count() - 1);
}

}  // namespace hollowmere
