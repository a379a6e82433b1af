#include "SeventhDayYard.h"

#include <benchmark/benchmark.h>

#include <optional>

#include "ConveyorLines.h"
#include "engine/reflect/DocumentReader.h"
#include "engine/reflect/Yaml.h"
#include "game/conveyors/ConveyorSystem.h"
#include "game/conveyors/ConveyorSystemData.h"
#include "game/definitions/GameBalance.h"
#include "game/definitions/VendorDef.h"
#include "game/definitions/WGODef.h"
#include "game/expressions/MireExpression.h"
#include "game/gameflow/MainGame.h"
#include "game/navigation/physics/DockPointData.h"
#include "game/saves/GameSave.h"
#include "game/town/VendorSystem.h"
#include "game/world/data/GameSceneData.h"
#include "game/world/data/WgoData.h"
#include "game/world/data/WorldZoneData.h"
#include "game/zombies/ZombieWgoData.h"

namespace hollowmere {
namespace {

// The belts lie east of the yard's sites, out of the sight of a keeper in the middle of the yard, as the conveyor
// zone does in the shipped world.
constexpr Vector3 BELTS_ORIGIN{68, 0, 10};
constexpr float BELTS_MARGIN = 2;  // kept free around the belts
constexpr Vector3 TREADWHEEL_PLACE = BELTS_ORIGIN + Vector3{-1, 0, 1};
constexpr std::string_view CONVEYOR_ZONE = "conveyor";
constexpr std::string_view POWER_SOURCE = "conveyor_power_source";

const ConveyorLines::Pieces BELT_PIECES{.chest = "conveyor_chest",
                                        .cell = "conveyor_cell",
                                        .splitter = "conveyor_splitter",
                                        .workbench = "conveyor_workbench",
                                        .ware = "wood",
                                        .waresInEachSource = 20};

Rect Widened(Rect area, float margin) {
    return Rect(area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin);
}

// Vendors of the village beyond those that the balance ships, each with a cart of the pedlar's first goods.
void AddVendors(int wanted) {
    const Ref<GameBalance> balance = GameBalance::Me();
    for (int index = balance->vendorDefs.Count(); index < wanted; ++index) {
        const std::string rows = Format(
            "{{id: market_{0}, startTier: 1, startMoney: 500, tierDataList: [{{dailyMoneyIncome: 20, "
            "vendorProducts: [{{itemId: flour, baseCount: 10}}, {{itemId: berries, baseCount: 10}}, "
            "{{itemId: plank, baseCount: 10}}, {{itemId: stone, baseCount: 10}}, {{itemId: coal, baseCount: 5}}]}}]}}",
            index);
        if (const std::optional<std::string> refusal = balance->AddData(Read<Ref<VendorDef>>(ParseYaml(rows)));
            refusal && !refusal->empty()) {
            throw InvalidOperationException(*refusal);
        }
    }
    balance->CreateIDsCache();
    MainGame::Instance()->gameSave->vendorSystem->PrepareForGame();
}

}  // namespace

// The belts and a treadwheel, laid in the conveyor zone, which is widened to hold them. One zombie walks the wheel,
// which the balance lets give all the power that the belts need.
class SeventhDayYard::Belts {
public:
    explicit Belts(WorkerSites& sites)
        : lines(BusyYard::Yard(), MainGame::Instance()->gameSave->conveyorSystemData, BELT_PIECES, BELTS_ORIGIN,
                ConveyorLines::Views::WhenInSight) {
        const Ref<WorldZoneData> zone = BusyYard::Yard()->GetWorldZoneDataById(std::string(CONVEYOR_ZONE));
        if (!zone) throw InvalidOperationException("The yard has no conveyor zone");
        area = Widened(lines.Area(SeventhDayYard::BELT_CELLS), BELTS_MARGIN);
        zone->wholeZoneRect = area;
        GameBalance::Me()->GetData<WGODef>(std::string(POWER_SOURCE))->quality = New<MireExpression>("100000");
        {
            const WorldZoneQualityBatch batch;
            lines.Lay(SeventhDayYard::BELT_CELLS);
        }
        MainGame::Instance()->conveyorSystem->ReconstructConveyorsCache();
        PutOnTreadwheel(sites, BusyYard::Yard()->AddWgoData(std::string(POWER_SOURCE), TREADWHEEL_PLACE));
    }

    bool Covers(Vector3 point) const { return area.Contains(point.XZ()); }

    static void Report(benchmark::State& state) {
        state.counters["belt_pieces"] = MainGame::Instance()->gameSave->conveyorSystemData->conveyorComponents.Count();
        state.counters["belts_powered"] = MainGame::Instance()->conveyorSystem->HasEnoughPower() ? 1 : 0;
        const Ref<WorldZoneData> zone = BusyYard::Yard()->GetWorldZoneDataById(std::string(CONVEYOR_ZONE));
        state.counters["power_supply"] = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorPowerSource);
        state.counters["power_demand"] = zone->GetTotalQuality(WorldZoneWgoQualityType::ConveyorCells);
        state.counters["zone_members"] = zone->wgoDataList.Count();
    }

private:
    static void PutOnTreadwheel(WorkerSites& sites, const Ref<WgoData>& wheel) {
        const Ref<DockPointData> dock = wheel->GetNearestDockPointData(wheel->Position());
        const Vector3 place = dock ? wheel->GetDockPointDataWorldPosition(dock) : wheel->Position();
        const Ref<ZombieWgoData> walker = sites.Place(place, {});
        walker->AttachToPowerSourceWgoData(wheel->UniqueId(), walker->zombieItem, dock);
        // As the wheel's own handler does once a zombie walks it: the zone's power is counted anew, and the belts run.
        BusyYard::Yard()->GetWorldZoneDataById(std::string(CONVEYOR_ZONE))->NotifyWgoDataChanged();
    }

    ConveyorLines lines;
    Rect area;
};

SeventhDayYard::SeventhDayYard(int unloadedObjects, bool wantsWindow) : yard(wantsWindow) {
    residentMegabytes.booted = ResidentMegabytes();
    AddVendors(VENDORS);
    sites = std::make_unique<WorkerSites>(WorkerSites::SITES);
    residentMegabytes.withSites = ResidentMegabytes();
    belts = std::make_unique<Belts>(*sites);
    // A player lays belts over many frames, not in one; a frame's end lets go of what laying them left behind, such as
    // the looks a piece showed before its neighbours came, so that the rest of the yard takes that room.
    Step();
    residentMegabytes.withBelts = ResidentMegabytes();
    {
        // Each object that joins a zone of thousands would have it count its quality again.
        const WorldZoneQualityBatch batch;
        yard.Fill(unloadedObjects,
                  [this](Vector3 point) { return WorkerSites::Covers(point) || belts->Covers(point); });
    }
    residentMegabytes.filled = ResidentMegabytes();
}

SeventhDayYard::~SeventhDayYard() = default;

void SeventhDayYard::Report(benchmark::State& state) const {
    yard.ReportWorld(state);
    sites->Report(state);
    Belts::Report(state);
    state.counters["vendors"] = MainGame::Instance()->gameSave->vendorSystem->vendors.Count();
    state.counters["booted_mb"] = residentMegabytes.booted;
    state.counters["with_sites_mb"] = residentMegabytes.withSites;
    state.counters["with_belts_mb"] = residentMegabytes.withBelts;
    state.counters["filled_mb"] = residentMegabytes.filled;
}

}  // namespace hollowmere
