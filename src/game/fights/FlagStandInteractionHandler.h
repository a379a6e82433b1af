#pragma once

#include "game/foundation/SGuid.h"
#include "game/world/interactions/WGOInteractionHandlerBase.h"

namespace hollowmere {

class FlagStandComponent;

// What the player can do at a flag stand: take its flag, put the carried one in, or swap the two.
class FlagStandInteractionHandler : public WGOInteractionHandlerBase {
public:
    static constexpr std::string_view GAME_RES_STR_KEY = "flag_stand_sguid";

    bool HasInteraction(const Ref<PlayerController>& interactor) override;
    bool Interact(const Ref<PlayerController>& interactor) override;
    InteractionInfos FormInteractionInfo() override;

    // The flag in the stand; the empty id when none, and a link to a flag that is gone is cleared.
    SGuid AssociatedFlagSGuid();
    void ApplyCustomBubblePoint();

private:
    Ref<FlagStandComponent> StandComponent() const;
    void TakeFlag(const Ref<PlayerController>& player, const Ref<Wgo>& flag);
    void PutFlag(const Ref<PlayerController>& player, const Ref<Wgo>& carried);
    void SwapFlags(const Ref<PlayerController>& player, const Ref<Wgo>& carried, const Ref<Wgo>& held);
    void PlaceFlag(const Ref<Wgo>& flag);
    void SetStandLink(const std::string& flagText);
};

}  // namespace hollowmere
