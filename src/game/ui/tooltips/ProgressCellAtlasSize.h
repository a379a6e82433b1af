#pragma once

#include "engine/ui/UIBehaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Sits on the compact bar's background image and tells the image's material how large the bar is and how many cells
// it has, so that the material can draw a cell for every tick, with its own look at either end.
class ProgressCellAtlasSize : public UIBehaviour {
public:
    // How many pixels a lone cell takes from the left end's look before the right end's look takes over.
    static constexpr float SINGLE_CELL_X_OFFSET_PX = 1.0f;

    int CellCount() const { return cellCount; }
    // Hands the material the new count; an unchanged one costs nothing.
    void SetCellCount(int count);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectChanged() override;

private:
    REFLECTED(ProgressCellAtlasSize);

    void HandSizeToMaterial();
    void HandStripToMaterial();

    int cellCount = 0;
};

}  // namespace hollowmere
