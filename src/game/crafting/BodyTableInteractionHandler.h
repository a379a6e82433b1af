#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// A table that takes a carried body with the first press and opens its window with the next.
class BodyTableInteractionHandler : public WGOInteractionHandlerBase {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

    bool TryGetInsertableBodyOverhead(Ref<Item>& body) const;

protected:
    virtual void OnBodyInserted(const Ref<Item>& body) {}
    virtual void OpenWindow(Callback<> onClosed) = 0;
    bool IsCraftStarted() const;

private:
    REFLECTED(BodyTableInteractionHandler);

    bool HasBodyInside() const;
    void RelinkZombieBody() const;
    static InteractionInfo LayOnTableHint(const Ref<Item>& body);
};

}  // namespace hollowmere
