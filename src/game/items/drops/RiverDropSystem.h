#pragma once

#include "game/Prelude.h"
#include "game/gameflow/ICustomUpdatable.h"

namespace hollowmere {

class GameScene;

// Floats drops down the rivers.
class RiverDropSystem : public Object, public ICustomUpdatable {
public:
    // Forgets the drops afloat in the running game; the saved record keeps its own.
    void ClearRuntimeState();
    void HandleSceneReady(const Ref<GameScene>& gameScene);
    void CustomUpdate(float deltaTime) override;
};

}  // namespace hollowmere
