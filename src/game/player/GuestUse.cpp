/*
 * Decides which presses and craft work a guest's keeper is refused, and puts up the notice when
 * one is. The network role is asked before the object is looked at, so a machine that is not a
 * guest is refused nothing. For a guest, the record's definition and hit points settle what stays
 * allowed.
 */
#include "game/player/GuestUse.h"

#include "game/definitions/WGODef.h"
#include "game/net/proxies/NetworkedWorld.h"
#include "game/ui/hud/UINotificator.h"
#include "game/world/data/WgoData.h"
#include "game/world/objects/Wgo.h"

namespace hollowmere {

namespace {

using InteractionType = WGODef::InteractionType;

bool CarriesTheKeeperElsewhere(const Ref<WGODef>& definition) {
    if (!definition->teleportDestinationWgoIds.IsEmpty()) return true;
    return definition->interactionType == InteractionType::Ladder ||
           definition->interactionType == InteractionType::TeleportMilestone;
}

// A tree, a stone, a bush: the keeper's hits go to the host, which applies them.
bool TakesToolHits(const Ref<WgoData>& record) {
    const InteractionType type = record->Definition()->interactionType;
    const bool isPlainWork = type == InteractionType::None || type == InteractionType::Work;
    // Both halves count: an object of type Work without hit points is a guest's to leave alone.
    return isPlainWork && record->HpComponent();
}

}  // namespace

bool GuestUse::MayUse(const Ref<WgoData>& record) {
    // Counts as usable, so no notice appears, and the helpers below can read the definition
    // unchecked.
    if (!record || !record->Definition()) return true;
    return CarriesTheKeeperElsewhere(record->Definition()) || TakesToolHits(record);
}

bool GuestUse::IsHostsOnly(const Ref<WgoData>& record) { return NetworkedWorld::IsGuest() && !MayUse(record); }

void GuestUse::TellHostsOnly() {
    if (const Ref<UINotificator> notices = UINotificator::Instance())
        notices->ShowSimpleTextNotificationOneTime(HOSTS_ONLY);
}

bool GuestUse::RefusesPress(const Ref<Wgo>& wgo) {
    if (!wgo || !IsHostsOnly(wgo->Data())) return false;
    TellHostsOnly();
    return true;
}

bool GuestUse::RefusesCraftWork() {
    if (!NetworkedWorld::IsGuest()) return false;
    TellHostsOnly();
    return true;
}

}  // namespace hollowmere
