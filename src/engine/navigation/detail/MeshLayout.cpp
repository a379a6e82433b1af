#include "engine/navigation/detail/MeshLayout.h"

#include <Recast.h>

namespace engine::detail {
namespace {

constexpr int MIN_TILE_SIZE = 8;
constexpr int MAX_TILE_SIZE = 128;
constexpr float MAX_TILE_COUNT = 1 << 18;
constexpr int MAX_LAYER_HEIGHT = 250;  // heights within a layer are bytes

void Validate(const NavMeshSettings& settings, const Bounds& bounds) {
    if (!(settings.cellSize > 0) || settings.tileSize < MIN_TILE_SIZE || settings.tileSize > MAX_TILE_SIZE) {
        throw ArgumentException(Format("A navigation mesh needs a cell size above 0 and a tile size from {0} to {1}",
                                       MIN_TILE_SIZE, MAX_TILE_SIZE));
    }
    const Vector2 tiles = bounds.Size().XZ() / (settings.cellSize * settings.tileSize);
    if (!IsFinite(bounds.Max()) || tiles.x * tiles.y > MAX_TILE_COUNT) {
        throw ArgumentException(Format("The bounds [{0}] are too large for a navigation mesh", bounds.ToString()));
    }
}

// As fine as the storage allows: the steepest slope must fit in a layer, and the whole height in a span.
float ChooseCellHeight(const NavMeshSettings& settings, const Bounds& bounds) {
    const float tileDiagonal = settings.cellSize * settings.tileSize * Math::Sqrt(2);
    const float steepestRise = tileDiagonal * Math::Tan(Math::Min(settings.maxSlope, 80) * Math::DEG_TO_RAD);
    const float forLayers = Math::Max(steepestRise, settings.walkableHeight) / MAX_LAYER_HEIGHT;
    const float forSpans = bounds.Size().y / (RC_SPAN_MAX_HEIGHT - 4);
    return std::max({settings.cellSize / 4, forLayers, forSpans});
}

// Rounds up, but not for the mere error of a division.
int WholeCells(float length, float cellSize) { return Math::Max(Math::CeilToInt(length / cellSize - 0.001f), 0); }

}  // namespace

MeshLayout::MeshLayout(const NavMeshSettings& settings, const Bounds& bounds, std::span<const ScanBox> boxes)
    : settings(settings), bounds(bounds), boxes(boxes.begin(), boxes.end()) {
    Validate(settings, bounds);
    const float tileWidth = settings.cellSize * settings.tileSize;
    const Vector3 size = bounds.Size();
    tiles = {bounds.Min().XZ(), tileWidth, WholeCells(size.x, tileWidth), WholeCells(size.z, tileWidth)};

    // Round heights fall in the middle of a cell, so that a level floor comes out exactly where it is.
    cellHeight = ChooseCellHeight(settings, bounds);
    bottom = (Math::Floor(bounds.Min().y / cellHeight) - 0.5f) * cellHeight;

    radiusInCells = WholeCells(settings.characterRadius, settings.cellSize);
    heightInCells = WholeCells(settings.walkableHeight, cellHeight);
    climbInCells = Math::RoundToInt(settings.walkableClimb / cellHeight);
}

CellGrid MeshLayout::CellsOfTile(int tile, int border) const {
    const Vector2 corner = tiles.corner + Vector2(tile % tiles.width, tile / tiles.width) * tiles.cellSize;
    const int side = settings.tileSize + 2 * border;
    return {corner - Vector2(border, border) * settings.cellSize, settings.cellSize, side, side};
}

std::vector<int> MeshLayout::TilesTouching(const Bounds& area, float margin) const {
    std::vector<int> touched;
    tiles.ForEachCellIn(area, margin, [&](int x, int z) { touched.push_back(x + z * tiles.width); });
    return touched;
}

}  // namespace engine::detail
