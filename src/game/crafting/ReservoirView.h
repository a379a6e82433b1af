#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;

// The look of a pond or a well: where the fisher stands and the fish in it.
class ReservoirView : public Behaviour {
public:
    void Init(const Ref<Wgo>& wgo);

private:
    REFLECTED(ReservoirView);
};

}  // namespace hollowmere
