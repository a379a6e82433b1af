#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class ICraftable;
class CraftElementBase;

// The craft queue of a station.
class CraftComponent : public Object {
public:
    bool IsStarted() const;
    void AddCraftNoStart(Ref<CraftElementBase> craftElement);
    Ref<CraftElementBase> CurrentCraftElement() const;
    void Init(Ref<ICraftable> craftable);
    void TryFinishCurCraft();
    void Cancel();
    // Cancels the current craft and empties the queue.
    void Clear();
    void ResetCraftsFromBalanceCache();
};

}  // namespace hollowmere
