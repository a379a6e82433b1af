#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

// The saved stage of one fighting level.
class FightingLevelData : public Object {
public:
    // Raised by every write of the stage.
    static inline Event<Ref<FightingLevelData>> OnFightingLevelDataChanged;

    std::string id;

    void Construct(std::string levelId) { id = std::move(levelId); }

    int CurStageId() const { return curStageId; }
    void SetCurStageId(int value);

private:
    REFLECTED(FightingLevelData);

    int curStageId = 0;
};

}  // namespace hollowmere
