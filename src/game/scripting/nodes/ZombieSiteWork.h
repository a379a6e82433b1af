#pragma once

#include "engine/navigation/GraphMask.h"
#include "game/Prelude.h"

namespace hollowmere {

class GDPointData;
class WgoData;
class ZombieWgoData;

// The bookkeeping that the site nodes share: which work points a site has and who holds them, the craft's wait
// flag, the walks between station and work point, and the delivery of what the site made.
namespace ZombieSiteWork {

// The literals of one site, which its station and zombie scripts agree on.
struct Site {
    const char* stationId;         // the definition of the site's station
    const char* word;              // in messages
    const char* builderId;         // the record whose values say which work points are taken
    const char* pointFormat;       // the work points' ids, {0} being 1, 2, 3 ...
    const char* heldPointKey;      // the zombie's text value naming the point it holds
    const char* waitFlag;          // holds the craft while the zombie is not at its work point
    const char* startEvent;        // fired on the zombie when it reaches the work point
    const char* endEvent;          // fired on the zombie when it is sent back
    const char* backEvent;         // fired on the zombie when it is back
    const char* returnPointId;     // where it comes back to
    const char* returnPointOwner;  // the definition of the record that owns that point; none for the station
};

extern const Site CLAY;
extern const Site SAND;
extern const Site MINE;
extern const Site SAWMILL;
// Every site, for those that look for any site's literal rather than one station's.
inline constexpr const Site* ALL_SITES[] = {&CLAY, &SAND, &MINE, &SAWMILL};

// The site whose station the record is; none for any other record.
const Site* SiteOfStation(const Ref<WgoData>& station);

inline constexpr float WALK_SPEED = 1.5f;
inline constexpr char IGNORE_HANDLE_OUTPUT[] = "ignore_handle_output";
inline constexpr char STUFF_DISABLED[] = "stuff_disabled";
inline constexpr char SAWMILL_CONTAINER_ID[] = "sawmill_wood_container";

// The station's worker when it is a zombie; otherwise logs "No zombie linked to <site> object" and gives none.
Ref<ZombieWgoData> ZombieOfStation(const Ref<WgoData>& station, const Site& site);
// The record itself when it is a zombie; otherwise logs the given error and gives none.
Ref<ZombieWgoData> AsZombie(const Ref<WgoData>& record, std::string_view error);

// Takes the first free work point for the zombie and notes it as held; none, with an error, when all are taken.
Ref<GDPointData> TakeWorkPoint(const Ref<ZombieWgoData>& zombie, const Site& site);
// Frees the point that the zombie holds, if any.
void FreeHeldPoint(const Ref<ZombieWgoData>& zombie, const Site& site);
void SetWaitFlag(const Ref<WgoData>& station, const Site& site, float value);

GraphMask ClayAndSandMask(Vector3 workPoint);
GraphMask SawmillMask(const Ref<ZombieWgoData>& zombie);
GraphMask ZoneNavigationMask(const Ref<ZombieWgoData>& zombie);
void ZoneWalk(const Ref<ZombieWgoData>& zombie, Vector3 to, GraphMask mask, std::string completeEvent);
void PointWalk(const Ref<ZombieWgoData>& zombie, const Ref<GDPointData>& point, std::string completeEvent);
// The point the zombie comes back to: the station's own, or the one of the record of `returnPointOwner`.
Ref<GDPointData> ReturnPoint(const Ref<WgoData>& station, const Site& site);

// The station's current output goes into the storages of its zone; then, when asked, the next craft is queued.
void FinishCraft(const Ref<WgoData>& station, const Site& site, std::string_view nodeName, bool startAnother);
// The one way a site's craft is queued, by the station's handler when a zombie is put on it, by the finish for the
// next round and by a round started over: the station's first available craft, held until the zombie stands at its
// work point, and leaving its output to `FinishCraft`. Nothing is queued while the station has a current craft; a
// station without a craft to start logs an error.
void QueueHeldCraft(const Ref<WgoData>& station, const Site& site);
// For a site station that lost its craft: its zombie breaks off its errand where it stands, giving up its work point
// and what it carried, and a new held craft starts the round over. False when the record is no site's station with a
// zombie at work.
bool StartRoundOver(const Ref<WgoData>& station);

}  // namespace ZombieSiteWork
}  // namespace hollowmere
