#pragma once

#include "game/crafting/CraftInteractionHandler.h"

namespace hollowmere {

// The crematorium burns a carried corpse or worker zombie at once; its second key collects the ashes.
class CrematoriumInteractionHandler : public CraftInteractionHandler {
public:
    bool Interact(const Ref<PlayerController>& player) override;
    bool HasInteraction(const Ref<PlayerController>& player) override;
    bool HasInteraction2(const Ref<PlayerController>& player) override;
    InteractionInfos FormInteractionInfo() override;

private:
    REFLECTED(CrematoriumInteractionHandler);

    bool HasBodyInside() const;
    bool CanCremateNow() const;
    static bool TryGetCrematableOverhead(Ref<Item>& body);
    // False when the station refused the craft; the body is then the player's again.
    bool TryStartCremation(const Ref<Item>& body);
};

}  // namespace hollowmere
