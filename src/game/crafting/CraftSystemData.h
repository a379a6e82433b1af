#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class CraftComponent;
class WorldData;

// The crafts that are running in the current game. The list is not saved: each station keeps its own queue, and
// the list is gathered again from the world after loading.
class CraftSystemData : public Object {
public:
    const List<Ref<CraftComponent>>& ActiveCrafts() const { return activeCrafts; }
    void AddCraftObject(const Ref<CraftComponent>& craftComponent);
    void RemoveCraftObject(const Ref<CraftComponent>& craftComponent);
    void RestoreActiveCrafts(const Ref<WorldData>& worldData);

private:
    REFLECTED(CraftSystemData);

    List<Ref<CraftComponent>> activeCrafts;
};

}  // namespace hollowmere
