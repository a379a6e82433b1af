#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"

namespace hollowmere {

class ConveyorSystemData;
class ConveyorWgoData;
class GameSceneData;

// Lines of fifty belt cells, each from a chest of wares to a chest, laid side by side in a scene. Every other line
// ends in a splitter with two short branches and every fifth in a workbench, so that 5,000 cells hold 50 splitters
// and 20 workbenches; two cells in five carry a ware. The pieces are registered with the conveyor system in one go,
// as a preset does, and the caller rebuilds its caches once at the end.
class ConveyorLines {
public:
    static constexpr int CELLS_PER_LINE = 50;

    // The balance rows that the pieces and their ware are made of.
    struct Pieces {
        std::string chest, cell, splitter, workbench, ware;
        int waresInEachSource = 0;
    };

    // How the pieces' views come: shown at once, each building its parts, as a piece laid by hand is; or, as a
    // preset's pieces do, each when the chunks say that it is in sight.
    enum class Views { ShownAtOnce, WhenInSight };

    ConveyorLines(Ref<GameSceneData> scene, Ref<ConveyorSystemData> data, Pieces pieces, Vector3 origin = {},
                  Views views = Views::ShownAtOnce);

    // Lays as many lines as make up that count of cells, at least one.
    void Lay(int cellCount);

    // The ground that `Lay` takes for that count of cells, from `origin` eastwards and southwards.
    Rect Area(int cellCount) const;

    // The chest at the head of each line laid, which gives its wares onto the line.
    const std::vector<Ref<ConveyorWgoData>>& Sources() const { return sources; }

private:
    Ref<ConveyorWgoData> Place(const std::string& id, int column, int row);
    void LayLine(int column);
    Ref<ConveyorWgoData> EndInSplitter(int column, const Ref<ConveyorWgoData>& feeder);
    Ref<ConveyorWgoData> EndInWorkbench(int column, const Ref<ConveyorWgoData>& feeder);

    Ref<GameSceneData> scene;
    Ref<ConveyorSystemData> data;
    Pieces pieces;
    Vector3 origin;
    Views views;
    std::vector<Ref<ConveyorWgoData>> sources;
};

}  // namespace hollowmere
