#pragma once

#include "game/crafting/BodyTableInteractionHandler.h"

namespace hollowmere {

// What the player can do at the autopsy table.
class AutopsyInteractionHandler : public BodyTableInteractionHandler {
public:
    bool HasInteraction(const Ref<PlayerController>& player) override;

protected:
    void OnBodyInserted(const Ref<Item>& body) override;
    void OpenWindow(Callback<> onClosed) override;

private:
    REFLECTED(AutopsyInteractionHandler);
};

}  // namespace hollowmere
