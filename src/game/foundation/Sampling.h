#pragma once

#include "game/Prelude.h"

namespace MirelightTechnology {

// A random source with a seed of its own.
class MireRandom {
public:
    // Without a seed, one is drawn from the shared source.
    explicit MireRandom(std::optional<int> givenSeed = {});

    int Seed() const { return seed; }

    // Leaves out `max`. It rounds, so `min` is half as likely as the others and `max - 1` half as likely again.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    int seed;
    RandomGenerator random;
};

}  // namespace MirelightTechnology

namespace hollowmere {

// Scatters points in a box that starts at the origin, no two closer than a radius. Good for one call of `Samples`.
class PoissonDiskSampler3D {
public:
    PoissonDiskSampler3D(float width, float height, float depth, float radius);

    List<Vector3> Samples();

    Vector3 AddSample(Vector3 point);
    bool IsFarEnough(Vector3 point) const;
    static Vector3 GenerateRandomPointAround(Vector3 point, float minDist);
    static bool IsContains(Vector3 point, Vector3 area);

private:
    using GridPos = Vector3Int;

    static constexpr int ATTEMPTS = 30;  // around one active sample, before it is retired

    std::optional<Vector3> FindRoomAround(Vector3 point) const;
    GridPos CellOf(Vector3 point) const;
    int IndexOf(GridPos cell) const;

    Vector3 cube;
    float radius2;
    float cellSize;  // its diagonal is the radius, so a cell holds one sample at most
    GridPos gridSize;
    List<std::optional<Vector3>> grid;
    List<Vector3> activeSamples;
};

}  // namespace hollowmere
