#pragma once

#include <array>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace MirelightTechnology {
class Pool;
}

namespace hollowmere {

// Sprays tech points into the world, one every `period`, each pushed towards the player.
class TechPointsSpawner : public Behaviour {
public:
    // The kinds of point, in the order of `TechDef::FlyingReses`.
    enum class Type { R, G, B, H };
    static constexpr std::string_view TEMPLATE = "templates/drops/TechPointsSpawner";

    static const List<Weak<TechPointsSpawner>>& ActiveSpawners() { return activeSpawners; }
    // Takes a spawner from its pool and starts it at the position in the player's scene.
    static void CreateSpawner(Vector3 position, int r, int g, int b, int h);
    static void FlushPendingAsWorldDrops();
    void Spawn(std::string worldId, int r, int g, int b, int h);
    // Everything not yet emitted lands at once, without a push.
    void FlushRemainingAsWorldDrops();
    void TestSpawn();

    // The kind emitted after a first pick of 0 to 2: that kind or the next two in the cycle that still have points
    // left.
    static std::optional<Type> KindToEmit(int firstPick, const std::array<int, 4>& left);

private:
    REFLECTED(TechPointsSpawner);

    void OnFrame() override;
    void SpawnTechPoint(Type type, bool applyImpulse);
    void OnDoneSpawning();

    float period = 0.1F;     // seconds between two points
    Vector2 force{1.5F, 3};  // range of the push
    float deltaAngle = 60;   // degrees of spread round the direction to the player
    bool releaseAfterSpawn = true;
    int testR = 1;
    int testG = 1;
    int testB = 1;
    int testH = 1;
    std::array<int, 4> needSpawn{};
    bool spawning = false;
    float dt = 0;
    std::string worldId;

    static inline Weak<Pool> pool;
    static inline List<Weak<TechPointsSpawner>> activeSpawners;
};

}  // namespace hollowmere
