/*
 * Holds gravity and the table of layers that ignore each other, and passes syncs, steps and
 * interpolation on to the physics world. LoadSettings overwrites gravity and adds ignored layers
 * to the table; without a settings asset both stay as they are.
 */
#include "engine/physics/Physics.h"

#include <bitset>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/physics/World.h"
#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(PhysicsSettings, Asset) {
    FIELD(gravity);
    FIELD(ignoredLayers);
}

namespace Physics {

namespace {

Vector3 gravity{0, -9.81f, 0};
std::array<std::bitset<SceneObject::LAYER_COUNT>, SceneObject::LAYER_COUNT> ignoredByLayer;

}  // namespace

Vector3 Gravity() { return gravity; }

bool LayersInteract(int a, int b) { return !ignoredByLayer.at(a).test(b); }

void IgnoreLayerCollision(int a, int b, bool ignore) {
    // Both directions are set, so one entry is enough: ignoring 2 and 5 also answers for 5 and 2.
    // A layer out of range throws.
    ignoredByLayer.at(a).set(b, ignore);
    ignoredByLayer.at(b).set(a, ignore);
}

void SyncTransforms() { physics::World::Get().Sync(); }

void LoadSettings() {
    const Ref<PhysicsSettings> settings = Assets::LoadByTypeName<PhysicsSettings>();
    if (!settings) return;
    gravity = settings->gravity;
    for (const auto& [layer, others] : settings->ignoredLayers) {
        for (const int other : others) IgnoreLayerCollision(layer, other);
    }
}

void Step(float seconds) { physics::World::Get().Step(seconds); }

void Interpolate() { physics::World::Get().Interpolate(Time::PhysicsStepShare()); }

}  // namespace Physics

}  // namespace engine
