/*
 * Drives garden interactions from the held item to their effect on a plot. A lookup finds the
 * craft for an item and a bed, and that craft is handed to an apply call, which takes the items
 * from stock and either starts planting or leaves a perk. Orders take another path: an attached
 * tablet lets the bed place them in the yard, where the test finds them by the bed's id.
 */
#include "game/crafting/CraftElement.h"
#include "game/crafting/GardenInteractionHandler.h"
#include "game/definitions/CraftDef.h"
#include "game/progression/PerkData.h"
#include "support/game/GardenFixture.h"

namespace hollowmere {
namespace {

class GardenInteractionTest : public GardenFixture {
protected:
    // The plot is given only the tablet's unique id, so the tablet is put in the scene first,
    // where that id can be resolved.
    Ref<WgoData> AttachTablet(const Ref<WgoData>& plot) {
        const Ref<WgoData> tablet = Home()->AddWgoData("garden_tablet_carrot", plot->Position());
        plot->AddWorkbenchExtension(tablet->UniqueId());
        return tablet;
    }
};

TEST_F(GardenInteractionTest, OnlyAnEmptyBedHasACraftForASeed) {
    const Ref<Item> seed = New<Item>("carrot_seed", 1);
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(seed, bed, true);
    ASSERT_TRUE(craft);
    EXPECT_EQ(craft->id, "garden_carrot_planting");
    const Ref<WgoData> ripe = Home()->AddWgoData("garden_carrot_ready", {2, 0, 6});
    EXPECT_FALSE(GardenInteractionHandler::TryFindGardenCraft(seed, ripe, false));
    EXPECT_FALSE(GardenInteractionHandler::TryFindGardenCraft(New<Item>("carrot", 1), bed, false));
    // This check takes a plot id and needs no record. A carrot seed fits the garden's empty bed
    // but not the vineyard's.
    EXPECT_TRUE(GardenInteractionHandler::IsSeedableSeed("garden_empty", seed));
    EXPECT_FALSE(GardenInteractionHandler::IsSeedableSeed("vineyard_empty", seed));
}

TEST_F(GardenInteractionTest, ASeedStartsThePlantingWhenTheSeedsAreThere) {
    const Ref<Item> seed = New<Item>("carrot_seed", 1);
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(seed, bed, true);
    // Finding a craft says nothing about stock, and the single loose seed in hand does not count
    // towards the five. The failed try leaves the bed free, so the same call succeeds once the
    // chest is filled.
    EXPECT_FALSE(GardenInteractionHandler::TryApplySeed(seed, craft, bed)) << "nobody holds five seeds";
    Stock(firstChest, "carrot_seed", 5);
    EXPECT_TRUE(GardenInteractionHandler::TryApplySeed(seed, craft, bed));
    EXPECT_EQ(bed->GetCraftComponent()->CurrentCraftElement()->CraftId(), "garden_carrot_planting");
    // The seeds are spent when planting starts, not when it ends.
    EXPECT_EQ(Held(firstChest, "carrot_seed"), 0);
}

TEST_F(GardenInteractionTest, AFertilizerLeavesItsPerkOnTheBedUntilTheSlotsAreFull) {
    // The number of slots is a player resource. With one slot, a single compost fills the bed, and
    // the second unit in the chest shows that just one was spent.
    Player()->SetRes("g_garden_fertilizer_slots", 1);
    Stock(firstChest, "compost", 2);
    const Ref<Item> compost = New<Item>("compost", 1);
    EXPECT_TRUE(GardenInteractionHandler::HasFreeFertilizerPerkSlot(bed));
    const Ref<CraftDef> craft = GardenInteractionHandler::TryFindGardenCraft(compost, bed, true);
    ASSERT_TRUE(craft);
    EXPECT_TRUE(GardenInteractionHandler::TryApplyFertilizer(compost, craft, bed));
    ASSERT_EQ(bed->ActivePerks().Count(), 1);
    EXPECT_EQ(bed->ActivePerks()[0]->id, "perk_fertilize_compost");
    EXPECT_FALSE(GardenInteractionHandler::HasFreeFertilizerPerkSlot(bed));
    EXPECT_EQ(Held(firstChest, "compost"), 1);
}

TEST_F(GardenInteractionTest, ATabletPlacesOnePlantOrderForItsSeedsAndOneGatherOrder) {
    EXPECT_FALSE(GardenInteractionHandler::TryPlacePlantOrder(bed)) << "no tablet yet";
    AttachTablet(bed);  // attaching places the order
    EXPECT_FALSE(GardenInteractionHandler::TryPlacePlantOrder(bed)) << "one is enough";
    // The lookup narrows by target and by order type, so a count of one shows that the refused
    // call above added no duplicate.
    const List<Ref<OrderBase>> orders = Yard()->FindOrdersByTarget(bed->UniqueId(), &typeid(PlantOrder));
    ASSERT_EQ(orders.Count(), 1);
    EXPECT_EQ(orders[0]->GetItem()->id, "carrot_seed");
    EXPECT_EQ(orders[0]->GetItem()->Count(), 5);
    // Each kind of order is limited on its own: the standing plant order does not block a gather
    // order, but a second gather order is refused.
    EXPECT_TRUE(GardenInteractionHandler::TryPlaceGatherOrder(bed));
    EXPECT_FALSE(GardenInteractionHandler::TryPlaceGatherOrder(bed));
}

}  // namespace
}  // namespace hollowmere
