#pragma once

#include "engine/reflect/Reflected.h"
#include "game/Prelude.h"

namespace hollowmere {

class CraftDef;
class CraftParamsData;
class ICraftable;

// A craft in a station's queue.
class CraftElementBase : public Object {
public:
    void SetCraftable(const Ref<ICraftable>& value) { craftable = value; }
    int Count() const { return count; }
    void SetCount(int value) { count = value; }
    Ref<CraftParamsData> ParamsData() const;

private:
    REFLECTED(CraftElementBase);

    Weak<ICraftable> craftable;
    int count = 0;
};

class CraftElement : public CraftElementBase {
public:
    Ref<CraftDef> Definition() const;
};

}  // namespace hollowmere
