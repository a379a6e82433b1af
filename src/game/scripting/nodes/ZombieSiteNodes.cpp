// The nodes that walk a zombie between its site's station and a work point, hold the station's craft while it walks,
// and deliver what the site made. The station's and the zombie's scripts chain them by the sites' events.

#include "game/scripting/nodes/ZombieSiteNodes.h"

#include "engine/reflect/Reflect.h"
#include "game/crafting/CraftComponent.h"
#include "game/crafting/CraftElement.h"
#include "game/definitions/CraftDefBase.h"
#include "game/items/Item.h"
#include "game/items/OutputItems.h"
#include "game/navigation/graphs/GDPointData.h"
#include "game/navigation/graphs/GdPointsData.h"
#include "game/scripting/nodes/ZombieSiteWork.h"
#include "game/world/data/WorldData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {

using namespace ZombieSiteWork;

namespace {

// Moves site zombies through a round of work: out to a point, back to the station, and the output
// delivered at the end. Each step is a small node that starts a walk and hands it the event for
// the next step, so no node waits for a zombie to arrive. The steps share state on the station:
// `STUFF_DISABLED` marks the zombie as away, the wait flag belongs to the craft, and the worker
// cut unit is taken off and put back. Clay, sand and the sawmill send from the station's record,
// while the mine sends from the zombie's own and passes through an enter point. A change to one
// step therefore has to be matched in its counterpart.
constexpr std::string_view NOT_ZOMBIE = "Object is not zombie!!!";

// The result can be null, which is why the arrival steps test it before they touch the station.
Ref<WgoData> StationOf(const Ref<ZombieWgoData>& zombie) { return zombie->AttachedWgoData(); }

// Takes a work point for the station's zombie, notes that it is away, and walks it there on the mask.
void SendStationZombieToWork(const Ref<WgoData>& station, const Site& site,
                             GraphMask (*mask)(const Ref<ZombieWgoData>&, Vector3)) {
    const Ref<ZombieWgoData> zombie = ZombieOfStation(station, site);
    if (!zombie) return;
    const Ref<GDPointData> point = TakeWorkPoint(zombie, site);
    // Without a work point the function stops before it changes the station, so the zombie is not
    // marked as away and keeps its cut unit.
    if (!point) return;
    // Stays at 1 for the whole trip, work included; `OnWentBack` sets it to 0 again.
    station->SetGameRes(STUFF_DISABLED, 1);
    // The counterpart is in `OnWentToWorkPoint`, which adds the unit again once the zombie stands
    // at its point.
    station->TryRemoveWorkerCutUnit(zombie);
    ZoneWalk(zombie, point->Position(), mask(zombie, point->Position()), site.startEvent);
}

// Adapts a mask that depends only on the work point to the signature `SendStationZombieToWork`
// expects, so the pits and the sawmill can share that function.
GraphMask PitMask(const Ref<ZombieWgoData>&, Vector3 workPoint) { return ClayAndSandMask(workPoint); }

// The opposite case: this mask depends on the zombie, and the point is ignored.
GraphMask SawmillWalkMask(const Ref<ZombieWgoData>& zombie, Vector3) { return SawmillMask(zombie); }

// Frees the point, lets the craft finish without the zombie and tells the zombie's script it is sent back.
void StartSendingBack(const Ref<ZombieWgoData>& zombie, const Site& site) {
    FreeHeldPoint(zombie, site);
    // The station is looked up from the zombie because the mine's node has only the zombie's
    // record to start from.
    SetWaitFlag(StationOf(zombie), site, 0);
    zombie->FireEvent(site.endEvent);
}

void SendStationZombieBackHome(const Ref<WgoData>& station, const Site& site) {
    const Ref<ZombieWgoData> zombie = ZombieOfStation(station, site);
    if (!zombie) return;
    StartSendingBack(zombie, site);
    station->TryRemoveWorkerCutUnit(zombie);
    // The point is already free and the end event fired by now; a missing return point only means
    // that no walk starts.
    if (const Ref<GDPointData> home = ReturnPoint(station, site))
        ZoneWalk(zombie, home->Position(), ZoneNavigationMask(zombie), site.backEvent);
}

// The sawmill's zombie carries one log of the craft's first output to the rack.
void SendSawmillZombieToRack(const Ref<WgoData>& station, bool asPutTarget) {
    const Ref<ZombieWgoData> zombie = ZombieOfStation(station, SAWMILL);
    if (!zombie) return;
    FreeHeldPoint(zombie, SAWMILL);
    const Ref<CraftComponent> craft = station->GetCraftComponent();
    // Any gap in the chain from component to current element to definition ends as null, and the
    // zombie then gets no item to carry.
    const Ref<CraftElementBase> current = craft ? craft->CurrentCraftElement() : nullptr;
    const Ref<CraftDefBase> craftDef = current ? current->Def() : nullptr;
    // Only entry 0 counts and the amount is fixed at 1: a craft with three possible outputs still
    // shows a single item of the first. The item is picked before the wait flag drops and the end
    // event fires, since either may let the craft move on.
    if (craftDef && craftDef->outputItems && !craftDef->outputItems->chanceOutputItems.IsEmpty())
        zombie->SetCaretakerPortableItem(New<Item>(craftDef->outputItems->chanceOutputItems[0]->id, 1));
    SetWaitFlag(station, SAWMILL, 0);
    zombie->FireEvent(SAWMILL.endEvent);
    const Ref<GDPointData> rack = ReturnPoint(station, SAWMILL);
    if (!rack) return;
    // As a put target the zombie walks on the ordinary zone mask, reports with a different event
    // and keeps its cut unit. The plain way back removes the unit and uses the sawmill's own mask.
    if (asPutTarget)
        return ZoneWalk(zombie, rack->Position(), ZoneNavigationMask(zombie), "sawmill_on_went_to_container");
    station->TryRemoveWorkerCutUnit(zombie);
    ZoneWalk(zombie, rack->Position(), SawmillMask(zombie), SAWMILL.backEvent);
}

void OnWentToWorkPoint(const Ref<WgoData>& record, const Site& site) {
    const Ref<ZombieWgoData> zombie = AsZombie(record, NOT_ZOMBIE);
    if (!zombie) return;
    // Sites are told apart by address, so callers must pass the shared site objects themselves; a
    // copy with equal fields would match neither pit.
    if (&site == &CLAY) Log::Message("Zombie went to clay work point");
    if (&site == &SAND) Log::Message("Zombie went to sand work point");
    const Ref<WgoData> station = StationOf(zombie);
    SetWaitFlag(station, site, 0);
    zombie->CrafterUpdateWorkPointAnimation();
    // The facing is set after the animation update, and only for the two pits. The mine and the
    // sawmill get no direction here.
    if (&site == &CLAY) zombie->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Down));
    if (&site == &SAND) zombie->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Left));
    if (station) station->TryAddWorkerCutUnit(zombie);
}

// Needs no site, as the four return nodes do the same work. It undoes what the sending steps set
// on the station and the zombie.
void OnWentBack(const Ref<WgoData>& record) {
    const Ref<ZombieWgoData> zombie = AsZombie(record, NOT_ZOMBIE);
    if (!zombie) return;
    const Ref<WgoData> station = StationOf(zombie);
    // Drops the log the sawmill's zombie carried; the other sites give it nothing to carry in
    // these nodes.
    zombie->SetCaretakerPortableItem(Item::Empty());
    if (station) station->SetGameRes(STUFF_DISABLED, 0);
    zombie->SetDefaultAnimState();
    // Fired after the away mark is cleared, so whatever answers the event finds the station in use
    // again.
    if (station) station->FireEvent("craft_finish");
    zombie->SetMovableDirection(DirectionExtensions::ConvertToVector2XZ(Direction::Down));
    if (station) station->TryAddWorkerCutUnit(zombie);
}

}  // namespace

// Sending to work

#define SITE_NODE(Name, Work)                    \
    class Name final : public HMCustomFlowNode { \
        REFLECTED(Name);                         \
        void RegisterPorts() override {          \
            AddAction([this] { Work; });         \
        }                                        \
    };                                           \
    REFLECT(Name, HMCustomFlowNode) {}

// The second argument is pasted into the action, so `SelfWgoData()` is evaluated at each firing
// and not when the node is made. Its commas are allowed because they stand inside the call's
// parentheses.
SITE_NODE(Flow_SendClayWorkerToWork, SendStationZombieToWork(SelfWgoData(), CLAY, &PitMask))
SITE_NODE(Flow_SendSandWorkerToWork, SendStationZombieToWork(SelfWgoData(), SAND, &PitMask))
SITE_NODE(Flow_SendSawmillWorkerToWork, SendStationZombieToWork(SelfWgoData(), SAWMILL, &SawmillWalkMask))

// The mine's zombie goes in over the point graph from the mine's enter point; its record runs the node.
void SendMineZombieToWork(const Ref<WgoData>& record) {
    const Ref<ZombieWgoData> zombie = AsZombie(record, "No zombie linked to mine object");
    if (!zombie) return;
    // Leaves the station alone: `Flow_SendMineWorkerToMineEnterPoint` has the away mark and the
    // cut unit in its care for the way in.
    if (const Ref<GDPointData> point = TakeWorkPoint(zombie, MINE)) PointWalk(zombie, point, MINE.startEvent);
}
SITE_NODE(Flow_SendMineWorkerToWork, SendMineZombieToWork(SelfWgoData()))

// Sending back

SITE_NODE(Flow_SendClayWorkerBack, SendStationZombieBackHome(SelfWgoData(), CLAY))
SITE_NODE(Flow_SendSandWorkerBack, SendStationZombieBackHome(SelfWgoData(), SAND))
SITE_NODE(Flow_SendSawmillWorkerBack, SendSawmillZombieToRack(SelfWgoData(), false))
SITE_NODE(Flow_SendSawmillWorkerToPutTarget, SendSawmillZombieToRack(SelfWgoData(), true))

void SendMineZombieBack(const Ref<WgoData>& record) {
    const Ref<ZombieWgoData> zombie = AsZombie(record, "No zombie linked to mine object");
    if (!zombie) return;
    StartSendingBack(zombie, MINE);
    const Ref<WgoData> station = StationOf(zombie);
    // A zombie without a station still frees its point and fires the end event; it just has
    // nowhere to walk.
    if (const Ref<GDPointData> home = station ? ReturnPoint(station, MINE) : nullptr)
        ZoneWalk(zombie, home->Position(), ZoneNavigationMask(zombie), MINE.backEvent);
}
SITE_NODE(Flow_SendMineWorkerBack, SendMineZombieBack(SelfWgoData()))

// Arriving

SITE_NODE(Flow_OnZombieWentToClayWorkPoint, OnWentToWorkPoint(SelfWgoData(), CLAY))
SITE_NODE(Flow_OnZombieWentToSandWorkPoint, OnWentToWorkPoint(SelfWgoData(), SAND))
SITE_NODE(Flow_OnZombieWentToMineWorkPoint, OnWentToWorkPoint(SelfWgoData(), MINE))
SITE_NODE(Flow_OnZombieWentToSawmillWorkPoint, OnWentToWorkPoint(SelfWgoData(), SAWMILL))
SITE_NODE(Flow_OnZombieWentBackToClay, OnWentBack(SelfWgoData()))
SITE_NODE(Flow_OnZombieWentBackToSand, OnWentBack(SelfWgoData()))
SITE_NODE(Flow_OnZombieWentBackToMine, OnWentBack(SelfWgoData()))
SITE_NODE(Flow_OnZombieWentBackToSawmill, OnWentBack(SelfWgoData()))

#undef SITE_NODE

// The mine's enter point, on the way in or out.
class Flow_SendMineWorkerToMineEnterPoint final : public HMCustomFlowNode {
    REFLECTED(Flow_SendMineWorkerToMineEnterPoint);

    void RegisterPorts() override {
        AddAction([this] { Send(); });
    }

    void Send() const {
        const Ref<WgoData> station = SelfWgoData();
        const Ref<ZombieWgoData> zombie = ZombieOfStation(station, MINE);
        if (!zombie) return;
        const Ref<GDPointData> enter = WorldData()->gdPointsData->GetGDPointDataById("mine_zombie_enter");
        // Done for both directions, and before the enter point is known to exist.
        station->TryRemoveWorkerCutUnit(zombie);
        if (!enter) return;
        // Towards home the zombie is still inside, so it follows the point graph. The away mark is
        // not touched, because it has to last until `OnWentBack`.
        if (!directionToMine) return PointWalk(zombie, enter, "mine_on_went_to_enter_dir_to_home");
        ZoneWalk(zombie, enter->Position(), ZoneNavigationMask(zombie), "mine_on_went_to_enter_dir_to_mine");
        // Set on the way in only. A full round therefore reads 1 from here, through the work, to 0
        // at the station.
        station->SetGameRes(STUFF_DISABLED, 1);
    }

    bool directionToMine = false;  // from the station into the mine; else from the mine towards home
};
REFLECT(Flow_SendMineWorkerToMineEnterPoint, HMCustomFlowNode) { FIELD(directionToMine); }

// Finishing

REFLECT(Flow_FinishZombieMineCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieSawmillCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieClayCraft, HMCustomFlowNode) {}
REFLECT(Flow_FinishZombieSandCraft, HMCustomFlowNode) {}

void Flow_FinishZombieMineCraft::FinishCraft(Ref<WgoData> station, bool startAnother) {
    // The qualifier is needed: a bare `FinishCraft` would find this class's own two-parameter
    // function, which hides the shared one.
    ZombieSiteWork::FinishCraft(station, MINE, "Flow_FinishZombieMineCraft", startAnother);
}
void Flow_FinishZombieMineCraft::RegisterPorts() {
    // The node always asks for another craft. Being static, `FinishCraft` can also be called
    // without a node, by a caller that chooses `startAnother` itself.
    AddAction([this] { FinishCraft(SelfWgoData(), true); });
}

void Flow_FinishZombieSawmillCraft::FinishCraft(Ref<WgoData> station, bool startAnother) {
    ZombieSiteWork::FinishCraft(station, SAWMILL, "Flow_FinishZombieSawmillCraft", startAnother);
}
void Flow_FinishZombieSawmillCraft::RegisterPorts() {
    AddAction([this] { FinishCraft(SelfWgoData(), true); });
}

void Flow_FinishZombieClayCraft::FinishCraft(Ref<WgoData> station, bool startAnother) {
    ZombieSiteWork::FinishCraft(station, CLAY, "Flow_FinishZombieClayCraft", startAnother);
}
void Flow_FinishZombieClayCraft::RegisterPorts() {
    AddAction([this] { FinishCraft(SelfWgoData(), true); });
}

void Flow_FinishZombieSandCraft::FinishCraft(Ref<WgoData> station, bool startAnother) {
    ZombieSiteWork::FinishCraft(station, SAND, "Flow_FinishZombieSandCraft", startAnother);
}
void Flow_FinishZombieSandCraft::RegisterPorts() {
    AddAction([this] { FinishCraft(SelfWgoData(), true); });
}

}  // namespace hollowmere
