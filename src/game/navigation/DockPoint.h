#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class Wgo;
class WgoPart;

// A place on a part where a worker or a fighter stands.
class DockPoint : public Behaviour {
public:
    bool isForZombie = false;
    bool dontUseForWorkerPlacement = false;

    Ref<WgoPart> GetOwner() const { return owner; }
    void SetOwner(const Ref<WgoPart>& part) { owner = part; }
    // The view of the owning part.
    Ref<Wgo> Owner() const;

private:
    REFLECTED(DockPoint);
    Weak<WgoPart> owner;
};

}  // namespace hollowmere
