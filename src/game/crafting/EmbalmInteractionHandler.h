#pragma once

#include "game/crafting/BodyTableInteractionHandler.h"

namespace hollowmere {

// What the player can do at the embalming table.
class EmbalmInteractionHandler : public BodyTableInteractionHandler {
public:
    bool HasInteraction(const Ref<PlayerController>& player) override;

protected:
    void OpenWindow(Callback<> onClosed) override;

private:
    REFLECTED(EmbalmInteractionHandler);
};

}  // namespace hollowmere
