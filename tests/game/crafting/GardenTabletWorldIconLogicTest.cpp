/*
 * Pins the rules that decide whether a garden tablet applies to a plot, working on id strings.
 * Crops are first read out of plot, seed and craft ids, then compared with old and new names
 * treated as equal. For an empty plot, the kind of ground and whatever is already attached,
 * planted or chosen there decide as well. Only the test of whole tablets loads definitions, since
 * a tablet can be known by its group alone.
 */
#include "game/crafting/GardenTabletWorldIconLogic.h"
#include "support/game/BalanceTest.h"

namespace hollowmere {
namespace {

namespace Logic = GardenTabletWorldIconLogic;

// A refusal is turned into a dash, which no crop is called, so it cannot be confused with a
// successful read that left the crop empty.
std::string PlotCrop(std::string_view id) {
    std::string crop;
    return Logic::TryGetCropIdFromPlotWgoId(id, crop) ? crop : "-";
}

std::string SeedCrop(std::string_view id) {
    std::string crop;
    return Logic::TryGetCropIdFromSeedItemId(id, crop) ? crop : "-";
}

std::string CraftCrop(std::string_view id) {
    std::string crop;
    return Logic::TryGetCropIdFromGardenCraftId(id, crop) ? crop : "-";
}

TEST(GardenTabletWorldIconLogicTest, CropsAreReadOutOfEveryKindOfId) {
    // The ground prefix and the growth stage both go: garden_linum_ready_place loses garden_ and
    // _ready_place, leaving linum.
    EXPECT_EQ(PlotCrop("garden_linum_ready_place"), "linum");
    EXPECT_EQ(PlotCrop("vineyard_grapes_ready"), "grapes");
    EXPECT_EQ(PlotCrop("garden_empty_ready"), "-");
    EXPECT_EQ(PlotCrop("garden_"), "-");
    EXPECT_EQ(PlotCrop("chest"), "-");
    EXPECT_TRUE(Logic::IsEmptyPlotId("garden_empty_ready"));
    EXPECT_TRUE(Logic::IsEmptyPlotId("vineyard_empty_big"));
    // The word empty has to end at an underscore or at the end of the id. A bare prefix check
    // would take this one for an empty plot.
    EXPECT_FALSE(Logic::IsEmptyPlotId("garden_emptyish"));

    EXPECT_EQ(SeedCrop("carrot_seed:3"), "carrot");
    EXPECT_EQ(SeedCrop("carrot_seed"), "carrot");
    // The star suffix is allowed only after _seed. With the stars in the middle, the id is refused
    // instead of being read as carrot.
    EXPECT_EQ(SeedCrop("carrot:3_seed"), "-");
    EXPECT_EQ(SeedCrop("_seed"), "-");

    EXPECT_EQ(CraftCrop("garden_carrot_planting"), "carrot");
    EXPECT_EQ(CraftCrop("garden_carrot_growing"), "carrot");
    // Craft ids are read only with the garden prefix, although the plot reader above accepts the
    // vineyard one too.
    EXPECT_EQ(CraftCrop("vineyard_hop_growing"), "-");
    EXPECT_EQ(CraftCrop("garden_empty_growing"), "-");
}

TEST(GardenTabletWorldIconLogicTest, OldCropNamesAndVineyardCropsDecideWhichEmptyPlotFits) {
    EXPECT_TRUE(Logic::CropsMatch("flax", "linum"));
    EXPECT_TRUE(Logic::CropsMatch("grape", "grapes"));
    // Two empty crops are equal as strings but must not match, or two ids without a readable crop
    // would pass as the same plant.
    EXPECT_FALSE(Logic::CropsMatch("", ""));
    // Both spellings of grape go to the vineyard, and each crop here fits exactly one of the two
    // grounds.
    const struct {
        std::string_view crop;
        bool onGarden;
        bool onVineyard;
    } cases[] = {{"hop", false, true}, {"grape", false, true}, {"grapes", false, true}, {"carrot", true, false}};
    for (const auto& [crop, onGarden, onVineyard] : cases) {
        EXPECT_EQ(Logic::IsTabletCompatibleWithEmptyPlot(crop, "garden_empty"), onGarden) << crop;
        EXPECT_EQ(Logic::IsTabletCompatibleWithEmptyPlot(crop, "vineyard_empty"), onVineyard) << crop;
    }
    EXPECT_FALSE(Logic::IsTabletCompatibleWithEmptyPlot("carrot", "chest"));
}

TEST_F(BalanceTest, ATabletAffectsPlotsOfItsCropAndEmptyPlotsNotYetSetToAnother) {
    // The pole's id does not say that it is a tablet, so its group has to be loaded. An id that
    // starts with garden_tablet_ passes without a definition, as garden_tablet_unknown shows
    // below.
    UseBalance(R"(
wgoDefs:
  - {id: garden_tablet_carrot, wgoGroup: garden_tablets}
  - {id: marker_pole, wgoGroup: garden_tablets}
)");
    // The last three strings are what the empty plot is already set to, and an empty string means
    // nothing is set. A beet in any of them turns the carrot tablet away, while carrot_seed:2
    // reads as carrot and lets it through. The pole is a tablet but names no crop, so it affects
    // nothing.
    const struct {
        std::string_view tablet, plot, attached, craft, seed;
        bool affects;
    } cases[] = {
        {"garden_tablet_flax", "garden_linum_ready", "", "", "", true},
        {"garden_tablet_grape", "vineyard_grapes", "", "", "", true},
        {"garden_tablet_carrot", "garden_beet", "", "", "", false},
        {"garden_tablet_carrot", "garden_empty", "", "", "", true},
        {"garden_tablet_carrot", "vineyard_empty", "", "", "", false},
        {"garden_tablet_carrot", "garden_empty", "garden_tablet_beet", "", "", false},
        {"garden_tablet_carrot", "garden_empty", "", "garden_beet_planting", "", false},
        {"garden_tablet_carrot", "garden_empty", "", "", "carrot_seed:2", true},
        {"garden_tablet_carrot", "garden_empty", "", "", "beet_seed", false},
        {"garden_tablet_carrot", "chest", "", "", "", false},
        {"marker_pole", "garden_empty", "", "", "", false},
    };
    for (const auto& [tablet, plot, attached, craft, seed, affects] : cases) {
        EXPECT_EQ(Logic::DoesTabletAffectPlot(tablet, plot, attached, craft, seed), affects)
            << tablet << " on " << plot << " with " << attached << "/" << craft << "/" << seed;
    }
    EXPECT_TRUE(Logic::IsGardenTablet("marker_pole"));
    EXPECT_TRUE(Logic::IsGardenTablet("garden_tablet_unknown"));
    EXPECT_FALSE(Logic::IsGardenTablet("chest"));
}

}  // namespace
}  // namespace hollowmere
