#pragma once

#include "game/player/SSM.h"

namespace hollowmere {

// The player walks with a seed or fertilizer in hand, ready to plant it.
class PlantingPlayerState : public SSMState {
public:
    bool CanEnter() override { return HasItemInHand(); }
    bool IsActive() override { return HasItemInHand(); }
    void Update() override;
    void FixedUpdate() override;
    void OnExit() override;

private:
    REFLECTED(PlantingPlayerState);

    bool HasItemInHand() const;
    static bool WasWindowKeyPressed();
    void PutItemAway() const;
};

}  // namespace hollowmere
