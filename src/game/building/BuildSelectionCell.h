#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace engine {
class Collider;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace hollowmere {

// The shapes of a cell, by where it lies in its group. "Top" is the +z side, "Right" the +x side.
enum class BuildSelectionCellVariation {
    Central = 0,
    EdgeLeft = 1,
    EdgeRight = 2,
    EdgeTop = 3,
    EdgeBottom = 4,
    CornerTopLeft = 5,
    CornerTopRight = 6,
    CornerBottomLeft = 7,
    CornerBottomRight = 8,
    CornerInsideTopLeft = 9,
    CornerInsideTopRight = 10,
    CornerInsideBottomLeft = 11,
    CornerInsideBottomRight = 12,
};

inline constexpr int BUILD_SELECTION_CELL_VARIATIONS = 13;

// One small square under the preview whose colour tells whether the building may stand there.
class BuildSelectionCell : public Behaviour {
public:
    Weak<SpriteRenderer> spriteRenderer;
    Color availableColor{0, 1, 0, 1};
    Color unavailableColor{1, 0, 0, 1};
    Color moveAvailableColor{0.9411765f, 0.6588235f, 0, 1};
    Color moveUnavailableColor{1, 0, 0, 1};
    // Both by BuildSelectionCellVariation; the shifts are in pixels on x and z.
    std::array<Ref<Sprite>, BUILD_SELECTION_CELL_VARIATIONS> spriteVariations;
    std::array<Vector2Int, BUILD_SELECTION_CELL_VARIATIONS> spriteXZPixelShifts{};

    bool IsAvailableForBuild() const { return isAvailableForBuild; }
    void SetIsAvailableForBuild(bool value);
    void ApplyColor();
    void UseMoveColors();
    Bounds SpriteBounds() const;
    void SetVariation(BuildSelectionCellVariation variation);
    // The colliders in the cell's probe box on the given layers.
    List<Ref<Collider>> OverlapBox(int layerMask, int maxHits) const;

private:
    REFLECTED(BuildSelectionCell);

    bool isAvailableForBuild = false;
    bool useMoveColors = false;
};

// A cell that shows how far a building's bonus reaches under the preview.
class BuffCell : public BuildSelectionCell {
private:
    REFLECTED(BuffCell);
};

// Marks the spot inside a template that the placement pointer takes as the preview's visual centre.
class CustomVisualCenterBuildPointer : public Behaviour {
private:
    REFLECTED(CustomVisualCenterBuildPointer);
};

}  // namespace hollowmere
