#include "game/gameflow/SceneGroundMap.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/Surfaces.h"
#include "game/definitions/MireConstsLayers.h"
#include "game/definitions/VisualConsts.h"
#include "game/environment/WaterComponentTag.h"

namespace hollowmere {

REFLECT(SceneGroundMap, Behaviour) {
    FIELD(map);
    FIELD(cellSize);
    FIELD(decoration);
    FIELD(decorationSeed);
    FIELD(decorationDensity);
    FIELD(woodsPlants);
    FIELD(scrubPlants);
    FIELD(woodsDensity);
}

namespace {

constexpr int ATLAS_COLUMNS = 19;
constexpr int ATLAS_ROWS = 7;
constexpr int FIRST_WHOLE_COLUMN = 15;
constexpr int WHOLE_VARIANTS = 4;
// Each layer lies a hair above the one below, so that their edges never fight over a pixel.
constexpr float LAYER_LIFT = 0.002f;
// Water colliders stand a little proud of the ground, so that a ray down meets them first.
constexpr float WATER_COLLIDER_TOP = 0.05f;
// The surface of water lies nine art pixels above its bed, so that whoever wades in it is hidden to the knees.
constexpr float WADING_DEPTH = 9 * VisualConsts::GRAPHICAL_PIXEL_SIZE * VisualConsts::Y_STEP;
// Footsteps look at this layer too; nothing else does.
constexpr int SURFACE_LAYER = 3;
// Drawn ground is heard before a scene's ground collider, whose order is 0.
constexpr int SURFACE_ORDER = -1;
// The ground is cut into square patches of this many corner points a side, each a piece of its mesh.
constexpr int PATCH_CORNERS = 8;
constexpr char WOODS = '*';
constexpr char SCRUB = ';';

constexpr GroundKind LAYERS[] = {GroundKind::Water, GroundKind::Earth, GroundKind::Rock, GroundKind::Cellar,
                                 GroundKind::Stone, GroundKind::Wood,  GroundKind::Grass};

GroundCover CoverOf(char symbol) {
    if (symbol == WOODS) return GroundCover::Woods;
    if (symbol == SCRUB) return GroundCover::Scrub;
    return GroundCover::Open;
}

SurfaceType SurfaceOf(GroundKind kind) {
    switch (kind) {
        case GroundKind::Earth: return SurfaceType::Dirt;
        case GroundKind::Rock:
        case GroundKind::Cellar:
        case GroundKind::Stone: return SurfaceType::Stone;
        case GroundKind::Wood: return SurfaceType::Wood;
        case GroundKind::Grass: return SurfaceType::Grass;
        default: return SurfaceType::None;
    }
}

bool Covers(GroundKind layer, GroundKind cell) {
    if (layer == GroundKind::Earth) return cell != GroundKind::Water && cell != GroundKind::None;
    return layer == cell;
}

// A steady number for a cell, so that the same map always looks the same.
unsigned CellHash(int column, int row, int salt = 0) {
    unsigned hash = static_cast<unsigned>(column) * 73856093u ^ static_cast<unsigned>(row) * 19349663u;
    hash ^= static_cast<unsigned>(salt) * 83492791u;
    hash ^= hash >> 13;
    hash *= 0x5bd1e995u;
    hash ^= hash >> 15;
    return hash;
}

// From 0 to 1.
float CellFraction(int column, int row, int salt) {
    constexpr unsigned STEPS = 1u << 16;
    return static_cast<float>(CellHash(column, row, salt) % STEPS) / STEPS;
}

// A steady pick of one of the four whole tiles, so that the ground does not repeat in stripes.
int WholeVariant(int column, int row) { return static_cast<int>(CellHash(column, row) % WHOLE_VARIANTS); }

// Where the tile of a mask sits in the atlas, from 0 to 1, with the first row of the picture at the top.
Rect AtlasCell(GroundKind layer, int atlasColumn) {
    const Vector2 cell{1.0f / ATLAS_COLUMNS, 1.0f / ATLAS_ROWS};
    const int row = static_cast<int>(layer);
    return {{atlasColumn * cell.x, 1.0f - (row + 1) * cell.y}, cell};
}

int AtlasColumn(int mask, int column, int row) {
    if (mask == GroundMap::MASK_WHOLE) return FIRST_WHOLE_COLUMN + WholeVariant(column, row);
    return mask;
}

// Under the banks water is laid whole, so that no gap shows between a bank and the surface above.
int BedColumn(GroundKind layer, int mask, int column, int row) {
    return AtlasColumn(layer == GroundKind::Water ? GroundMap::MASK_WHOLE : mask, column, row);
}

Rect Clip(const Rect& rect, const Rect& bounds) {
    const Vector2 min{Math::Max(rect.XMin(), bounds.XMin()), Math::Max(rect.YMin(), bounds.YMin())};
    const Vector2 max{Math::Min(rect.XMax(), bounds.XMax()), Math::Min(rect.YMax(), bounds.YMax())};
    return Rect::FromMinMax(min, max);
}

// The part of `whole`'s atlas cell that shows the `part` of it.
Rect SubRect(const Rect& atlas, const Rect& whole, const Rect& part) {
    const auto toAtlas = [&](Vector2 point) {
        const float u = (point.x - whole.XMin()) / whole.width;
        const float v = (point.y - whole.YMin()) / whole.height;
        return Vector2(atlas.XMin() + u * atlas.width, atlas.YMin() + v * atlas.height);
    };
    return Rect::FromMinMax(toAtlas(part.Min()), toAtlas(part.Max()));
}

// A quad facing up over a rectangle of the x-z plane whose y is the world's z.
void AddFlatQuad(MeshData& data, const Rect& area, float height, const Rect& uv) {
    data.AddQuad({Vector3(area.XMin(), height, area.YMin()), Vector3(area.XMin(), height, area.YMax()),
                  Vector3(area.XMax(), height, area.YMax()), Vector3(area.XMax(), height, area.YMin())},
                 uv);
}

// The lists grew as the tiles were laid, and a mesh keeps its data for good: they give back what growing left over.
void ShrinkToFit(MeshData& data) {
    data.positions.shrink_to_fit();
    data.normals.shrink_to_fit();
    data.tangents.shrink_to_fit();
    data.colors.shrink_to_fit();
    for (std::vector<Vector4>& uvSet : data.uvs) uvSet.shrink_to_fit();
    for (std::vector<int>& indices : data.subMeshes) indices.shrink_to_fit();
    data.pieces.shrink_to_fit();
}

}  // namespace

GroundMap::GroundMap(std::string_view rows) {
    List<GroundKind> line;
    List<GroundCover> coverLine;
    const auto endLine = [&] {
        if (line.Count() == 0) return;
        width = Math::Max(width, line.Count());
        cells.Add(std::move(line));
        covers.Add(std::move(coverLine));
        line = {};
        coverLine = {};
    };
    for (const char symbol : rows) {
        if (symbol == '\n') {
            endLine();
        } else {
            line.Add(KindOf(symbol));
            coverLine.Add(CoverOf(symbol));
        }
    }
    endLine();
    height = cells.Count();
}

GroundKind GroundMap::KindOf(char symbol) {
    switch (symbol) {
        case '~': return GroundKind::Water;
        case ',': return GroundKind::Earth;
        case '^': return GroundKind::Rock;
        case '_': return GroundKind::Cellar;
        case '#': return GroundKind::Stone;
        case '=': return GroundKind::Wood;
        case '.':
        case WOODS:
        case SCRUB: return GroundKind::Grass;
        case ' ': return GroundKind::None;
        default: throw ArgumentException(Format("No ground is drawn with '{0}'", std::string(1, symbol)));
    }
}

GroundKind GroundMap::KindAt(int column, int row) const {
    if (height == 0) return GroundKind::None;
    const List<GroundKind>& line = cells[Math::Clamp(row, 0, height - 1)];
    if (line.Count() == 0) return GroundKind::None;
    return line[Math::Clamp(column, 0, line.Count() - 1)];
}

GroundCover GroundMap::CoverAt(int column, int row) const {
    if (row < 0 || row >= height || column < 0 || column >= covers[row].Count()) return GroundCover::Open;
    return covers[row][column];
}

int GroundMap::CornerMask(int column, int row, GroundKind kind) const {
    int mask = 0;
    if (Covers(kind, KindAt(column - 1, row - 1))) mask |= MASK_UPPER_LEFT;
    if (Covers(kind, KindAt(column, row - 1))) mask |= MASK_UPPER_RIGHT;
    if (Covers(kind, KindAt(column - 1, row))) mask |= MASK_LOWER_LEFT;
    if (Covers(kind, KindAt(column, row))) mask |= MASK_LOWER_RIGHT;
    return mask;
}

Vector3 SceneGroundMap::CellCentre(int column, int row) const {
    const Vector3 offset{(column + 0.5f) * cellSize.x, 0, -(row + 0.5f) * cellSize.y};
    return GetTransform()->Position() + offset;
}

void SceneGroundMap::OnCreate() {
    const GroundMap ground(map);
    if (ground.Width() == 0) return;
    BuildTiles(ground);
    BuildWater(ground);
    BuildSurfaces(ground);
    ScatterDecoration(ground);
    PlantCover(ground);
}

// A tile is centred on the corner point between four cells; at the rim of the map only its inner part is drawn.
void SceneGroundMap::BuildTiles(const GroundMap& ground) {
    const Ref<Sprite> atlas = Sprite::Find("ground_atlas");
    if (!atlas) {
        Log::Error("[SceneGroundMap] The ground atlas is missing, so the ground is not drawn");
        return;
    }
    MeshData data;
    data.subMeshes.resize(1);
    for (int row = 0; row <= ground.Height(); row += PATCH_CORNERS) {
        for (int column = 0; column <= ground.Width(); column += PATCH_CORNERS) {
            const int firstIndex = static_cast<int>(data.subMeshes[0].size());
            AddPatch(data, ground, {column, row, column + PATCH_CORNERS, row + PATCH_CORNERS});
            const int indexCount = static_cast<int>(data.subMeshes[0].size()) - firstIndex;
            if (indexCount > 0) data.pieces.push_back({0, firstIndex, indexCount});
        }
    }

    ShrinkToFit(data);
    const Ref<SceneObject> tiles = New<SceneObject>("Tiles", GetTransform());
    tiles->AddComponent<MeshFilter>()->mesh = New<Mesh>(std::move(data));
    const Ref<MeshRenderer> renderer = tiles->AddComponent<MeshRenderer>();
    renderer->shadowCasting = ShadowCastingMode::Off;
    renderer->isBackdrop = true;
    renderer->textures = {atlas->OwnTexture()};
}

// The nearest layer comes first, so that a software renderer leaves unshaded what the layers above hide. The surface is
// the highest: raised, and moved back by as much as that lifts it on screen, so that it covers the same pixels as the
// water below.
void SceneGroundMap::AddPatch(MeshData& data, const GroundMap& ground, const CornerPatch& patch) const {
    const float surface = WADING_DEPTH + (std::size(LAYERS) + 1) * LAYER_LIFT;
    ForEachCorner(ground, GroundKind::Water, patch, [&](int column, int row, int mask) {
        AddTile(data, ground, column, row, AtlasCell(GroundKind::Water, AtlasColumn(mask, column, row)), surface);
    });
    for (int layerIndex = static_cast<int>(std::size(LAYERS)) - 1; layerIndex >= 0; --layerIndex) {
        const GroundKind layer = LAYERS[layerIndex];
        const float lift = (layerIndex + 1) * LAYER_LIFT;
        ForEachCorner(ground, layer, patch, [&](int column, int row, int mask) {
            AddTile(data, ground, column, row, AtlasCell(layer, BedColumn(layer, mask, column, row)), lift);
        });
    }
}

void SceneGroundMap::ForEachCorner(const GroundMap& ground, GroundKind layer, const CornerPatch& patch,
                                   const std::function<void(int column, int row, int mask)>& visit) {
    const int endRow = std::min(patch.endRow, ground.Height() + 1);
    const int endColumn = std::min(patch.endColumn, ground.Width() + 1);
    for (int row = patch.firstRow; row < endRow; ++row) {
        for (int column = patch.firstColumn; column < endColumn; ++column) {
            const int mask = ground.CornerMask(column, row, layer);
            if (mask != 0) visit(column, row, mask);
        }
    }
}

// A tile raised above the ground is moved south by as much as the camera's tilt shows the height higher up.
void SceneGroundMap::AddTile(MeshData& data, const GroundMap& ground, int column, int row, const Rect& atlasCell,
                             float height) const {
    const Vector2 mapSize{ground.Width() * cellSize.x, ground.Height() * cellSize.y};
    const Rect mapRect{{0, -mapSize.y}, mapSize};
    const Vector2 point{column * cellSize.x, -row * cellSize.y};
    const Rect tile = Rect::FromCenter(point, cellSize);
    const Rect shown = Clip(tile, mapRect);
    if (shown.width <= 0 || shown.height <= 0) return;
    const Vector3 raised = VisualConsts::ProjectGroundPointToElevation(Vector3::ZERO, height);
    const Rect placed{shown.Min() + Vector2(0, raised.z), shown.Size()};
    AddFlatQuad(data, placed, height, SubRect(atlasCell, tile, shown));
}

// Calls `visit` with each run of cells along a row that `group` puts together; group 0 is left out.
void SceneGroundMap::ForEachStretch(const GroundMap& ground, const std::function<int(GroundKind kind)>& group,
                                    const std::function<void(int row, int first, int end, int group)>& visit) {
    for (int row = 0; row < ground.Height(); ++row) {
        int column = 0;
        while (column < ground.Width()) {
            const int kind = group(ground.KindAt(column, row));
            const int first = column;
            while (column < ground.Width() && group(ground.KindAt(column, row)) == kind) ++column;
            if (kind != 0) visit(row, first, column, kind);
        }
    }
}

Ref<SceneObject> SceneGroundMap::AddStretchBox(const std::string& name, int row, int first, int end, float top,
                                               float depth) {
    const Ref<SceneObject> box = New<SceneObject>(name, GetTransform());
    const Vector3 middle = (CellCentre(first, row) + CellCentre(end - 1, row)) * 0.5f;
    box->GetTransform()->SetPosition(middle + Vector3(0, top - depth / 2, 0));
    box->AddComponent<BoxCollider>()->SetSize({(end - first) * cellSize.x, depth, cellSize.y});
    return box;
}

// One box for each stretch of water along a row.
void SceneGroundMap::BuildWater(const GroundMap& ground) {
    const auto isWater = [](GroundKind kind) { return kind == GroundKind::Water ? 1 : 0; };
    ForEachStretch(ground, isWater, [&](int row, int first, int end, int) {
        const Ref<SceneObject> water = AddStretchBox("Water", row, first, end, WATER_COLLIDER_TOP, 1);
        water->SetLayer(MireConsts::Layers::GROUND);
        water->AddComponent<WaterComponentTag>();
    });
}

// Footsteps hear the ground that is drawn: a thin trigger for each stretch of one surface, on a layer that only their
// ray looks at, so that nobody walks on it where the scene's ground ends. It is heard before the scene's own ground.
void SceneGroundMap::BuildSurfaces(const GroundMap& ground) {
    constexpr float SURFACE_DEPTH = 0.2f;
    const auto surfaceOf = [](GroundKind kind) { return static_cast<int>(SurfaceOf(kind)); };
    ForEachStretch(ground, surfaceOf, [&](int row, int first, int end, int surface) {
        const Ref<SceneObject> box = AddStretchBox("Surface", row, first, end, 0, SURFACE_DEPTH);
        box->SetLayer(SURFACE_LAYER);
        box->GetComponent<BoxCollider>()->SetTrigger(true);
        const Ref<SurfaceColliderComponent> heard = box->AddComponent<SurfaceColliderComponent>();
        heard->SetSurfaceType(static_cast<SurfaceType>(surface));
        heard->SetDepth(SURFACE_ORDER);
    });
}

void SceneGroundMap::ScatterDecoration(const GroundMap& ground) {
    if (decoration.Count() == 0 || decorationDensity <= 0) return;
    for (int row = 0; row < ground.Height(); ++row) {
        for (int column = 0; column < ground.Width(); ++column) {
            if (ground.KindAt(column, row) != GroundKind::Grass) continue;
            if (CellFraction(column, row, decorationSeed) >= decorationDensity) continue;
            const unsigned pick = CellHash(column, row, decorationSeed + 1) % decoration.Count();
            PlaceDecoration(decoration[static_cast<int>(pick)], ScatteredSpot(column, row, decorationSeed + 2));
        }
    }
}

// The cover's own draws are salted apart from the small decoration's, so that both can share a cell.
void SceneGroundMap::PlantCover(const GroundMap& ground) {
    constexpr int COVER_SALT = 101;
    const int seed = decorationSeed + COVER_SALT;
    for (int row = 0; row < ground.Height(); ++row) {
        for (int column = 0; column < ground.Width(); ++column) {
            const GroundCover cover = ground.CoverAt(column, row);
            const List<std::string>& plants = cover == GroundCover::Woods ? woodsPlants : scrubPlants;
            if (cover == GroundCover::Open || plants.Count() == 0) continue;
            if (CellFraction(column, row, seed) >= woodsDensity) continue;
            const unsigned pick = CellHash(column, row, seed + 1) % plants.Count();
            const Ref<SpriteRenderer> plant =
                PlaceDecoration(plants[static_cast<int>(pick)], ScatteredSpot(column, row, seed + 2));
            if (plant) plant->shadowCasting = ShadowCastingMode::On;
        }
    }
}

Vector3 SceneGroundMap::ScatteredSpot(int column, int row, int seed) const {
    const Vector3 offset{(CellFraction(column, row, seed) - 0.5f) * cellSize.x * 0.8f, 0,
                         (CellFraction(column, row, seed + 1) - 0.5f) * cellSize.y * 0.8f};
    return CellCentre(column, row) + offset;
}

Ref<SpriteRenderer> SceneGroundMap::PlaceDecoration(const std::string& spriteName, Vector3 position) {
    const Ref<Sprite> sprite = Sprite::Find(spriteName);
    if (!sprite) {
        Log::Error("[SceneGroundMap] No sprite [{0}] to scatter", spriteName);
        return {};
    }
    const bool liesFlat = spriteName.starts_with("decal_");
    const Ref<SceneObject> piece = New<SceneObject>(spriteName, GetTransform());
    // Flat pieces lie just above the highest layer of tiles.
    piece->GetTransform()->SetPosition(position + Vector3(0, liesFlat ? 0.03f : 0, 0));
    const Ref<SpriteRenderer> renderer = piece->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->pose = liesFlat ? SpritePose::Ground : SpritePose::Upright;
    renderer->shadowCasting = ShadowCastingMode::Off;
    return renderer;
}

}  // namespace hollowmere
