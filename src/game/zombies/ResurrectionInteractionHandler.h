#pragma once

#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

// The resurrection table: the player lays a carried corpse on it, prepares it in the resurrection window and takes
// the raised zombie to carry.
class ResurrectionInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view PREPARED_RES = "resurrection_prepared";

    bool Interact(const Ref<PlayerController>& interactor) override;
    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    // The newest carried corpse, while the table holds no body.
    bool TryGetInsertableCorpseOverhead(Ref<Item>& corpseItem);
    bool HasInsertableCorpseOverhead();
    bool HasTakableZombieOverhead();

private:
    REFLECTED(ResurrectionInteractionHandler);

    bool IsPrepared() const;
    bool IsDestroyingCraftActive() const;
    bool HoldsRisenZombie() const;
    bool TryTakeZombie();
};

}  // namespace hollowmere
