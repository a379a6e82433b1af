#pragma once

#include "game/Prelude.h"
#include "game/foundation/SGuid.h"
#include "game/ui/framework/input/GameKey.h"
#include "game/world/interactions/IInteractionHandler.h"

namespace hollowmere {

class DropView;
class ZombieWgoData;

// Lets the player lift a big drop, such as a log, onto the head.
class BigDropInteractionHandler : public Object, public IInteractionHandler {
public:
    Ref<BigDropInteractionHandler> Init(const Ref<DropView>& view);

    void OnInteractionTargetEnter() override;
    void OnInteractionTargetExit() override;
    InteractionInfos GetInteractionInfos() override;
    bool Interact() override;
    bool HasInteraction() override { return true; }
    bool Interact2() override { return false; }
    bool HasInteraction2() override { return false; }

    // The key's icon for the current device, then the localized hint.
    static std::string LocalizeHintWithActionIcon(std::string_view hintId, GameKey gameKey);

protected:
    Ref<DropView> View() const { return drop; }

private:
    Weak<DropView> drop;
    SGuid hintOnTopId;  // the drop's, read on entering: lifting it takes its data before the keeper leaves it
};

// A zombie worker or a body lying as a drop: lifted like any big drop, and a zombie can be looked at.
class ZombieDropInteractionHandler : public BigDropInteractionHandler {
public:
    void OnInteractionTargetEnter() override;
    void OnInteractionTargetExit() override;
    InteractionInfos GetInteractionInfos() override;
    bool Interact() override;
    bool HasInteraction2() override { return TryGetZombie() != nullptr; }
    bool Interact2() override;
    // The zombie whose unique id is the lying item's.
    Ref<ZombieWgoData> TryGetZombie() const;
    void LinkItemToZombieData() const;
};

// Offers nothing, as for a body floating down the river.
class DisabledDropInteractionHandler : public Object, public IInteractionHandler {
public:
    void OnInteractionTargetEnter() override {}
    void OnInteractionTargetExit() override {}
    InteractionInfos GetInteractionInfos() override;
    bool Interact() override { return false; }
    bool HasInteraction() override { return false; }
    bool Interact2() override { return false; }
    bool HasInteraction2() override { return false; }
};

}  // namespace hollowmere
