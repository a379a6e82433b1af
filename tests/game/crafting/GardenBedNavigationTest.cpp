#include "game/crafting/GardenBedNavigation.h"
#include "game/world/data/WgoData.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

// Beds and vines are plots; anything else, and a build preview of a bed, are not.
TEST_F(BalanceTest, OnlyPlacedBedsAndVinesAreGardenPlots) {
    UseBalance(R"(
wgoDefs:
  - {id: bed_of_leeks, wgoGroup: garden_bed}
  - {id: vine_row, wgoGroup: vineyard_objects}
  - {id: oak, wgoGroup: trees}
)");
    const struct {
        Ref<WgoData> record;
        bool isPlot;
    } cases[] = {
        {New<WgoData>("bed_of_leeks", Vector3()), true},
        {New<WgoData>("vine_row", Vector3()), true},
        {New<WgoData>("oak", Vector3()), false},
        {New<WgoData>("bed_of_leeks", Vector3(), "", "", true), false},
        {nullptr, false},
    };
    for (const auto& [record, isPlot] : cases) {
        EXPECT_EQ(GardenBedNavigation::IsGardenPlot(record), isPlot) << (record ? record->id : "none");
    }
}

}  // namespace
}  // namespace hollowmere
