/*
 * Fills an area with copies of a body template and moves them as a stream. The three spawn methods
 * share the clearing, the presets and PlaceBody, and differ in how they choose points: at random,
 * on a grid or by Poisson disk sampling. Spawning, clearing and both flows work on spawnedBodies.
 * StartFlow steers bodies by force in the physics step, while StartFlowTransform makes them
 * kinematic and shifts them along +x each frame; the physics push rests while the second is
 * active. bodyFlowData holds one number per rigid body, which the two flows read differently.
 */
#include "game/rendering/AreaBodiesSpawner.h"

#include "engine/animation/Spline.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/math/Math.h"
#include "engine/core/text/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/gameflow/MainGame.h"
#include "game/world/objects/Object3D.h"
#include "game/world/objects/Object3DMeshData.h"

namespace hollowmere {
namespace {

// A point counts as inside a solid collider when its closest point on it is this near.
constexpr float INSIDE_TOLERANCE_SQR = 9.9999994e-11f;
constexpr int INSIDE_POINT_TRIES = 100;  // the warning below says so
// Limits both the search for the first sample and the candidates tried around an existing one in a
// single round.
constexpr int POISSON_TRIES = 30;
// A tangent this short has no usable direction, and normalizing it would divide by almost nothing.
constexpr float TANGENT_EPSILON = 0.00001f;
// A fade distance up to this value turns the fade off, which also keeps it from being a divisor
// near zero.
constexpr float MIN_SPLINE_FADE_DISTANCE = 0.001f;
// Stands in for the spread when the bodies share the same x, so that the division gives 0 and they
// all set off at once.
constexpr float MIN_TRANSFORM_FLOW_SPREAD = 0.0001f;

struct GridCell {
    int column = 0;
    int row = 0;
};

using PoissonGrid = List<List<List<Vector2>>>;

// Turns gravity off even on a rigid body the object already had.
Ref<Rigidbody> RigidbodyWithoutGravity(const Ref<SceneObject>& body) {
    const Ref<Rigidbody> rigidBody = body->GetOrAddComponent<Rigidbody>();
    rigidBody->useGravity = false;
    return rigidBody;
}

// Leaves an existing rigid body alone, including its gravity setting, unlike the function above.
void AddRigidbodyWithoutGravityIfMissing(const Ref<SceneObject>& body) {
    if (!body->GetComponent<Rigidbody>()) RigidbodyWithoutGravity(body);
}

Bounds Padded(Bounds bounds, float padding) {
    bounds.Expand(2 * padding);
    return bounds;
}

bool OverlapsAny(const Bounds& box, const List<Bounds>& occupied) {
    for (const Bounds& other : occupied) {
        if (box.Intersects(other)) return true;
    }
    return false;
}

bool IsInsideFlat(Vector2 point, const Bounds& area) {
    // The flat point's y holds the world z. The edges count as inside.
    return point.x >= area.Min().x && point.x <= area.Max().x && point.y >= area.Min().z && point.y <= area.Max().z;
}

Vector2 RandomFlatPoint(const Bounds& area) {
    return {Random::Range(area.Min().x, area.Max().x), Random::Range(area.Min().z, area.Max().z)};
}

// The range of grid cells along one axis that a span from `low` to `high` covers.
void CoveredCells(float low, float high, float gridStart, float cellSize, int cellCount, int& first, int& end) {
    // `end` is exclusive. With a grid start of 0 and cells of 2, a span from 2.5 to 6 gives first
    // 1 and end 3, so cells 1 and 2. A span wholly outside the grid gives an end no greater than
    // first, and a loop over it does nothing.
    first = Math::Max(0, Math::FloorToInt((low - gridStart) / cellSize));
    end = Math::Min(cellCount, Math::CeilToInt((high - gridStart) / cellSize));
}

}  // namespace

// The physics flow reads this as a jitter from -1 to 1; the transform flow stores a start delay in
// seconds in the same field.
REFLECT(BodyFlowData) { FIELD(speedJitter); }

REFLECT(AreaBodiesSpawner, Behaviour) {
    FIELD(col);
    FIELD(baseY);
    FIELD(yRange);
    FIELD(bodiesCount);
    FIELD(bodyTemplate);
    FIELD(bodiesParent);
    FIELD(preSetBodies);
    FIELD(flowSpline);
    FIELD(spawnedBodies);
    FIELD(flowActive);
    FIELD(flowSpeed);
    FIELD(accelerationGain);
    FIELD(flowSplineMaxDistance);
    FIELD(speedRandomness);
    FIELD(transformFlowActive);
    FIELD(transformFlowMaxDelay);
    FIELD(linearDrag);
    FIELD(angularDrag);
    FIELD(noOverlapPadding);
    FIELD(noOverlapMaxAttemptsPerBody);
    FIELD(objToDisableOnFlowStart);
    FIELD(presetBodiesPositions);
    FIELD(bodiesPositionsOnStart);
    FIELD(transformFlowStartTime);
    METHOD(SpawnBodies);
    METHOD(SpawnBodies_NoOverlap);
    METHOD(SpawnBodies_Poisson);
    METHOD(ClearBodies);
    METHOD(StartFlow);
    METHOD(StopFlow);
    METHOD(StartFlowTransform);
    METHOD(StopFlowTransform);
}

REFLECT(BodyAreaDestroyer, Behaviour, ITriggerListener) { FIELD(spawner); }

REFLECT(BodyTrailer, Behaviour) {
    FIELD(textures);
    FIELD(bodyObject3D);
    METHOD(RollAndSetTexture);
}

void AreaBodiesSpawner::OnFirstFrame() {
    // The template is just the source of copies and must not appear itself.
    if (bodyTemplate) bodyTemplate->SetActive(false);
    for (const Weak<Rigidbody>& preset : preSetBodies) {
        // A missing entry still gets a position, so that both lists keep matching indices.
        presetBodiesPositions.Add(preset ? preset->GetTransform()->Position() : Vector3::ZERO);
    }
    for (const Weak<SceneObject>& body : spawnedBodies) {
        bodiesPositionsOnStart.Add(body ? body->GetTransform()->Position() : Vector3::ZERO);
    }
}

// Placement

bool AreaBodiesSpawner::CanSpawn() const {
    if (col && bodyTemplate) return true;
    Log::Warning("[{0}] cannot spawn bodies: the area collider or the body template is not set.",
                 GetSceneObject()->Path());
    return false;
}

void AreaBodiesSpawner::ClearBeforeSpawning() {
    if (!spawnedBodies.IsEmpty()) ClearBodies();
}

// Bodies lie at or below baseY: with baseY 1 and yRange 0.5 the height is between 0.5 and 1.
float AreaBodiesSpawner::RandomBodyHeight() const { return baseY - Random::Range(0.0f, yRange); }

Ref<SceneObject> AreaBodiesSpawner::PlaceBody(Vector3 position) {
    const Ref<SceneObject> body = Instantiate(Ref<SceneObject>(bodyTemplate), position, Quaternion::IDENTITY);
    // The position is a world position, so it has to survive the change of parent.
    body->GetTransform()->SetParent(Ref<Transform>(bodiesParent), Keep::World);
    // The template is switched off on the first frame, so the copy is switched on here.
    body->SetActive(true);
    spawnedBodies.Add(body);
    return body;
}

// Moves the presets back to their first-frame places and lists them among the bodies, which is
// needed after each clearing because ClearBodies empties the list without destroying them.
void AreaBodiesSpawner::PlacePresetBodies() {
    for (int index = 0; index < preSetBodies.Count(); ++index) {
        const Ref<Rigidbody> preset = preSetBodies[index];
        if (!preset) continue;
        // Before the first frame no positions are recorded, and the presets stay where they are.
        if (index < presetBodiesPositions.Count()) preset->GetTransform()->SetPosition(presetBodiesPositions[index]);
        if (!spawnedBodies.Contains(preset->GetSceneObject())) spawnedBodies.Add(preset->GetSceneObject());
    }
}

// The presets must be moved before they are measured, or the obstacles would lie at their old
// places.
List<Bounds> AreaBodiesSpawner::PlacePresetBodiesAsObstacles() {
    PlacePresetBodies();
    List<Bounds> obstacles;
    for (const Weak<Rigidbody>& preset : preSetBodies) {
        if (preset) obstacles.Add(Padded(ComputeWorldBoundsFromColliders(preset->GetSceneObject()), noOverlapPadding));
    }
    return obstacles;
}

float AreaBodiesSpawner::PaddedCellSize() const {
    const Vector3 halfExtents = GetTemplateHalfExtentsWorld();
    const float clearance = Math::Max(noOverlapPadding, 0.0f);
    // The cell is square and follows the longer side. Half extents of 0.5 by 1 with a padding of
    // 0.25 give 1.5 and 2.5, so 2.5. A negative padding counts as 0.
    return Math::Max(2 * (halfExtents.x + clearance), 2 * (halfExtents.z + clearance));
}

// Draws each point independently, so bodies may overlap one another and the presets.
void AreaBodiesSpawner::SpawnBodies() {
    ClearBeforeSpawning();
    // The old bodies are already cleared at this point, even if nothing new is spawned.
    if (!CanSpawn() || bodiesCount <= 0) return;

    const Ref<Collider> area = col;
    const Bounds bounds = area->GetBounds();
    for (int index = 0; index < bodiesCount; ++index) {
        std::optional<Vector3> inside;
        for (int attempt = 0; attempt < INSIDE_POINT_TRIES && !inside; ++attempt) {
            const Vector3 candidate(Random::Range(bounds.Min().x, bounds.Max().x),
                                    Random::Range(bounds.Min().y, bounds.Max().y),
                                    Random::Range(bounds.Min().z, bounds.Max().z));
            // The random height serves this test alone; the body gets its own height from
            // RandomBodyHeight.
            if (IsPointInsideCollider(candidate, area)) inside = candidate;
        }
        if (!inside) {
            Log::Warning("Could not find a point inside collider '" + area->Name() +
                         "' after 100 attempts. Using bounds center as fallback.");
            inside = bounds.center;
        }
        RigidbodyWithoutGravity(PlaceBody({inside->x, RandomBodyHeight(), inside->z}));
    }
    PlacePresetBodies();
}

// Splits the area into cells about the size of a padded body, discards those under presets or
// outside the collider, then draws from the rest at random and checks each body's box against
// those already placed.
void AreaBodiesSpawner::SpawnBodies_NoOverlap() {
    ClearBeforeSpawning();
    if (!CanSpawn()) return;

    const Vector3 halfExtents = GetTemplateHalfExtentsWorld();
    const float padding = noOverlapPadding;
    const float clearance = Math::Max(padding, 0.0f);
    const Ref<Collider> area = col;
    const Bounds bounds = area->GetBounds();
    List<Bounds> occupied = PlacePresetBodiesAsObstacles();

    const float cell = PaddedCellSize();
    const int columns = Math::CeilToInt(bounds.Size().x / cell);
    const int rows = Math::CeilToInt(bounds.Size().z / cell);
    const Vector3 start = bounds.Min();
    // Cells are stored column by column: with 4 rows, column 2 and row 3 sit at index 11. The
    // floor of 0 keeps a negative count from becoming a huge size.
    std::vector<bool> taken(static_cast<size_t>(Math::Max(columns, 0) * Math::Max(rows, 0)), false);
    // At this point `occupied` holds the presets alone.
    for (const Bounds& obstacle : occupied) {
        int firstColumn, endColumn, firstRow, endRow;
        CoveredCells(obstacle.Min().x, obstacle.Max().x, start.x, cell, columns, firstColumn, endColumn);
        CoveredCells(obstacle.Min().z, obstacle.Max().z, start.z, cell, rows, firstRow, endRow);
        for (int column = firstColumn; column < endColumn; ++column) {
            for (int row = firstRow; row < endRow; ++row) taken[column * rows + row] = true;
        }
    }

    List<GridCell> candidates;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            if (taken[column * rows + row]) continue;
            const float x0 = start.x + cell * column;
            const float z0 = start.z + cell * row;
            const float x1 = x0 + cell;
            const float z1 = z0 + cell;
            // The centre and the four corners are probed at baseY, and one hit is enough. A cell
            // that merely touches the area can therefore become a candidate, and its centre is
            // tested again before a body is placed.
            const Vector3 probes[] = {{x0 + cell / 2, baseY, z0 + cell / 2},
                                      {x0, baseY, z0},
                                      {x1, baseY, z0},
                                      {x0, baseY, z1},
                                      {x1, baseY, z1}};
            for (const Vector3& probe : probes) {
                if (!IsPointInsideCollider(probe, area)) continue;
                candidates.Add({column, row});
                break;
            }
        }
    }
    const auto takenCount = std::count(taken.begin(), taken.end(), true);
    Log::Message("Grid: {0}x{1} ({2} total), occupied by presets: {3}, cells intersecting collider: {4}", columns, rows,
                 columns * rows, static_cast<int>(takenCount), candidates.Count());
    // The presets are already in place by now, so a count of 0 still leaves them in the area.
    if (bodiesCount < 1) return;

    const Vector3 testHalfExtents = halfExtents + Vector3::ONE * clearance;
    for (int body = 1; body <= bodiesCount; ++body) {
        // Once the cells run out, the remaining bodies are given up without a warning for each.
        if (candidates.IsEmpty()) return;
        bool placed = false;
        for (int attempt = 0; attempt < noOverlapMaxAttemptsPerBody && attempt < candidates.Count(); ++attempt) {
            const int pick = Random::Range(0, candidates.Count());
            const GridCell chosen = candidates[pick];
            // A drawn cell is gone for later bodies as well, whether it was used or rejected.
            candidates.RemoveAt(pick);
            const Vector3 point(start.x + cell * (chosen.column + 0.5f), RandomBodyHeight(),
                                start.z + cell * (chosen.row + 0.5f));
            // Tests the actual height this time, as the probes used baseY.
            if (!IsPointInsideCollider(point, area)) continue;
            const Bounds testBox = Padded(Bounds(point, testHalfExtents * 2), padding);
            if (OverlapsAny(testBox, occupied)) continue;

            const Ref<SceneObject> placedBody = PlaceBody(point);
            AddRigidbodyWithoutGravityIfMissing(placedBody);
            // The placed body is measured from its own colliders rather than from the template,
            // and later bodies have to keep clear of it.
            occupied.Add(Padded(ComputeWorldBoundsFromColliders(placedBody), padding));
            placed = true;
            break;
        }
        if (!placed) {
            Log::Warning("Could not place body {0}/{1} without overlap after {2} attempts", body, bodiesCount,
                         noOverlapMaxAttemptsPerBody);
        }
    }
}

// Places bodies at irregular points that keep a minimum distance from one another, with the padded
// cell size serving as that distance.
void AreaBodiesSpawner::SpawnBodies_Poisson() {
    ClearBeforeSpawning();
    if (!CanSpawn()) return;

    const Ref<Collider> area = col;
    const List<Bounds> obstacles = PlacePresetBodiesAsObstacles();
    const List<Vector2> samples =
        GeneratePoissonSamples(area->GetBounds(), PaddedCellSize(), area, obstacles, bodiesCount);
    Log::Message("Poisson sampling generated {0} valid positions", samples.Count());

    // The generator returns its first sample even when asked for none, so the count is limited
    // here too.
    const int placedCount = Math::Min(samples.Count(), bodiesCount);
    for (int index = 0; index < placedCount; ++index) {
        // The sample's y is a world z.
        const Ref<SceneObject> body = PlaceBody({samples[index].x, RandomBodyHeight(), samples[index].y});
        if (const Ref<BodyTrailer> trailer = body->GetComponent<BodyTrailer>()) trailer->RollAndSetTexture();
        AddRigidbodyWithoutGravityIfMissing(body);
    }
    Log::Message("Spawn completed: {0} bodies total ({1} preset + {2} spawned)", spawnedBodies.Count(),
                 preSetBodies.Count(), spawnedBodies.Count() - preSetBodies.Count());
}

// Grows the set outwards from one random point: it picks an active sample, tries points in a ring
// around it, and retires it when a whole round fails. It ends when no sample is active or
// maxSamples is reached, so a crowded area may give fewer.
List<Vector2> AreaBodiesSpawner::GeneratePoissonSamples(const Bounds& areaBounds, float minDistance,
                                                        const Ref<Collider>& collider, const List<Bounds>& obstacles,
                                                        int maxSamples) const {
    // Dividing by the square root of 2 makes a cell's diagonal equal to minDistance, so a cell has
    // little room for more than one sample. A distance of 2 gives cells of about 1.41.
    const float cellSize = minDistance / 1.4142135f;
    const int columns = Math::CeilToInt(areaBounds.Size().x / cellSize);
    const int rows = Math::CeilToInt(areaBounds.Size().z / cellSize);
    PoissonGrid grid(Math::Max(columns, 0), List<List<Vector2>>(Math::Max(rows, 0), List<Vector2>()));

    const auto isFree = [&](Vector2 point) {
        // Points are judged at baseY, since the final height is not drawn until the body is
        // placed.
        const Vector3 atBase(point.x, baseY, point.y);
        return IsPointInsideCollider(atBase, collider) && !IsNearObstacle(atBase, obstacles, minDistance);
    };
    const auto addToGrid = [&](Vector2 point) {
        const int column = Math::FloorToInt((point.x - areaBounds.Min().x) / cellSize);
        const int row = Math::FloorToInt((point.y - areaBounds.Min().z) / cellSize);
        // The area's far edge counts as inside, and a point on it can fall one cell past the end,
        // hence the range check.
        if (column >= 0 && column < columns && row >= 0 && row < rows) grid[column][row].Add(point);
    };

    std::optional<Vector2> first;
    for (int attempt = 0; attempt < POISSON_TRIES && !first; ++attempt) {
        const Vector2 candidate = RandomFlatPoint(areaBounds);
        if (isFree(candidate)) first = candidate;
    }
    if (!first) {
        Log::Warning("Could not find initial sample for Poisson disk sampling");
        // No bodies are spawned then, though the presets placed by the caller remain.
        return {};
    }

    List<Vector2> samples{*first};
    List<Vector2> active{*first};
    addToGrid(*first);
    while (!active.IsEmpty() && samples.Count() < maxSamples) {
        const int pick = Random::Range(0, active.Count());
        const Vector2 origin = active[pick];
        bool found = false;
        for (int attempt = 0; attempt < POISSON_TRIES && !found; ++attempt) {
            const float angle = 2 * Math::PI * Random::Range(0.0f, 1.0f);
            // Nearer than minDistance would clash with the origin itself, and farther than twice
            // that would leave gaps worth filling.
            const float radius = Random::Range(minDistance, 2 * minDistance);
            const Vector2 candidate = origin + Vector2(Math::Cos(angle), Math::Sin(angle)) * radius;
            if (!IsInsideFlat(candidate, areaBounds) || !isFree(candidate)) continue;
            if (!IsValidSample(candidate, grid, areaBounds, cellSize, minDistance)) continue;
            samples.Add(candidate);
            active.Add(candidate);
            addToGrid(candidate);
            found = true;
        }
        // A sample that did yield a neighbour stays active and may be picked again.
        if (!found) active.RemoveAt(pick);
    }
    return samples;
}

// Looks two cells to each side, which is enough because minDistance is about 1.41 cells. For
// column 5 these are columns 3 to 7, cut off at the grid's edges.
bool AreaBodiesSpawner::IsValidSample(Vector2 candidate, const PoissonGrid& grid, const Bounds& areaBounds,
                                      float cellSize, float minDistance) {
    const int column = Math::FloorToInt((candidate.x - areaBounds.Min().x) / cellSize);
    const int row = Math::FloorToInt((candidate.y - areaBounds.Min().z) / cellSize);
    const int columns = grid.Count();
    for (int x = Math::Max(0, column - 2); x <= Math::Min(columns - 1, column + 2); ++x) {
        const int rows = grid[x].Count();
        for (int z = Math::Max(0, row - 2); z <= Math::Min(rows - 1, row + 2); ++z) {
            for (const Vector2& point : grid[x][z]) {
                // Squared lengths are compared to spare the root; a point at exactly minDistance
                // is accepted.
                if ((point - candidate).SqrMagnitude() < minDistance * minDistance) return false;
            }
        }
    }
    return true;
}

// The distance is taken to the box's surface and not to its centre, so large presets keep bodies
// off as well as small ones.
bool AreaBodiesSpawner::IsNearObstacle(Vector3 position, const List<Bounds>& obstacles, float minDistance) {
    for (const Bounds& obstacle : obstacles) {
        if (obstacle.Contains(position) || obstacle.SqrDistance(position) < minDistance * minDistance) return true;
    }
    return false;
}

// Solid shapes and convex meshes are tested by closest point, as a point inside them is its own
// closest point. Other meshes need the ray count below.
bool AreaBodiesSpawner::IsPointInsideCollider(Vector3 point, const Ref<Collider>& collider) {
    const Ref<MeshCollider> mesh = As<MeshCollider>(collider);
    if (!mesh || mesh->IsConvex())
        return (collider->ClosestPoint(point) - point).SqrMagnitude() <= INSIDE_TOLERANCE_SQR;

    // A mesh without a hull has no inside of its own: a point is inside when a ray upwards crosses it an odd
    // number of times.
    QueryFilter filter;
    // A ray that starts inside leaves through the back of a face, and that hit has to count.
    filter.backFaces = true;
    // The count needs each crossing of the same mesh. A point below a closed box crosses it twice
    // and is outside; a point within crosses once and is inside.
    filter.manyHitsPerMesh = true;
    int crossings = 0;
    for (const RaycastHit& hit : Physics::RaycastAll(point, Vector3::UP, Math::INFINITE, filter)) {
        // The ray also meets other colliders above the point, which must not affect the parity.
        if (hit.collider == collider) ++crossings;
    }
    return crossings % 2 == 1;
}

Bounds AreaBodiesSpawner::ComputeWorldBoundsFromColliders(const Ref<SceneObject>& object) {
    // Inactive children are included because the template itself is switched off when it is
    // measured.
    const List<Ref<Collider>> colliders = object->GetComponentsInChildren<Collider>(Inactive::Include);
    // An object without colliders counts as a box of no size at its position.
    if (colliders.IsEmpty()) return Bounds(object->GetTransform()->Position(), {});
    // Starts from a real box, as growing an empty one would draw in the origin.
    Bounds bounds = colliders[0]->GetShapeBounds();
    for (int index = 1; index < colliders.Count(); ++index) bounds.Encapsulate(colliders[index]->GetShapeBounds());
    return bounds;
}

Vector3 AreaBodiesSpawner::GetTemplateHalfExtentsWorld() const {
    // Without a template a body is taken to be one unit wide on each axis.
    if (!bodyTemplate) return Vector3::ONE * 0.5f;
    return ComputeWorldBoundsFromColliders(Ref<SceneObject>(bodyTemplate)).extents;
}

// The list of bodies

void AreaBodiesSpawner::ClearBodies() {
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        const Weak<Rigidbody> rigidBody = body->GetComponent<Rigidbody>();
        if (!rigidBody || !preSetBodies.Contains(rigidBody)) Destroy(Ref<SceneObject>(body));
    }
    spawnedBodies.Clear();
}

void AreaBodiesSpawner::AddBody(const Ref<SceneObject>& body) { spawnedBodies.Add(body); }

void AreaBodiesSpawner::RemoveBody(const Ref<SceneObject>& body) {
    // Taken off the list before it is destroyed, so the flows no longer reach it.
    spawnedBodies.Remove(body);
    Destroy(body);
}

// Pairs bodies with their first-frame positions by index. An empty isKinematic leaves the physics
// state as it is.
void AreaBodiesSpawner::ResetBodiesPos(std::optional<bool> isKinematic) {
    // The two lists may differ in length, as bodies can be added or removed after the first frame.
    const int count = Math::Min(spawnedBodies.Count(), bodiesPositionsOnStart.Count());
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> body = spawnedBodies[index];
        if (!body) continue;
        body->GetTransform()->SetPosition(bodiesPositionsOnStart[index]);
        const Ref<Rigidbody> rigidBody = body->GetComponent<Rigidbody>();
        if (isKinematic && rigidBody) rigidBody->SetKinematic(*isKinematic);
    }
}

// The physics flow

void AreaBodiesSpawner::SwitchOffOnFlowStart() {
    for (const Weak<SceneObject>& object : objToDisableOnFlowStart) {
        if (object) object->SetActive(false);
    }
}

void AreaBodiesSpawner::ConfigureRigidbody(const Ref<Rigidbody>& rigidBody) const {
    // Negative drag settings count as 0.
    rigidBody->linearDamping = Math::Max(linearDrag, 0.0f);
    rigidBody->angularDamping = Math::Max(angularDrag, 0.0f);
}

void AreaBodiesSpawner::StartFlow() {
    if (flowActive) return;
    flowActive = true;
    SwitchOffOnFlowStart();
    for (const Weak<Rigidbody>& preset : preSetBodies) {
        if (preset) preset->SetKinematic(false);
    }
    // Drops start delays left by the transform flow, which would otherwise be read as speed
    // jitter.
    bodyFlowData.Clear();
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        const Ref<Rigidbody> rigidBody = RigidbodyWithoutGravity(body);
        // Forces have no effect on a kinematic body.
        rigidBody->SetKinematic(false);
        ConfigureRigidbody(rigidBody);
        bodyFlowData.Set(rigidBody, CreateFlowDataFor(body));
    }
}

// Makes the presets kinematic again; the other bodies merely stop being pushed.
void AreaBodiesSpawner::StopFlow() {
    for (const Weak<Rigidbody>& preset : preSetBodies) {
        if (preset) preset->SetKinematic(true);
    }
    flowActive = false;
}

// Fills in missing entries alone, so existing jitter or delays stay as they are.
void AreaBodiesSpawner::EnsureFlowData() {
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        const Ref<Rigidbody> rigidBody = body->GetComponent<Rigidbody>();
        if (rigidBody && !bodyFlowData.Contains(rigidBody)) bodyFlowData.Set(rigidBody, CreateFlowDataFor(body));
    }
}

void AreaBodiesSpawner::OnPhysicsStep() {
    // The transform flow sets positions itself, so no force is applied while it runs.
    if (!flowActive || transformFlowActive) return;
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        if (const Ref<Rigidbody> rigidBody = body->GetComponent<Rigidbody>()) PushAlongFlow(body, rigidBody);
    }
}

void AreaBodiesSpawner::PushAlongFlow(const Ref<SceneObject>& body, const Ref<Rigidbody>& rigidBody) {
    // Covers bodies that joined after StartFlow, for example through AddBody.
    if (!bodyFlowData.Contains(rigidBody)) {
        bodyFlowData.Set(rigidBody, CreateFlowDataFor(body));
        ConfigureRigidbody(rigidBody);
    }
    Vector3 direction;
    float weight = 1;
    FlowDirectionAt(body->GetTransform()->Position(), direction, weight);
    // With flowSpeed 2, a jitter of 0.5 and a randomness of 0.2 the target is 2.2. A randomness of
    // 0 gives each body the same speed.
    const float targetSpeed = flowSpeed * (1 + bodyFlowData[rigidBody].speedJitter * speedRandomness);
    // Pushes in proportion to the gap between wanted and actual velocity. A gap of 1.5 with gain 4
    // and weight 0.5 gives an acceleration of 3, and it shrinks as the body nears its target.
    const Vector3 correction =
        (direction * targetSpeed - GetLinearVelocity(rigidBody)) * (Math::Max(accelerationGain, 0.0f) * weight);
    // Acceleration mode leaves mass out, so heavy and light bodies respond alike.
    rigidBody->AddForce(correction, ForceMode::Acceleration);
}

void AreaBodiesSpawner::FlowDirectionAt(Vector3 position, Vector3& direction, float& weight) const {
    direction = Vector3::RIGHT;
    weight = 1;
    const Ref<SplineContainer> spline = flowSpline;
    // Without a spline of at least two knots the flow goes along +x at full weight.
    if (!spline || spline->SplineCount() == 0 || spline->Splines()[0].KnotCount() <= 1) return;

    const SplinePoint nearest = spline->NearestPoint(0, position);
    const Vector3 tangent = spline->EvaluateTangent(0, nearest.t);
    // A zero direction makes the wanted velocity zero, so PushAlongFlow brakes the body.
    direction = tangent.Magnitude() <= TANGENT_EPSILON ? Vector3::ZERO : tangent.Normalized();
    if (flowSplineMaxDistance > MIN_SPLINE_FADE_DISTANCE) {
        // At a quarter of the maximum distance the fade is 0.75 and the weight 0.5625. From the
        // maximum distance on the weight is 0, and the body gets no push.
        const float fade = 1 - Math::Min(1.0f, nearest.distance / flowSplineMaxDistance);
        weight = fade * fade;
    }
}

Vector3 AreaBodiesSpawner::GetLinearVelocity(const Ref<Rigidbody>& rigidBody) { return rigidBody->Velocity(); }

// The transform flow

void AreaBodiesSpawner::StartFlowTransform() {
    if (transformFlowActive) return;
    transformFlowActive = true;
    SwitchOffOnFlowStart();
    List<Ref<Rigidbody>> bodies;
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        const Ref<Rigidbody> rigidBody = RigidbodyWithoutGravity(body);
        // Positions are set directly in this flow, so the physics must not move the bodies as
        // well.
        rigidBody->SetKinematic(true);
        bodies.Add(rigidBody);
    }
    GiveStartDelays(bodies);
    // The delays given above count from this moment.
    transformFlowStartTime = Time::Now();
}

// The body furthest along +x sets off at once and the rearmost one waits the longest.
void AreaBodiesSpawner::GiveStartDelays(const List<Ref<Rigidbody>>& bodies) {
    if (bodies.IsEmpty()) return;
    float minX = Math::INFINITE;
    float maxX = -Math::INFINITE;
    for (const Ref<Rigidbody>& body : bodies) {
        minX = Math::Min(minX, body->GetTransform()->Position().x);
        maxX = Math::Max(maxX, body->GetTransform()->Position().x);
    }
    const float spread = Math::Max(maxX - minX, MIN_TRANSFORM_FLOW_SPREAD);
    for (const Ref<Rigidbody>& body : bodies) {
        // Bodies at x 2, 6 and 10 have a spread of 8 and get 1, 0.5 and 0. With a maximum delay of
        // 4 seconds they wait 4, 2 and 0.
        const float behind = Math::Clamp01((maxX - body->GetTransform()->Position().x) / spread);
        bodyFlowData.Set(body, {Math::Max(transformFlowMaxDelay, 0.0f) * behind});
    }
}

void AreaBodiesSpawner::StopFlowTransform() {
    transformFlowActive = false;
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (!body) continue;
        if (const Ref<Rigidbody> rigidBody = body->GetComponent<Rigidbody>()) rigidBody->SetKinematic(true);
    }
}

void AreaBodiesSpawner::OnFrame() {
    if (!transformFlowActive || spawnedBodies.IsEmpty() || MainGame::IsGamePaused()) return;
    const float secondsSinceStart = Time::Now() - transformFlowStartTime;
    for (const Weak<SceneObject>& body : spawnedBodies) {
        if (body) SlideAlongFlow(body, secondsSinceStart);
    }
}

void AreaBodiesSpawner::SlideAlongFlow(const Ref<SceneObject>& body, float secondsSinceStart) {
    // A body without a rigid body has no delay and moves at once.
    if (const Ref<Rigidbody> rigidBody = body->GetComponent<Rigidbody>()) {
        // A body added after the start gets the hashed jitter here, which then serves as a delay
        // of less than a second, or none if negative.
        if (!bodyFlowData.Contains(rigidBody)) bodyFlowData.Set(rigidBody, CreateFlowDataFor(body));
        if (secondsSinceStart < Math::Max(bodyFlowData[rigidBody].speedJitter, 0.0f)) return;
    }
    const Ref<Transform> transform = body->GetTransform();
    // Scaled by the frame time, so the speed does not depend on the frame rate. This flow ignores
    // the spline and speedRandomness.
    transform->SetPosition(transform->Position() + Vector3::RIGHT * (flowSpeed * Time::DeltaTime()));
}

// Jitter

BodyFlowData AreaBodiesSpawner::CreateFlowDataFor(const Ref<SceneObject>& object) {
    // The jitter depends on the instance id alone, so a body gets the same value each time its
    // entry is rebuilt. The result runs from -1 up to, but not including, 1.
    const uint32_t id = static_cast<uint32_t>(object->InstanceId());
    return {2 * HashTo01(id * 123457u + 76543u) - 1};
}

float AreaBodiesSpawner::HashTo01(uint32_t value) {
    uint32_t x = value;
    x ^= x >> 17;
    x *= 0xED5AD4BBu;
    x ^= x >> 11;
    x *= 0xAC4C1B51u;
    x ^= x >> 15;
    x *= 0x31848BABu;
    // Both parts fit in 24 bits, so the result is at least 0 and below 1, and a float holds it
    // exactly.
    return static_cast<float>((x & 0xFFFFFFu) ^ (x >> 14)) / 16777216.0f;
}

// Companions

void BodyAreaDestroyer::OnTriggerEnter(const Ref<Collider>& other) {
    if (!other || !spawner) return;
    const Ref<Rigidbody> body = other->AttachedBody();
    // The name is read from the attached rigid body, so colliders without one are ignored, as are
    // bodies with other names.
    if (!body || !Strings::Contains(body->Name(), "Body_Trailer")) return;
    spawner->RemoveBody(other->GetSceneObject());
}

// Picks a random texture for the first texture slot of the first model. Where a list is empty or
// the model is missing, the body keeps its look.
void BodyTrailer::RollAndSetTexture() {
    if (textures.IsEmpty() || !bodyObject3D || bodyObject3D->modelsData.IsEmpty()) return;
    const Ref<Object3DMeshData> model = bodyObject3D->modelsData[0];
    if (!model || model->texturesData.IsEmpty()) return;
    model->texturesData[0].texture = textures[Random::Range(0, textures.Count())];
}

}  // namespace hollowmere
