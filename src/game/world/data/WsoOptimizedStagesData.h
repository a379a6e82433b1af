#pragma once

#include "game/world/data/WsoData.h"

namespace hollowmere {

// The merged templates of one repair stage of a structure, broken and repaired.
struct WsoOptimizedStageEntry {
    std::string destroyedPrefabAddress;
    std::string repairedPrefabAddress;
};

// A structure whose stages are drawn from merged templates instead of one object per part. The entry at index i
// belongs to repair stage i.
class WsoOptimizedStagesData : public WsoComponentDataBase {
public:
    WsoOptimizedStagesData() : WsoComponentDataBase("WsoOptimizedStagesData") {}
    void Construct(List<WsoOptimizedStageEntry> entries = {}) { stages = std::move(entries); }

    const List<WsoOptimizedStageEntry>& Stages() const { return stages; }
    bool IsOptimized() const { return !stages.IsEmpty(); }

private:
    REFLECTED(WsoOptimizedStagesData);

    List<WsoOptimizedStageEntry> stages;
};

}  // namespace hollowmere
