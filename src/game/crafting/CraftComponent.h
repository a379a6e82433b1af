#pragma once

#include "game/Prelude.h"

namespace hollowmere {

class CraftElementBase;

// The craft queue of a station.
class CraftComponent : public Object {
public:
    bool IsStarted() const;
    void AddCraftNoStart(Ref<CraftElementBase> craftElement);
    Ref<CraftElementBase> CurrentCraftElement() const;
};

}  // namespace hollowmere
