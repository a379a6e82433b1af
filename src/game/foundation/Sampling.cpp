/*
 * Offers a random source with its own seed, and scatters points in a box by growing outwards from
 * points already placed. `Samples` drops one point, then keeps picking an active point and asks
 * `FindRoomAround` for a neighbour. A find goes through `AddSample` into both the active list and
 * the grid, and a failure retires the active point. The grid lets `IsFarEnough` look at nearby
 * cells instead of at the whole result. The sampler draws from the shared `Random`, so the seed of
 * a `MireRandom` has no effect on it.
 */
#include "game/foundation/Sampling.h"

namespace MirelightTechnology {

// `seed` must stay declared before `random`, because members are initialised in the order of
// declaration and the generator is built from it.
MireRandom::MireRandom(std::optional<int> givenSeed)
    : seed(givenSeed ? *givenSeed : Random::Range(Math::MIN_INT, Math::MAX_INT)), random(seed) {}

int MireRandom::Range(int min, int max) {
    const float drawn =
        static_cast<float>(max - min) * static_cast<float>(random.NextDouble()) + static_cast<float>(min);
    const int rounded = Math::RoundToInt(drawn);
    // A draw can round up to the excluded end: for 0 to 3, a draw of 2.7 rounds to 3 and comes
    // back as 2.
    return rounded == max ? max - 1 : rounded;
}

float MireRandom::Range(float min, float max) { return (max - min) * static_cast<float>(random.NextDouble()) + min; }

}  // namespace MirelightTechnology

namespace hollowmere {
namespace {

constexpr float SQUARE_ROOT_OF_3 = 1.7320508f;
constexpr float FULL_TURN = 2 * Math::PI;
// Two cells are 2 / 1.732, about 1.15 radii, long, so looking that far to either side covers the
// radius. One cell would reach only 0.58 of it.
constexpr int CELLS_WITHIN_RADIUS = 2;

}  // namespace

PoissonDiskSampler3D::PoissonDiskSampler3D(float width, float height, float depth, float radius)
    : cube(width, height, depth),
      radius2(radius * radius),
      cellSize(radius / SQUARE_ROOT_OF_3),
      gridSize(Math::CeilToInt(width / cellSize), Math::CeilToInt(height / cellSize),
               Math::CeilToInt(depth / cellSize)),
      grid(gridSize.x * gridSize.y * gridSize.z, std::nullopt) {
    for (int cells : {gridSize.x, gridSize.y, gridSize.z}) Log::Message(ToString(cells));
}

List<Vector3> PoissonDiskSampler3D::Samples() {
    const Vector3 fractions{Random::Value(), Random::Value(), Random::Value()};
    List<Vector3> samples = {AddSample(Vector3::Scale(fractions, cube))};
    while (!activeSamples.IsEmpty()) {
        const int index = Random::Range(0, activeSamples.Count());
        if (const std::optional<Vector3> point = FindRoomAround(activeSamples[index])) {
            samples.Add(AddSample(*point));
        } else {
            // The last entry fills the gap, so nothing has to shift. The order of the active list
            // doesn't matter, as the pick is random.
            activeSamples[index] = activeSamples.Last();
            activeSamples.TakeLast();
        }
    }
    return samples;
}

Vector3 PoissonDiskSampler3D::AddSample(Vector3 point) {
    activeSamples.Add(point);
    grid[IndexOf(CellOf(point))] = point;
    return point;
}

// Searches at most 5 cells along each axis, fewer at the faces where `CellOf` clamps. A distance
// of exactly the radius is accepted, and squares are compared to save the root.
bool PoissonDiskSampler3D::IsFarEnough(Vector3 point) const {
    const Vector3 reach = Vector3::ONE * (cellSize * CELLS_WITHIN_RADIUS);
    const GridPos first = CellOf(point - reach);
    const GridPos last = CellOf(point + reach);
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const std::optional<Vector3>& sample = grid[IndexOf({x, y, z})];
                if (sample && (*sample - point).SqrMagnitude() < radius2) return false;
            }
        }
    }
    return true;
}

Vector3 PoissonDiskSampler3D::GenerateRandomPointAround(Vector3 point, float minDist) {
    const float distance = (Random::Value() + 1) * minDist;
    const float theta = Random::Value() * FULL_TURN;
    const float phi = Random::Value() * FULL_TURN;
    // The squares of the three parts add up to 1, so `distance` alone decides how far the new
    // point lies.
    const Vector3 direction(Math::Cos(theta) * Math::Sin(phi), Math::Sin(theta) * Math::Sin(phi), Math::Cos(phi));
    return point + direction * distance;
}

bool PoissonDiskSampler3D::IsContains(Vector3 point, Vector3 area) {
    for (int axis = 0; axis < 3; ++axis) {
        if (point[axis] < 0 || point[axis] >= area[axis]) return false;
    }
    return true;
}

std::optional<Vector3> PoissonDiskSampler3D::FindRoomAround(Vector3 point) const {
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        const float minDist = radius2 * (1 + 3 * Random::Value());
        const Vector3 candidate = GenerateRandomPointAround(point, minDist);
        // The box test must come first: `CellOf` would clamp an outside point into an edge cell
        // and `IsFarEnough` could accept it.
        if (IsContains(candidate, cube) && IsFarEnough(candidate)) return candidate;
    }
    return std::nullopt;
}

// A point on or beyond a face of the box counts as in the nearest cell.
PoissonDiskSampler3D::GridPos PoissonDiskSampler3D::CellOf(Vector3 point) const {
    const auto along = [this](float coordinate, int cells) {
        return Math::Clamp(Math::ToInt(coordinate / cellSize), 0, cells - 1);
    };
    return {along(point.x, gridSize.x), along(point.y, gridSize.y), along(point.z, gridSize.z)};
}

// x runs fastest, then y, then z. In a grid of 4 by 3 by 2, cell (1, 2, 1) is at (1 * 3 + 2) * 4 +
// 1 = 21.
int PoissonDiskSampler3D::IndexOf(GridPos cell) const { return (cell.z * gridSize.y + cell.y) * gridSize.x + cell.x; }

}  // namespace hollowmere
