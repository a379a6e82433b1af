#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"
#include "game/definitions/ItemType.h"
#include "game/foundation/Direction.h"

namespace engine {
class NavMeshGraph;
}

namespace hollowmere {

class Wgo;
class WgoPart;

// A standing spot on a part template where a worker stands while working the object.
class DockPoint : public Behaviour {
public:
    Direction direction = Direction::Down;
    bool isForZombie = false;
    bool hideInFighting = false;
    DockPointTag dockPointTag = DockPointTag::None;
    bool applyRotationToDirection = false;  // turn the facing by the object's yaw
    bool disableTargetingForCaretaker = false;
    bool dontUseForWorkerPlacement = false;

    void Init(const Ref<WgoPart>& part) { owner = part; }
    Ref<Wgo> Owner() const;

    bool IsForZombie() const { return isForZombie; }
    bool HideInFighting() const { return hideInFighting; }
    DockPointTag GetDockPointTag() const { return dockPointTag; }
    bool DisableTargetingForCaretaker() const { return disableTargetingForCaretaker; }
    bool DontUseForWorkerPlacement() const { return dontUseForWorkerPlacement; }
    // The facing with the object's mirroring and, when asked for, its turn applied.
    Direction GetDirection();

    bool IsReachable(const Ref<NavMeshGraph>& recastGraph);
    bool IsDockReached(Vector2 otherObjPosition);

private:
    REFLECTED(DockPoint);

    Weak<WgoPart> owner;
};

}  // namespace hollowmere
