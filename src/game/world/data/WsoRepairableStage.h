#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class ConstructorPart;
class ConstructorPartStateData;
class WsoStageData;

// On the view of a structure: the constructor parts below this marker are one stage of its repair.
class WsoRepairableStage : public Behaviour {
public:
    const List<Weak<ConstructorPart>>& ConstructorParts() const { return constructorParts; }

    // Also keeps the parts out of static baking, since a repair swaps them.
    void CollectParts();
    Ref<WsoStageData> CreateStageData(int stageIndex);
    // None for a part without a model.
    Ref<ConstructorPartStateData> CreatePartStateData(const Ref<ConstructorPart>& part) const;

private:
    REFLECTED(WsoRepairableStage);

    List<Weak<ConstructorPart>> constructorParts;
};

}  // namespace hollowmere
