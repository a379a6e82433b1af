#pragma once

#include "game/foundation/SGuid.h"

namespace hollowmere {

class Item;
class PlayerData;
class WgoData;

// Burning bodies and worker zombies, shared by the crematorium, the craft's end and the rules.
namespace CrematoriumCremation {

// A body or a worker zombie without a demon inside.
bool IsCrematableOverhead(const Ref<Item>& item);
bool IsWorkerZombie(const Ref<Item>& item);
// One body or zombie fewer for the player; a zombie also leaves the registry.
void ReleaseBodyLimit(bool workerZombie, SGuid bodyId);
void ReleaseBodyLimit(const Ref<Item>& body);
// Redraws the zone widget while the player stands in that zone.
void RefreshZoneWidget(const Ref<PlayerData>& player, std::string_view zoneId);
// More zombies than the resurrection zone allows weigh on the player once the astrologer has told him so.
void RefreshExcessiveZombieDebuff();
// Detaches the cremated zombie and drops its collar.
void FinishZombieCremation(const Ref<WgoData>& station);
// Takes a zombie's body out of the station; its collar is handed back to drop.
bool TryDetachZombie(const Ref<WgoData>& station, Ref<Item>& collarDrop);
// The first body in the station's inventory; false without one.
bool TryGetBody(const Ref<WgoData>& station, Ref<Item>& body);
// New items for what the body holds of the group "burial_reward".
List<Ref<Item>> CopyBurialRewards(const Ref<Item>& body);

}  // namespace CrematoriumCremation

}  // namespace hollowmere
