#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// Fills the world object it sits on with test content: one item, or one unit of a resource, at a time.
class Test_DebugWgoInventory : public Behaviour {
public:
    void AddTestItem();
    void AddTestGameRes();

    std::string gameResId;
    std::string itemId;

private:
    REFLECTED(Test_DebugWgoInventory);

    void OnFirstFrame() override;

    Weak<Wgo> wgo;  // found above it when it starts
};

}  // namespace hollowmere
