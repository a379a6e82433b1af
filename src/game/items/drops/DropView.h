#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

class DropData;

// Shows a drop of a loaded scene.
class DropView : public Behaviour {
public:
    Ref<DropData> Data() const;
    bool IsDespawning() const;
    bool IsCollectDelayed() const;
    bool IsTimedCollecting() const;
    bool IsAutoCollectBlocked() const;
    void BlockAutoCollect();
    void UnblockAutoCollect();
    void StopMoving();
    void TryMoveToCollector(const Ref<Transform>& target);
    void MoveToCollectorTimed(const Ref<Transform>& target, float duration);
};

}  // namespace hollowmere
