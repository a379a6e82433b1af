#pragma once

#include "engine/scene/Behaviour.h"
#include "game/Prelude.h"

namespace hollowmere {

// Scatters bodies inside its collider for staged scenes, and lets them drift.
class AreaBodiesSpawner : public Behaviour {
public:
    void SpawnBodies();
    void ClearBodies();
    void ResetBodiesPos(bool isKinematic);
    void StartFlow();
    void StartFlowTransform();
    void AddBody(const Ref<SceneObject>& body);

private:
    REFLECTED(AreaBodiesSpawner);
};

}  // namespace hollowmere
